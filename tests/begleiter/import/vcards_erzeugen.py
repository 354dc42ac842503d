#!/usr/bin/python3
"""Writes vCards with Debian's python3-vobject, a vCard library that is not ours, and the list
and summary that geburtstag-import must make of them.

Usage: vcards_erzeugen.py ORDNER [ANZAHL] [SAAT]
Writes ORDNER/kontakte.vcf, ORDNER/erwartet.txt (the list, UTF-8 with LF),
ORDNER/jahrestage.txt (what --jahrestage writes), ORDNER/ohne-jahr.txt (what --ohne-jahr
writes), ORDNER/zusammenfassung.txt (the last message line without the program name) and
ORDNER/status.txt (the exit status), for a run with both options.

Beside the birthdays the cards have iOS's year 1604 with and without X-APPLE-OMIT-YEAR, a
day of death (DEATHDATE), wedding days (ANNIVERSARY) and Apple's labelled dates (X-ABDATE
with the X-ABLABEL of its group).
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


# Apple's labels as they stand in the card, and what the list calls them.
labels = [("_$!<Anniversary>!$_", "Hochzeit"), ("_$!<Other>!$_", "Jahrestag"),
          ("Geburtstag Lena", "Geburtstag Lena"), ("Einschulung", "Einschulung")]

karten = []
liste = []
jahrestage = []
ohne_jahr = []
gesehen = set()
zaehler = {"übernommen": 0, "jahrestage": 0, "ohne Jahr übernommen": 0, "schon": 0,
           "ohne Namen": 0, "verstorben": 0, "ohne Geburtstag": 0}


def aufnehmen(ziel, zeile, zaehlen):
    """The line goes into its list unless one of the lists holds it already."""
    if zeile in gesehen:
        zaehler["schon"] += 1
    else:
        gesehen.add(zeile)
        ziel.append(zeile + "\n")
        zaehler[zaehlen] += 1


def ein_datum():
    return datetime.date(1900, 1, 1) + datetime.timedelta(days=zufall.randrange(45000))


for _ in range(anzahl):
    karte = vobject.vCard()
    name = " ".join(zufall.choice(teile) for _ in range(zufall.randint(1, 3)))
    if zufall.random() < 0.02:
        name = "   "
    karte.add("fn").value = name
    karte.add("n").value = vobject.vcard.Name(family=name.split(" ")[-1], given=name)
    sauber = fuer_die_liste(name)
    art = zufall.random()
    datum = ein_datum()
    if zufall.random() < 0.05:
        datum = datetime.date(zufall.choice([1904, 1960, 2000, 2024]), 2, 29)
    # What the card holds beside its name: each a line for its list, or None for no year.
    eintraege = []
    if art < 0.1:
        pass
    elif art < 0.2:
        bday = karte.add("bday")
        if art < 0.13:
            bday.value = datum.strftime("--%m-%d")
        else:
            # iOS's stand-in year, with its parameter or after a sync that lost it.
            bday.value = datum.strftime("1604-%m-%d")
            if art < 0.16:
                bday.params["X-APPLE-OMIT-YEAR"] = ["1604"]
            if datum.month == 2 and datum.day == 29:
                bday.value = "1604-02-29"
        eintraege.append((ohne_jahr, f"{sauber} | {datum.day:02}.{datum.month:02}.",
                          "ohne Jahr übernommen"))
    else:
        karte.add("bday").value = datum.isoformat() if art < 0.6 else datum.strftime("%Y%m%d")
        eintraege.append((liste, f"{sauber} | {datum.day:02}.{datum.month:02}.{datum.year:04}",
                          "übernommen"))
    if zufall.random() < 0.15:
        tag = ein_datum()
        karte.add("anniversary").value = tag.isoformat()
        eintraege.append((jahrestage, ("Hochzeit " + sauber).strip() +
                          f" | {tag.day:02}.{tag.month:02}.{tag.year:04}", "jahrestage"))
    if zufall.random() < 0.15:
        tag = ein_datum()
        label, bezeichnung = zufall.choice(labels)
        datum_ = karte.add("x-abdate")
        datum_.group = "item1"
        datum_.value = tag.isoformat()
        label_ = karte.add("x-ablabel")
        label_.group = "item1"
        label_.value = label
        eintraege.append((jahrestage, f"{bezeichnung} {sauber}".strip() +
                          f" | {tag.day:02}.{tag.month:02}.{tag.year:04}", "jahrestage"))
    if eintraege and zufall.random() < 0.05:
        # A day of death leaves out the person with every date of the card.
        karte.add("deathdate").value = ein_datum().isoformat()
        zaehler["verstorben"] += 1
    else:
        if not any(ziel is not jahrestage for ziel, _, _ in eintraege):
            zaehler["ohne Geburtstag"] += 1
        for ziel, zeile, zaehlen in eintraege:
            if sauber:
                aufnehmen(ziel, zeile, zaehlen)
            else:
                zaehler["ohne Namen"] += 1
    karten.append(karte.serialize())

with open(f"{ordner}/kontakte.vcf", "w", encoding="utf-8", newline="") as datei:
    datei.write("".join(karten))
for name, zeilen in [("erwartet", liste), ("jahrestage", jahrestage), ("ohne-jahr", ohne_jahr)]:
    with open(f"{ordner}/{name}.txt", "w", encoding="utf-8", newline="") as datei:
        datei.write("".join(zeilen))

z = zaehler
teile = [f"{z['übernommen']} Geburtstag{'' if z['übernommen'] == 1 else 'e'} übernommen"]
for anzahl_, text in [(z["jahrestage"],
                       "Jahrestag übernommen" if z["jahrestage"] == 1 else "Jahrestage übernommen"),
                      (z["ohne Jahr übernommen"], "ohne Jahr übernommen (--ohne-jahr)"),
                      (z["schon"], "schon in der Liste"),
                      (z["ohne Namen"], "ohne Namen"), (z["verstorben"], "verstorben"),
                      (z["ohne Geburtstag"],
                       "Kontakt ohne Geburtstag" if z["ohne Geburtstag"] == 1
                       else "Kontakte ohne Geburtstag")]:
    if anzahl_:
        teile.append(f"{anzahl_} {text}")
with open(f"{ordner}/zusammenfassung.txt", "w", encoding="utf-8") as datei:
    datei.write(", ".join(teile) + "\n")
with open(f"{ordner}/status.txt", "w", encoding="utf-8") as datei:
    datei.write("1\n" if z["ohne Namen"] else "0\n")
