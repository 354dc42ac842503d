#!/usr/bin/python3
"""Writes vCards with Debian's python3-vobject, a vCard library that is not ours, and the list
and summary that geburtstag-import must make of them.

Usage: vcards_erzeugen.py ORDNER [ANZAHL] [SAAT]
Writes ORDNER/kontakte.vcf, ORDNER/erwartet.txt (the list, UTF-8 with LF),
ORDNER/zusammenfassung.txt (the last message line without the program name) and
ORDNER/status.txt (the exit status).
"""
import datetime
import random
import sys

import vobject

ordner = sys.argv[1]
anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 400
zufall = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 15)

# Parts of names that try the escapes, the folding of long lines (also inside a character of
# four bytes) and the cleaning of names for the list.
teile = ["Anna", "Bäcker", "Jürgen", "Renée", "Łukasz", "Zoë", "O'Brien", "Meier, Hans",
         "Dupont; Durand", "Back\\slash", "Strich | Punkt", "राम", "😀", "Zeilen\numbruch",
         "Tab\tulator", "  Leer  ", "Ñandú", "ß" * 40, "Sehr-Langer-Doppelname-" * 3]
ohne_rand = "".join(chr(i) for i in range(33))  # what geburtstag trims: U+0000 to U+0020


def fuer_die_liste(name):
    sauber = "".join(" " if z == "|" or ord(z) < 0x20 or 0x7F <= ord(z) <= 0x9F else z
                     for z in name)
    return sauber.strip(ohne_rand)


karten = []
liste = []
gesehen = set()
zaehler = {"übernommen": 0, "schon": 0, "ohne Jahr": 0, "ohne Namen": 0, "ohne Geburtstag": 0}
for _ in range(anzahl):
    karte = vobject.vCard()
    name = " ".join(zufall.choice(teile) for _ in range(zufall.randint(1, 3)))
    if zufall.random() < 0.02:
        name = "   "
    karte.add("fn").value = name
    karte.add("n").value = vobject.vcard.Name(family=name.split(" ")[-1], given=name)
    art = zufall.random()
    datum = datetime.date(1900, 1, 1) + datetime.timedelta(days=zufall.randrange(45000))
    if zufall.random() < 0.05:
        datum = datetime.date(zufall.choice([1904, 1960, 2000, 2024]), 2, 29)
    if art < 0.1:
        zaehler["ohne Geburtstag"] += 1
    elif art < 0.15:
        karte.add("bday").value = datum.strftime("--%m-%d")
        zaehler["ohne Jahr"] += 1
    else:
        karte.add("bday").value = datum.isoformat() if art < 0.6 else datum.strftime("%Y%m%d")
        sauber = fuer_die_liste(name)
        zeile = f"{sauber} | {datum.day:02}.{datum.month:02}.{datum.year:04}"
        if not sauber:
            zaehler["ohne Namen"] += 1
        elif zeile in gesehen:
            zaehler["schon"] += 1
        else:
            gesehen.add(zeile)
            liste.append(zeile + "\n")
            zaehler["übernommen"] += 1
    karten.append(karte.serialize())

with open(f"{ordner}/kontakte.vcf", "w", encoding="utf-8", newline="") as datei:
    datei.write("".join(karten))
with open(f"{ordner}/erwartet.txt", "w", encoding="utf-8", newline="") as datei:
    datei.write("".join(liste))

z = zaehler
teile = [f"{z['übernommen']} Geburtstag{'' if z['übernommen'] == 1 else 'e'} übernommen"]
for anzahl_, text in [(z["schon"], "schon in der Liste"), (z["ohne Jahr"], "ohne Jahr"),
                      (z["ohne Namen"], "ohne Namen"),
                      (z["ohne Geburtstag"],
                       "Kontakt ohne Geburtstag" if z["ohne Geburtstag"] == 1
                       else "Kontakte ohne Geburtstag")]:
    if anzahl_:
        teile.append(f"{anzahl_} {text}")
with open(f"{ordner}/zusammenfassung.txt", "w", encoding="utf-8") as datei:
    datei.write(", ".join(teile) + "\n")
with open(f"{ordner}/status.txt", "w", encoding="utf-8") as datei:
    datei.write("1\n" if z["ohne Jahr"] or z["ohne Namen"] else "0\n")
