#!/usr/bin/python3
"""Checks a calendar written by geburtstag-ics with readers of its own: python3-icalendar
parses it, dateutil's rrulestr expands every event over ten years, and both are compared with
what the list says.

Usage: kalender_pruefen.py KALENDER.ics LISTE ZEITSTEMPEL [ERINNERUNG]
  LISTE        the list in UTF-8, "Name | TT.MM.JJJJ" on every line that is not blank
  ZEITSTEMPEL  the SOURCE_DATE_EPOCH the calendar was made with
  ERINNERUNG   the days of --erinnerung, if given
Prints one line for each fault and ends with status 1 when there was any.
"""
import datetime
import os
import sys

from dateutil.rrule import rrulestr
from icalendar import Calendar

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "leser"))
import erwartung  # noqa: E402  the one reading of the list for both checks

JAHRE = range(2024, 2034)  # ten years, three common ones between the leap years 2024 and 2028

fehler = []


def pruefen(bedingung, meldung):
    if not bedingung:
        fehler.append(meldung)


def erwartete_tage(geburt):
    """The birthdays of the ten years: 29 February on 28 February in common years."""
    tage = []
    for jahr in JAHRE:
        if jahr < geburt.year:
            continue
        tag = geburt.day
        if (geburt.month, tag) == (2, 29) and not (jahr % 4 == 0 and (jahr % 100 != 0 or jahr % 400 == 0)):
            tag = 28
        tage.append(datetime.date(jahr, geburt.month, tag))
    return tage


def personen(liste):
    """Name and date of birth of every line, each person once, in list order; those born
    after 2582 are left out of the calendar."""
    return [(name, datetime.date(jahr, monat, tag))
            for name, tag, monat, jahr in erwartung.personen(liste) if jahr <= erwartung.SPAETESTES_JAHR]


def zeilen_pruefen(roh):
    """What a reader relies on before it parses: CR LF everywhere, at most 75 octets, UTF-8."""
    pruefen(roh.endswith(b"\r\n"), "die letzte Zeile endet nicht mit CR LF")
    for nummer, zeile in enumerate(roh.split(b"\r\n")[:-1], 1):
        pruefen(b"\r" not in zeile and b"\n" not in zeile, f"Zeile {nummer}: ein einzelnes CR oder LF")
        pruefen(len(zeile) <= 75, f"Zeile {nummer}: {len(zeile)} Oktette")
        try:
            zeile.decode("utf-8")
        except UnicodeDecodeError:
            fehler.append(f"Zeile {nummer}: kein UTF-8 für sich allein")


def beginn(geburt):
    """Where the series begins: the date of birth, or for one before 1900 the first birthday
    from 1900 on (29 February in 1904)."""
    if geburt.year >= 1900:
        return geburt
    return datetime.date(1904 if (geburt.month, geburt.day) == (2, 29) else 1900, geburt.month, geburt.day)


def ereignis_pruefen(ereignis, name, geburt, zeitstempel, erinnerung):
    wo = f"{name} ({geburt})"
    titel = f"Geburtstag: {name} (*{geburt.year:04d})"
    pruefen(str(ereignis.get("SUMMARY")) == titel, f"{wo}: SUMMARY {ereignis.get('SUMMARY')!r}")
    start = ereignis.decoded("DTSTART")
    pruefen(type(start) is datetime.date and start == beginn(geburt), f"{wo}: DTSTART {start!r}")
    ende = ereignis.decoded("DTEND")
    pruefen(ende == start + datetime.timedelta(days=1), f"{wo}: DTEND {ende!r}")
    stempel = ereignis.decoded("DTSTAMP")
    pruefen(stempel == datetime.datetime.fromtimestamp(zeitstempel, datetime.timezone.utc),
            f"{wo}: DTSTAMP {stempel!r}")
    pruefen(str(ereignis.get("TRANSP")) == "TRANSPARENT", f"{wo}: TRANSP")

    regel = ereignis["RRULE"].to_ical().decode()
    anfang = datetime.datetime.combine(start, datetime.time())
    termine = rrulestr(regel, dtstart=anfang).between(
        datetime.datetime(JAHRE[0], 1, 1), datetime.datetime(JAHRE[-1], 12, 31), inc=True)
    tage = [termin.date() for termin in termine]
    pruefen(tage == erwartete_tage(geburt), f"{wo}: RRULE {regel} ergibt {tage}")

    alarme = [teil for teil in ereignis.subcomponents if teil.name == "VALARM"]
    if erinnerung is None:
        pruefen(not alarme, f"{wo}: VALARM ohne --erinnerung")
    else:
        pruefen(len(alarme) == 1, f"{wo}: {len(alarme)} VALARM")
        for alarm in alarme:
            pruefen(str(alarm.get("ACTION")) == "DISPLAY", f"{wo}: ACTION")
            pruefen(str(alarm.get("DESCRIPTION")) == titel, f"{wo}: DESCRIPTION")
            pruefen(alarm.decoded("TRIGGER") == -datetime.timedelta(days=erinnerung),
                    f"{wo}: TRIGGER {alarm.decoded('TRIGGER')!r}")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    kalender, liste, zeitstempel = sys.argv[1], sys.argv[2], int(sys.argv[3])
    erinnerung = int(sys.argv[4]) if len(sys.argv) == 5 else None
    with open(kalender, "rb") as datei:
        roh = datei.read()
    zeilen_pruefen(roh)

    wurzel = Calendar.from_ical(roh.decode("utf-8"))
    pruefen(wurzel.name == "VCALENDAR", f"kein VCALENDAR: {wurzel.name}")
    pruefen(str(wurzel.get("VERSION")) == "2.0", "VERSION")
    pruefen("PRODID" in wurzel, "kein PRODID")
    for teil in wurzel.walk():
        pruefen(not teil.errors, f"{teil.name}: {teil.errors}")

    ereignisse = [teil for teil in wurzel.subcomponents if teil.name == "VEVENT"]
    erwartet = personen(liste)
    pruefen(len(ereignisse) == len(erwartet), f"{len(ereignisse)} Ereignisse, erwartet {len(erwartet)}")
    uids = [str(ereignis.get("UID")) for ereignis in ereignisse]
    pruefen(len(set(uids)) == len(uids), "doppelte UID")
    for ereignis, (name, geburt) in zip(ereignisse, erwartet):
        ereignis_pruefen(ereignis, name, geburt, zeitstempel, erinnerung)

    for meldung in fehler:
        print(f"{kalender}: {meldung}")
    print(f"{kalender}: {len(ereignisse)} Ereignisse geprüft, {len(fehler)} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
