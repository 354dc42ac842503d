#!/usr/bin/env bash
# The Windows download: builds the ZIP with CPack from a fresh clone, as the README says, lists
# it, checks what a user needs is in it (the programs, the starter, the example list in UTF-8
# with a byte-order mark and CR LF, LIESMICH.txt naming every file, in lines that fit), unpacks
# it into a Wine folder whose name holds spaces and parentheses, and from there: reads back the
# version resource and manifest of every .exe, asks each companion for its help with /? and
# /H, runs the program, the starter (by a double-click, with one, two and a cut-off dropped
# list, and from the temporary folder Explorer makes for an opened ZIP) and the log-on line of
# LIESMICH.txt; and the reminder's starters, which put it into the Startup folder. Runs as
# root, without standard input.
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
# The resource test of the Windows build, to read back what the ZIP's programs carry.
(
    cd "$arbeit/quelle"
    cmake --preset windows -B build/pruefung -DGEBURTSTAG_TESTS=ON -DGEBURTSTAG_BENCH=OFF >/dev/null
    cmake --build build/pruefung --target geburtstag_windows_tests -j 2 >/dev/null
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
for datei in geburtstag.exe geburtstag-import.exe geburtstag-ics.exe 'Geburtstage anzeigen.cmd' \
    geburtstage.txt LIESMICH.txt geburtstag-erinnern.exe 'Erinnerung einrichten.cmd' \
    'Erinnerung entfernen.cmd'; do
    [ -s "$ordner/$datei" ] || scheitern "$datei is missing"
done
# LIESMICH.txt names every file of the folder (a user reads it to learn what each is for), and
# its lines fit an 80-column window, but for the one schtasks line it says is longer.
liesmich=$(tr -d '\r' <"$ordner/LIESMICH.txt")
for datei in "$ordner"/*; do
    grep -qF "${datei##*/}" <<<"$liesmich" || scheitern "LIESMICH.txt does not name ${datei##*/}"
done
breit=$(grep -v '^ *schtasks ' <<<"$liesmich" | LC_ALL=C.UTF-8 grep -E '^.{81,}' || true)
[ -z "$breit" ] || scheitern "LIESMICH.txt has lines wider than 80 columns: $breit"
grep -q 'länger als 80 Zeichen' <<<"$liesmich" || scheitern "LIESMICH.txt does not say which line is long"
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

echo "-- Versionsressource und Manifest jeder .exe"
GEBURTSTAG_PROGRAMMORDNER=$windows timeout 120 wine \
    "$arbeit/quelle/build/pruefung/tests/windows/geburtstag_windows_tests.exe" \
    --gtest_filter='Ressourcen.*' --gtest_brief=1 | tr -d '\r' ||
    scheitern "the resources of the ZIP's programs are not as expected"

echo "-- Die Hilfe der Begleitprogramme: /? und /H, und /x als Fehler im Aufruf"
# Every line a program prints on its own fits an 80-column console.
schmal() {
    local breite
    breite=$(LC_ALL=C.UTF-8 wc -L <<<"$2")
    [ "$breite" -le 79 ] || scheitern "$1 printed a line of $breite characters"
}
for programm in geburtstag-import geburtstag-ics geburtstag-erinnern; do
    hilfe=$(starten "$windows\\$programm.exe" --help) || scheitern "$programm --help failed"
    schmal "$programm --help" "$hilfe"
    for schalter in '/?' /H /h; do
        ausgabe=$(starten "$windows\\$programm.exe" "$schalter") ||
            scheitern "$programm $schalter ended with status $?"
        [ "$ausgabe" = "$hilfe" ] || scheitern "$programm $schalter showed: $ausgabe"
    done
    status=0
    ausgabe=$(cd "$ordner" && timeout 60 wine "$windows\\$programm.exe" /x geburtstage.txt 2>&1 |
        iconv -f CP1252 -t UTF-8 | tr -d '\r'; exit "${PIPESTATUS[0]}") || status=$?
    [ "$status" = 2 ] && grep -qxF "$programm: unbekannter Schalter \"/x\"" <<<"$ausgabe" ||
        scheitern "$programm /x: status $status, $ausgabe"
    schmal "$programm /x" "$ausgabe"
done
schmal "geburtstag.exe /?" "$(starten "$windows\\geburtstag.exe" '/?')"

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

echo "-- Der Starter mit zwei Listen, mit einem am & geteilten Namen, im geöffneten ZIP"
ausgabe=$(printf '\n\n' | starten "$windows\\Geburtstage anzeigen.cmd" "$windows\\Meine Liste (Kopie).txt" \
    "$windows\\geburtstage.txt") || scheitern "the starter failed: $ausgabe"
[ "$(grep -c '^Vorschautage: 14$' <<<"$ausgabe")" = 2 ] &&
    grep -qxF "Indatei: \"$windows\\Meine Liste (Kopie).txt\"" <<<"$ausgabe" &&
    grep -qxF "Indatei: \"$windows\\geburtstage.txt\"" <<<"$ausgabe" ||
    scheitern "the starter showed for two lists: $ausgabe"
# Explorer quotes a dropped path only when it holds a space; cmd then splits it at the '&'.
mkdir -p "$WINEPREFIX/drive_c/Listen"
cp "$ordner/geburtstage.txt" "$WINEPREFIX/drive_c/Listen/Tom&Jerry.txt"
ausgabe=$(echo | starten "$windows\\Geburtstage anzeigen.cmd" 'C:\Listen\Tom&Jerry.txt' 2>&1 || true)
grep -qxF 'Stand im Namen der Liste ein "&", hat Windows ihn dort abgeschnitten:' <<<"$ausgabe" &&
    ! grep -q 'Jerry.txt' <<<"$ausgabe" || scheitern "the starter showed for a name with &: $ausgabe"
# Explorer lets users open the ZIP like a folder: it copies the one file started from there into
# a temporary folder named after the archive.
temp="$WINEPREFIX/drive_c/users/Public/Temp/Temp1_${zip##*/}/${ordner##*/}"
mkdir -p "$temp"
cp "$ordner/Geburtstage anzeigen.cmd" "$temp/"
status=0
ausgabe=$(echo | (cd "$temp" && timeout 60 wine "C:\\users\\Public\\Temp\\Temp1_${zip##*/}\\${ordner##*/}\\Geburtstage anzeigen.cmd" |
    tr -d '\r'; exit "${PIPESTATUS[0]}")) || status=$?
[ "$status" = 1 ] && grep -qF 'Bitte das ZIP-Archiv zuerst entpacken' <<<"$ausgabe" ||
    scheitern "the starter in the opened ZIP: status $status, $ausgabe"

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
