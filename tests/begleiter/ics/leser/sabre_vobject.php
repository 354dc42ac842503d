<?php
// A calendar as Debian's php-sabre-vobject reads it: parsed, checked with validate(), and
// expanded from 2024 to 2035 with expand(). Prints one line "JJJJ-MM-TT<TAB>TITEL<TAB>ALARME"
// for every day of an event (see leser.txt beside this file); what validate() reports goes
// to standard error, with status 1.
//
// Usage: php sabre_vobject.php KALENDER.ics
require_once 'Sabre/VObject/includes.php';

use Sabre\VObject;

// Seconds of an iCalendar duration such as -P6DT15H.
function sekunden(string $dauer): int {
    $intervall = VObject\DateTimeParser::parseDuration($dauer);
    $null = new DateTimeImmutable('@0');
    return $null->add($intervall)->getTimestamp();
}

// Sabre VObject 2 decodes only "\\" and "\n" of a value and leaves "\," and "\;" to the program
// that uses it (its compound properties split there); every other reader decodes them.
function text(string $wert): string {
    return str_replace(['\\,', '\\;'], [',', ';'], $wert);
}

$kalender = VObject\Reader::read(file_get_contents($argv[1]));
$meldungen = [];
foreach ($kalender->validate() as $warnung) {
    $meldungen[] = 'validate(): ' . $warnung['message'];
}
$ereignisse = count($kalender->select('VEVENT'));
$kalender->expand(new DateTime('2024-01-01', new DateTimeZone('UTC')),
                  new DateTime('2036-01-01', new DateTimeZone('UTC')));
$zeilen = [];
foreach ($kalender->select('VEVENT') as $ereignis) {
    $start = $ereignis->DTSTART->getDateTime();
    $alarme = [];
    foreach ($ereignis->select('VALARM') as $alarm) {
        $alarme[] = sekunden((string)$alarm->TRIGGER);
    }
    sort($alarme);
    $zeilen[] = $start->format('Y-m-d') . "\t" . text((string)$ereignis->SUMMARY) . "\t"
        . ($alarme ? implode(',', $alarme) : '-');
}
echo implode("\n", $zeilen), $zeilen ? "\n" : '';
fwrite(STDERR, "# $ereignisse Ereignisse\n");
if ($meldungen) {
    fwrite(STDERR, implode("\n", $meldungen) . "\n");
    exit(1);
}
