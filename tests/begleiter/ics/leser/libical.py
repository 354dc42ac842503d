#!/usr/bin/python3
"""A calendar as libical reads it through its GLib binding (gir1.2-ical-3.0 with python3-gi):
parsed, checked with libical's own restrictions (the iTIP rules), every event expanded with
its recurrence iterator. Prints one line "JJJJ-MM-TT<TAB>TITEL<TAB>ALARME" for every day of
an event from 2024 to 2035 (see leser.txt beside this file); what libical flags goes to
standard error, with status 1.

Usage: libical.py KALENDER.ics
"""
import sys

import gi

gi.require_version("ICalGLib", "3.0")
from gi.repository import ICalGLib as I  # noqa: E402

VEVENT = I.ComponentKind.VEVENT_COMPONENT
VALARM = I.ComponentKind.VALARM_COMPONENT


def kinder(teil, art):
    kind = teil.get_first_component(art)
    while kind is not None:
        yield kind
        kind = teil.get_next_component(art)


def sekunden(dauer):
    return dauer.as_int()


def alarme(ereignis):
    ausloeser = []
    for alarm in kinder(ereignis, VALARM):
        eigenschaft = alarm.get_first_property(I.PropertyKind.TRIGGER_PROPERTY)
        ausloeser.append(sekunden(eigenschaft.get_trigger().get_duration()))
    return ",".join(str(s) for s in sorted(ausloeser)) or "-"


def fehler_melden(teil, wo):
    """libical's parser and checks leave X-LIC-ERROR properties where they found a fault."""
    meldungen = []
    eigenschaft = teil.get_first_property(I.PropertyKind.XLICERROR_PROPERTY)
    while eigenschaft is not None:
        meldungen.append(f"{wo}: {eigenschaft.get_xlicerror()}")
        eigenschaft = teil.get_next_property(I.PropertyKind.XLICERROR_PROPERTY)
    return meldungen


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as datei:
        wurzel = I.Component.new_from_string(datei.read())
    if wurzel is None:
        sys.exit("libical: kein Kalender")
    wurzel.check_restrictions()
    meldungen = fehler_melden(wurzel, "VCALENDAR")
    anfang = I.Time.new_from_string("20240101")
    ende = I.Time.new_from_string("20351231")
    zeilen = []
    ereignisse = 0
    for ereignis in kinder(wurzel, VEVENT):
        ereignisse += 1
        titel = ereignis.get_summary()
        meldungen += fehler_melden(ereignis, ereignis.get_uid())
        start = ereignis.get_dtstart()
        if not start.is_date():
            meldungen.append(f"{ereignis.get_uid()}: DTSTART ist kein Datum")
            continue
        regel = ereignis.get_first_property(I.PropertyKind.RRULE_PROPERTY)
        tage = []
        if regel is None:
            tage = [start]
        else:
            try:
                iterator = I.RecurIterator.new(regel.get_rrule(), start)
            except TypeError:  # libical has no iterator for a start it cannot handle
                meldungen.append(f"{ereignis.get_uid()}: keine Wiederholung ab {start.as_ical_string()}")
                continue
            tag = iterator.next()
            while not tag.is_null_time() and I.Time.compare(tag, ende) <= 0:
                tage.append(tag)
                tag = iterator.next()
        for tag in tage:
            if I.Time.compare(tag, anfang) >= 0 and I.Time.compare(tag, ende) <= 0:
                zeilen.append(f"{tag.get_year():04d}-{tag.get_month():02d}-{tag.get_day():02d}"
                              f"\t{titel}\t{alarme(ereignis)}")
    print("\n".join(zeilen))
    print(f"# {ereignisse} Ereignisse", file=sys.stderr)
    if meldungen:
        sys.exit("\n".join(meldungen))


if __name__ == "__main__":
    main()
