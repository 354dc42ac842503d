#!/usr/bin/env bash
# Builds the Debian package, installs it the way a user would (apt-get install ./….deb), checks
# what it put in place (the program on PATH, the example list, both man pages, the bash
# completion), runs lintian on it, and removes it again without leaving a file behind.
# Runs as root, without standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
exec </dev/null

paket=geburtstag
bau=build/paket
arbeit=$(mktemp -d)

scheitern() {
  echo "stufe-paket: $*" >&2
  exit 1
}

entfernen() {
  if dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'ok installed'; then
    apt-get purge -y -qq "$paket" >/dev/null
  fi
}

# A failed run leaves neither the package nor its scratch files on the machine.
aufraeumen() {
  local status=$?
  [ $status = 0 ] || entfernen || true
  rm -rf "$arbeit"
  exit $status
}
trap aufraeumen EXIT

# What exists below the trees a package may write to; the package must leave it as it found it.
bestand() {
  find /usr /etc /opt /var/lib/dpkg/info -xdev 2>/dev/null | LC_ALL=C sort
}

echo "-- Werkzeuge"
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
  cmake ninja-build g++ dpkg-dev file lintian man-db groff-base mandoc bash-completion \
  pkg-config libsystemd-dev desktop-file-utils >/dev/null

[ -f beispiele/geburtstage.txt ] || scheitern "beispiele/geburtstage.txt fehlt; das Paket braucht die Beispielliste"

echo "-- Paket bauen ($bau)"
entfernen
rm -rf "$bau"
# The compiler and linker flags of a Debian package build, hardening included. CMake reads
# CXXFLAGS and LDFLAGS from the environment, but not CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
# The C++ runtime comes from Debian's own package, which gets its security updates.
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DGEBURTSTAG_TESTS=OFF -DGEBURTSTAG_BENCH=OFF -DGEBURTSTAG_WERROR=ON \
  -DGEBURTSTAG_LAUFZEIT_STATISCH=OFF >/dev/null
cmake --build "$bau" -j2 >/dev/null
(cd "$bau" && cpack -G DEB >/dev/null)
debs=("$bau"/${paket}_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || scheitern "kein eindeutiges .deb in $bau: ${debs[*]}"
deb=${debs[0]}
echo "$deb"

feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Section)" = utils ] || scheitern "Section ist '$(feld Section)', nicht utils"
feld Maintainer | grep -q '@example\.org>$' || scheitern "Maintainer ohne Adresse auf example.org"
feld Depends | grep -q 'libc6' || scheitern "Depends ohne libc6: dpkg-shlibdeps hat nicht gewirkt"
# geburtstag-erinnern reaches the notification service through libsystemd0, on every Debian 12.
feld Depends | grep -q 'libsystemd0' || scheitern "Depends ohne libsystemd0 für geburtstag-erinnern"
[ "$(feld Recommends)" = bash-completion ] || scheitern "Recommends ist '$(feld Recommends)', nicht bash-completion"
[ "$(feld Version)" = "$(dpkg-parsechangelog -l doc/changelog -S Version)" ] ||
  scheitern "Paketversion $(feld Version) fehlt oben in doc/changelog"

echo "-- lintian"
# Errors fail the stage; warnings and notes are shown for the record.
status=0
lintian --fail-on error --pedantic --display-info "$deb" >"$arbeit/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$arbeit/lintian" || true
[ $status = 0 ] || scheitern "lintian meldet Fehler (Status $status)"

echo "-- installieren"
vorher="$arbeit/vorher"
bestand >"$vorher"
apt-get install -y -qq "./$deb" >/dev/null
dpkg --verify "$paket" || scheitern "installierte Dateien weichen von den md5sums des Pakets ab"
dpkg-query -L "$paket" >"$arbeit/dateien"

echo "-- das Programm aus PATH"
[ "$(command -v geburtstag)" = /usr/bin/geburtstag ] || scheitern "geburtstag ist nicht /usr/bin/geburtstag"
beispiel=/usr/share/doc/$paket/beispiele/geburtstage.txt
for datei in "$beispiel" "${beispiel%/*}"/{geburtstag.service,geburtstag.timer,LIESMICH}; do
  [ -f "$datei" ] || scheitern "$datei fehlt"
done
status=0
(cd "$arbeit" && geburtstag "$beispiel") >"$arbeit/bericht" || status=$?
[ $status = 0 ] || scheitern "geburtstag $beispiel endete mit Status $status"
grep -q "^Indatei: \"$beispiel\"" "$arbeit/bericht" &&
  grep -q '^Vorschautage: 6' "$arbeit/bericht" &&
  grep -q '^Geburtstage (\*=Heute: ' "$arbeit/bericht" ||
  scheitern "der Bericht hat keinen Kopf: $(cat -A "$arbeit/bericht")"
status=0
geburtstag --help >"$arbeit/hilfe" || status=$?
[ $status = 0 ] && grep -q '^Syntax: geburtstag <Indatei>' "$arbeit/hilfe" ||
  scheitern "geburtstag --help: Status $status, $(cat "$arbeit/hilfe")"

echo "-- Handbuchseiten"
# Renders a page the way man does, and lints it with groff and mandoc; any warning fails.
seite_pruefen() {
  local seite=$1 meldungen="$arbeit/meldungen"
  shift
  MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" >"$arbeit/seite" 2>"$meldungen"
  zcat "$seite" | groff -man -ww -z 2>>"$meldungen"
  mandoc -Tlint -W warning "$seite" >>"$meldungen" 2>&1 || true
  [ ! -s "$meldungen" ] || scheitern "$seite: $(cat "$meldungen")"
  local abschnitt
  for abschnitt in "$@"; do
    grep -qx "$abschnitt" "$arbeit/seite" || scheitern "$seite: Abschnitt '$abschnitt' fehlt"
  done
}
seite_en=$(man -L en -w geburtstag)
seite_de=$(man -L de -w geburtstag)
[ "$seite_en" = /usr/share/man/man1/geburtstag.1.gz ] || scheitern "man findet $seite_en"
[ "$seite_de" = /usr/share/man/de/man1/geburtstag.1.gz ] || scheitern "man -L de findet $seite_de"
seite_pruefen "$seite_en" NAME SYNOPSIS DESCRIPTION "FILE FORMAT" OPTIONS "EXIT STATUS" \
  ENVIRONMENT FILES EXAMPLES "SEE ALSO"
seite_pruefen "$seite_de" NAME ÜBERSICHT BESCHREIBUNG DATEIFORMAT OPTIONEN EXIT-STATUS UMGEBUNG \
  DATEIEN BEISPIELE "SIEHE AUCH"

# The companions: on PATH, with --version, --help and both pages.
for begleiter in geburtstag-import geburtstag-ics geburtstag-erinnern; do
  "$begleiter" --version >"$arbeit/hilfe" && grep -q "^$begleiter " "$arbeit/hilfe" ||
    scheitern "$begleiter --version: $(cat "$arbeit/hilfe")"
  "$begleiter" --help >"$arbeit/hilfe" && grep -q "$begleiter" "$arbeit/hilfe" ||
    scheitern "$begleiter --help: $(cat "$arbeit/hilfe")"
  seite_pruefen "$(man -L en -w "$begleiter")" NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" \
    EXAMPLES "SEE ALSO"
  seite_pruefen "$(man -L de -w "$begleiter")" NAME ÜBERSICHT BESCHREIBUNG OPTIONEN EXIT-STATUS \
    BEISPIELE "SIEHE AUCH"
  [ -f "/usr/share/bash-completion/completions/$begleiter" ] ||
    scheitern "keine Vervollständigung für $begleiter"
done

# The reminder's examples, and the reminder itself without a session bus: the text.
for datei in "${beispiel%/*}"/geburtstag-erinnern.{desktop,service,timer}; do
  [ -f "$datei" ] || scheitern "$datei fehlt"
done
desktop-file-validate "${beispiel%/*}/geburtstag-erinnern.desktop" ||
  scheitern "geburtstag-erinnern.desktop ist kein gültiger Autostart-Eintrag"
status=0
printf 'Heute | %s\n' "$(date +%d.%m.1990)" >"$arbeit/heute.txt"
(unset DBUS_SESSION_BUS_ADDRESS; XDG_RUNTIME_DIR=$arbeit geburtstag-erinnern "$arbeit/heute.txt") \
  >"$arbeit/erinnerung" || status=$?
[ $status = 0 ] && grep -q '^Heute hat Heute Geburtstag' "$arbeit/erinnerung" ||
  scheitern "geburtstag-erinnern ohne Sitzungsbus: Status $status, $(cat "$arbeit/erinnerung")"

echo "-- Vervollständigung"
# A scripted bash loads the completion as an interactive one would, then completes the first
# argument: the directory of the example list, and "/" (switches and the root's entries).
vervollstaendigen() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion geburtstag || exit 1
    complete -p geburtstag
    COMP_WORDS=(geburtstag "$1"); COMP_CWORD=1
    COMP_LINE="geburtstag $1"; COMP_POINT=${#COMP_LINE}
    _geburtstag geburtstag "$1" geburtstag
    printf "%s\n" "${COMPREPLY[@]}"' vervollstaendigen "$1"
}
vervollstaendigen "${beispiel%.txt}" >"$arbeit/vorschlaege" || scheitern "Vervollständigung lädt nicht"
grep -qx 'complete -F _geburtstag geburtstag' "$arbeit/vorschlaege" ||
  scheitern "complete -p geburtstag: $(head -1 "$arbeit/vorschlaege")"
grep -qx "$beispiel" "$arbeit/vorschlaege" || scheitern "kein Dateiname: $(cat "$arbeit/vorschlaege")"
vervollstaendigen / >"$arbeit/vorschlaege"
for wort in '/?' /H /usr; do
  grep -qxF "$wort" "$arbeit/vorschlaege" || scheitern "'$wort' fehlt für '/': $(cat "$arbeit/vorschlaege")"
done
vervollstaendigen --h >"$arbeit/vorschlaege"
[ "$(sed 1d "$arbeit/vorschlaege")" = --help ] || scheitern "für '--h': $(cat "$arbeit/vorschlaege")"

echo "-- entfernen"
apt-get purge -y -qq "$paket" >/dev/null
! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'ok installed' ||
  scheitern "$paket ist nach dem Entfernen noch installiert"
while read -r datei; do
  [ -d "$datei" ] || [ ! -e "$datei" ] || scheitern "$datei ist nach dem Entfernen noch da"
done <"$arbeit/dateien"
bestand >"$arbeit/nachher"
diff -u "$vorher" "$arbeit/nachher" >"$arbeit/unterschied" ||
  scheitern "Installieren und Entfernen haben Spuren hinterlassen: $(cat "$arbeit/unterschied")"
echo "stufe-paket: in Ordnung"
