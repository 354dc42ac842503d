#!/usr/bin/env bash
# The Windows download: builds the ZIP with CPack from a fresh clone, as the README says, lists
# it, checks what a user needs is in it (the program, the starter, the example list in UTF-8
# with a byte-order mark and CR LF, LIESMICH.txt), unpacks it into a Wine folder whose name
# holds spaces and parentheses, and runs the program, the starter and the log-on line of
# LIESMICH.txt from there; and the reminder's starters, which put it into the Startup folder. Runs as root, without standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
exec </dev/null
start=$SECONDS

scheitern() {
    echo "stufe-zip: $*" >&2
    exit 1
}

source skripte/wine.sh
arbeit=$(mktemp -d)
wine_starten "$arbeit"

echo "-- Bauen aus einem frischen Klon"
git clone -q "file://$PWD" "$arbeit/quelle"
(
    cd "$arbeit/quelle"
    cmake --preset windows -DGEBURTSTAG_TESTS=OFF >/dev/null
    cmake --build --preset windows -j 2 >/dev/null
    cd build/windows && cpack -G ZIP >/dev/null
)
zips=("$arbeit"/quelle/build/windows/*.zip)
[ ${#zips[@]} = 1 ] && [ -f "${zips[0]}" ] || scheitern "cpack made no single ZIP: ${zips[*]}"
zip=${zips[0]}
echo "${zip##*/}"

echo "-- Inhalt"
# Other programs of the project join the archive through their own install rules: list all.
(cd "$arbeit" && cmake -E tar tvf "$zip")
ziel="$WINEPREFIX/drive_c/Meine Programme (Test)"
mkdir -p "$ziel"
(cd "$ziel" && cmake -E tar xf "$zip")
ordner_liste=("$ziel"/*/)
[ ${#ordner_liste[@]} = 1 ] || scheitern "the ZIP does not hold one folder"
ordner=${ordner_liste[0]%/}
windows="C:\\Meine Programme (Test)\\${ordner##*/}"
for datei in geburtstag.exe 'Geburtstage anzeigen.cmd' geburtstage.txt LIESMICH.txt \
    geburtstag-erinnern.exe 'Erinnerung einrichten.cmd' 'Erinnerung entfernen.cmd'; do
    [ -s "$ordner/$datei" ] || scheitern "$datei is missing"
done
for datei in geburtstage.txt LIESMICH.txt; do
    [ "$(head -c 3 "$ordner/$datei" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        scheitern "$datei has no UTF-8 byte-order mark"
done
for datei in geburtstage.txt LIESMICH.txt 'Geburtstage anzeigen.cmd' \
    'Erinnerung einrichten.cmd' 'Erinnerung entfernen.cmd'; do
    [ "$(grep -c $'\r$' "$ordner/$datei")" = "$(wc -l <"$ordner/$datei")" ] ||
        scheitern "$datei does not end every line with CR LF"
    iconv -f UTF-8 -t UTF-16 <"$ordner/$datei" >/dev/null || scheitern "$datei is not UTF-8"
done

# The date is pinned by preloading libfaketime, as the end-to-end tests do.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)

# Runs a Windows command of the unpacked folder on 28 December 2025, with a German locale, and
# gives its output in UTF-8.
starten() {
    (cd "$ordner" && LANG=de_DE.UTF-8 LD_PRELOAD=$libfaketime FAKETIME='@2025-12-28 12:00:00' \
        timeout 60 wine "$@" |
        iconv -f CP1252 -t UTF-8 | tr -d '\r')
}
erwartet='*2. Renée Dupont: Do, 28. Dez. 2006 (Heute 19 Jahre)'

echo "-- Das Programm"
ausgabe=$(starten "$windows\\geburtstag.exe" "$windows\\geburtstage.txt" 9) ||
    scheitern "geburtstag.exe failed: $ausgabe"
grep -qxF "$erwartet" <<<"$ausgabe" || scheitern "geburtstag.exe showed: $ausgabe"
grep -qxF 'Vorschautage: 9' <<<"$ausgabe" || scheitern "geburtstag.exe showed: $ausgabe"

echo "-- Der Starter, per Doppelklick und mit einer daraufgezogenen Liste"
# pause reads the line end from standard input here.
cp "$ordner/geburtstage.txt" "$ordner/Meine Liste (Kopie).txt"
for liste in '' "$windows\\Meine Liste (Kopie).txt"; do
    ausgabe=$(echo | starten "$windows\\Geburtstage anzeigen.cmd" ${liste:+"$liste"}) ||
        scheitern "the starter failed: $ausgabe"
    grep -qxF "Indatei: \"${liste:-$windows\\geburtstage.txt}\"" <<<"$ausgabe" &&
        grep -qxF 'Vorschautage: 14' <<<"$ausgabe" && grep -qxF "*3.${erwartet#\*2.}" <<<"$ausgabe" ||
        scheitern "the starter showed: $ausgabe"
done

echo "-- Die Aufgabe zur Anmeldung aus LIESMICH.txt"
# Wine's schtasks does not know /sc: what is checked is what cmd hands to schtasks, the
# starter of this folder as the command of the task.
zeile=$(tr -d '\r' <"$ordner/LIESMICH.txt" | sed -n 's/^ *\(schtasks \/create .*\)$/\1/p')
[ -n "$zeile" ] || scheitern "LIESMICH.txt has no schtasks line"
zeile=${zeile//C:\\Tools\\geburtstag 1.01/$windows}
printf '@%s\r\n' "$zeile" >"$ordner/aufgabe.cmd"
spur=$(cd "$ordner" && WINEDEBUG=-all,+schtasks timeout 60 wine cmd /c aufgabe.cmd 2>&1 |
    tr -d '\r' | grep -a 'schtasks:wmain' || true)
aufgabe=${windows//\\/\\\\}
erwartet_spur="L\"/tr\" L\"\\\"$aufgabe\\\\Geburtstage anzeigen.cmd\\\"\""
grep -qF "L\"/sc\" L\"onlogon\"" <<<"$spur" && grep -qF "$erwartet_spur" <<<"$spur" ||
    scheitern "schtasks received: $spur (expected $erwartet_spur)"

echo "-- Die Erinnerung im Autostart-Ordner: einrichten, starten, entfernen"
# Wine has no PowerShell: the starter takes its other way, the Windows Script Host. The
# shortcut is read back from its bytes (MS-SHLLINK: the target in LinkInfo, the arguments in
# StringData), and its command run as the log-on would run it; without a display the reminder
# comes as text.
autostart="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[ -z "$(find "$autostart" -iname Geburtstagserinnerung.lnk)" ] || scheitern "a shortcut is there before"
ausgabe=$(echo | starten "$windows\\Erinnerung einrichten.cmd") || scheitern "Erinnerung einrichten.cmd: $ausgabe"
lnk=$(find "$autostart" -ipath '*/startup/Geburtstagserinnerung.lnk')
[ -n "$lnk" ] || scheitern "no shortcut in the Startup folder: $ausgabe"
verweis=$(python3 - "$lnk" <<'PY'
import struct, sys
b = open(sys.argv[1], "rb").read()
flags, p, ziel, texte = struct.unpack_from("<I", b, 20)[0], 76, "", []
if flags & 0x1:  # HasLinkTargetIDList
    p += 2 + struct.unpack_from("<H", b, p)[0]
if flags & 0x2:  # HasLinkInfo: LocalBasePath and CommonPathSuffix
    groesse, _, info, _, basis, _, suffix = struct.unpack_from("<7I", b, p)
    if info & 1:
        for o in (basis, suffix):
            ziel += b[p + o:b.index(b"\0", p + o)].decode("cp1252")
    p += groesse
for bit in (0x4, 0x8, 0x10, 0x20):  # name, relative path, working folder, arguments
    if flags & bit:
        n = struct.unpack_from("<H", b, p)[0]
        texte.append(b[p + 2:p + 2 + 2 * n].decode("utf-16-le").rstrip("\0"))
        p += 2 + 2 * n
print(ziel)
print(texte[-1] if flags & 0x20 else "")
PY
)
[ "$verweis" = "$(printf '%s\n' "$windows\\geburtstag-erinnern.exe" \
    "--nachholen \"$windows\\geburtstage.txt\"")" ] || scheitern "the shortcut says: $verweis"
ausgabe=$(starten "$windows\\geburtstag-erinnern.exe" --nachholen "$windows\\geburtstage.txt") ||
    scheitern "the shortcut's command failed: $ausgabe"
grep -qxF '  Renée Dupont: heute, 19 Jahre' <<<"$ausgabe" || scheitern "the reminder showed: $ausgabe"
ausgabe=$(echo | starten "$windows\\Erinnerung entfernen.cmd") || scheitern "Erinnerung entfernen.cmd: $ausgabe"
[ -z "$(find "$autostart" -iname Geburtstagserinnerung.lnk)" ] ||
    scheitern "the shortcut is still there"

echo "stufe-zip: ${zip##*/} in Ordnung ($((SECONDS - start)) s)"
