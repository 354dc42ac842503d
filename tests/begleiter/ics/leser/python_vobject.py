#!/usr/bin/python3
"""A calendar as Debian's python3-vobject reads it: parsed, every event expanded with the
recurrence set vobject builds for it, from 2024 to 2035. Prints one line
"JJJJ-MM-TT<TAB>TITEL<TAB>ALARME" for every day of an event (see leser.txt beside this file).

Usage: python_vobject.py KALENDER.ics
"""
import datetime
import sys

import vobject

ANFANG, ENDE = datetime.datetime(2024, 1, 1), datetime.datetime(2035, 12, 31)


def main():
    with open(sys.argv[1], encoding="utf-8", newline="") as datei:
        kalender = vobject.readOne(datei.read())
    ereignisse = kalender.contents.get("vevent", [])
    for ereignis in ereignisse:
        start = ereignis.dtstart.value
        if type(start) is not datetime.date:
            sys.exit(f"{ereignis.uid.value}: DTSTART ist kein Datum: {start!r}")
        ausloeser = sorted(int(alarm.trigger.value.total_seconds())
                           for alarm in ereignis.contents.get("valarm", []))
        alarme = ",".join(str(s) for s in ausloeser) or "-"
        # For an all-day event vobject's set yields datetimes at midnight; an event without
        # a rule has no set.
        regeln = ereignis.getrruleset(addRDate=True)
        if regeln is None:
            tage = [start] if ANFANG.date() <= start <= ENDE.date() else []
        else:
            tage = [termin.date() for termin in regeln.between(ANFANG, ENDE, inc=True)]
        for tag in tage:
            print(f"{tag.isoformat()}\t{ereignis.summary.value}\t{alarme}")
    print(f"# {len(ereignisse)} Ereignisse", file=sys.stderr)


if __name__ == "__main__":
    main()
