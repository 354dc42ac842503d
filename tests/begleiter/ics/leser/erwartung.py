#!/usr/bin/python3
"""What every reader must show of a calendar of geburtstag-ics, worked out from the list and
the options alone, without looking at the calendar: one line "JJJJ-MM-TT<TAB>TITEL<TAB>ALARME"
for every birthday from 2024 to 2035, sorted (see leser.txt beside this file).

Usage: erwartung.py [--heute JJJJ-MM-TT] LISTE [-e TAGE]... [--um HH:MM] [--mit-alter [--jahre N]]
                    [--ohne-jahr DATEI]
  LISTE    in UTF-8, "Name | TT.MM.JJJJ" on every line that is not blank
  DATEI    in UTF-8, "Name | TT.MM." on every line that is not blank
  --heute  the day geburtstag-ics was run on, for --mit-alter
"""
import argparse
import datetime
import re
import sys

JAHRE = range(2024, 2036)
SPAETESTES_JAHR = 2582  # born later: left out of the calendar


def schaltjahr(jahr):
    return jahr % 4 == 0 and (jahr % 100 != 0 or jahr % 400 == 0)


def geburtstag(jahr, monat, tag):
    """29 February falls on 28 February in years without it."""
    if (monat, tag) == (2, 29) and not schaltjahr(jahr):
        tag = 28
    return datetime.date(jahr, monat, tag)


def personen(liste, mit_jahr=True):
    """The name and the numbers of the date of every line that is not blank, each person
    once, in list order: (name, day, month, year) from "Name | TT.MM.JJJJ", or (name, day,
    month) from "Name | TT.MM." when mit_jahr is false."""
    muster = r"\s*(.*?)\s*\|\s*(\d+)\.(\d+)\.(\d+)\s*" if mit_jahr else r"\s*(.*?)\s*\|\s*(\d+)\.(\d+)\.\s*"
    gesehen = []
    with open(liste, encoding="utf-8-sig") as datei:
        for zeile in datei:
            if not zeile.strip():
                continue
            treffer = re.fullmatch(muster, zeile)
            if not treffer:
                sys.exit(f"{liste}: keine einfache Zeile: {zeile!r}")
            person = (treffer.group(1), *(int(zahl) for zahl in treffer.groups()[1:]))
            if person not in gesehen:
                gesehen.append(person)
    return gesehen


def main():
    leser = argparse.ArgumentParser()
    leser.add_argument("liste")
    leser.add_argument("-e", type=int, action="append", default=[])
    leser.add_argument("--um", default="00:00")
    leser.add_argument("--mit-alter", action="store_true")
    leser.add_argument("--jahre", type=int, default=2)
    leser.add_argument("--heute", type=datetime.date.fromisoformat)
    leser.add_argument("--ohne-jahr")
    argumente = leser.parse_args()
    stunde, minute = (int(teil) for teil in argumente.um.split(":"))
    alarme = sorted({-tage * 86400 + stunde * 3600 + minute * 60 for tage in argumente.e})
    alarmtext = ",".join(str(s) for s in alarme) or "-"

    zeilen = []
    for name, tag, monat, jahr in personen(argumente.liste):
        if jahr > SPAETESTES_JAHR:
            continue
        if argumente.mit_alter:
            # The next birthdays on or after today, the first one a year after the birth.
            tage = []
            kalenderjahr = max(argumente.heute.year - 1, jahr + 1)
            while len(tage) < argumente.jahre:
                datum = geburtstag(kalenderjahr, monat, tag)
                if datum >= argumente.heute:
                    tage.append(datum)
                kalenderjahr += 1
            for datum in tage:
                if datum.year in JAHRE:
                    zeilen.append(f"{datum}\t{name} wird {datum.year - jahr}\t{alarmtext}")
            continue
        titel = f"Geburtstag: {name} (*{jahr:04d})"
        for kalenderjahr in JAHRE:
            if kalenderjahr >= jahr:
                zeilen.append(f"{geburtstag(kalenderjahr, monat, tag)}\t{titel}\t{alarmtext}")
    if argumente.ohne_jahr:
        # Every year, with no year and no age in the title.
        for name, tag, monat in personen(argumente.ohne_jahr, mit_jahr=False):
            for kalenderjahr in JAHRE:
                zeilen.append(f"{geburtstag(kalenderjahr, monat, tag)}\tGeburtstag: {name}\t{alarmtext}")
    for zeile in sorted(zeilen):
        print(zeile)


if __name__ == "__main__":
    main()
