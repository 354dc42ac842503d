// A calendar as ical.js reads it, the engine of Thunderbird's calendar, run with node: parsed,
// every event expanded with its own iterator from 2024 to 2035. Prints one line
// "JJJJ-MM-TT<TAB>TITEL<TAB>ALARME" for every day of an event (see leser.txt beside this file).
//
// Usage: node icaljs.mjs ORDNER KALENDER.ics
//   ORDNER  the folder that `npm install ical.js` was run in
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [ordner, datei] = process.argv.slice(2);
const ICAL = (await import(pathToFileURL(join(ordner, 'node_modules/ical.js/dist/ical.js')))).default;

const wurzel = new ICAL.Component(ICAL.parse(readFileSync(datei, 'utf8')));
const ende = ICAL.Time.fromDateString('2035-12-31');
const anfang = ICAL.Time.fromDateString('2024-01-01');
const zeilen = [];
const ereignisse = wurzel.getAllSubcomponents('vevent');
for (const teil of ereignisse) {
  const ereignis = new ICAL.Event(teil);
  if (!ereignis.startDate.isDate) throw new Error(`${ereignis.uid}: DTSTART ist kein Datum`);
  const alarme = teil.getAllSubcomponents('valarm')
    .map((alarm) => alarm.getFirstPropertyValue('trigger').toSeconds())
    .sort((a, b) => a - b);
  const iterator = ereignis.iterator();
  for (let tag = iterator.next(); tag && tag.compare(ende) <= 0; tag = iterator.next()) {
    if (tag.compare(anfang) < 0) continue;
    zeilen.push(`${tag.toString()}\t${ereignis.summary}\t${alarme.length ? alarme.join(',') : '-'}`);
  }
}
if (zeilen.length) process.stdout.write(zeilen.join('\n') + '\n');
process.stderr.write(`# ${ereignisse.length} Ereignisse\n`);
