#!/usr/bin/python3
"""A calendar as Debian's python3-icalendar reads it and python3-dateutil's rrulestr expands
it: one line "JJJJ-MM-TT<TAB>TITEL<TAB>ALARME" for every day of an event from 2024 to 2035
(see leser.txt beside this file). Nothing but the reading is checked here.

Usage: python_icalendar.py KALENDER.ics
"""
import datetime
import sys

from dateutil.rrule import rrulestr
from icalendar import Calendar

ANFANG, ENDE = datetime.datetime(2024, 1, 1), datetime.datetime(2035, 12, 31)


def alarme(ereignis):
    ausloeser = []
    for teil in ereignis.subcomponents:
        if teil.name == "VALARM":
            ausloeser.append(int(teil.decoded("TRIGGER").total_seconds()))
    return ",".join(str(s) for s in sorted(ausloeser)) or "-"


def main():
    with open(sys.argv[1], "rb") as datei:
        wurzel = Calendar.from_ical(datei.read().decode("utf-8"))
    fehler = [f"{teil.name}: {teil.errors}" for teil in wurzel.walk() if teil.errors]
    if fehler:
        sys.exit("\n".join(fehler))
    ereignisse = 0
    for ereignis in wurzel.walk("VEVENT"):
        ereignisse += 1
        start = ereignis.decoded("DTSTART")
        if type(start) is not datetime.date:
            sys.exit(f"{ereignis.get('UID')}: DTSTART ist kein Datum: {start!r}")
        anfang = datetime.datetime.combine(start, datetime.time())
        if "RRULE" in ereignis:
            regel = ereignis["RRULE"].to_ical().decode()
            tage = [t.date() for t in rrulestr(regel, dtstart=anfang).between(ANFANG, ENDE, inc=True)]
        else:
            tage = [start] if ANFANG <= anfang <= ENDE else []
        for tag in tage:
            print(f"{tag.isoformat()}\t{ereignis.get('SUMMARY')}\t{alarme(ereignis)}")
    print(f"# {ereignisse} Ereignisse", file=sys.stderr)


if __name__ == "__main__":
    main()
