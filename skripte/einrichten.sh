#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and the locales the tests use; as
# root directly (a Debian installed with only a root account has no sudo), otherwise with sudo.
# Usage: skripte/einrichten.sh [bauen|test]  (default: test)
#        skripte/einrichten.sh pakete PAKET...  (just these packages, for a suite's own tools)
set -euo pipefail
was=${1:-test}

als_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "einrichten.sh: $1 braucht root: bitte als root starten oder sudo einrichten" >&2
    exit 1
  fi
}

# libsystemd-dev: sd-bus, through which geburtstag-erinnern reaches the notification service.
pakete=(cmake ninja-build g++ pkg-config libsystemd-dev)
if [ "$was" = pakete ]; then
  pakete=("${@:2}")
elif [ "$was" = test ]; then
  # libfaketime pins the date of the end-to-end runs, preloaded (its faketime wrapper is not used).
  pakete+=(libgtest-dev libgmock-dev libfaketime locales util-linux)
  # A private session bus and the test notification service of geburtstag-erinnern.
  pakete+=(dbus python3-dbus python3-gi)
  # Checks the autostart entry that the package ships.
  pakete+=(desktop-file-utils)
  # strace stops the importer at each system call of a replace, for the kill cases.
  pakete+=(strace)
fi

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  # dpkg's line per unpacked package stays out of sight; its errors do not.
  echo "Installiere ${fehlend[*]} ..."
  als_root apt-get update -qq
  als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${fehlend[@]}" </dev/null >/dev/null
fi

if [ "$was" = test ]; then
  # de_DE.ISO-8859-1 shows the output in an 8-bit character set.
  benoetigt=("de_DE.UTF-8 UTF-8" "de_AT.UTF-8 UTF-8" "en_US.UTF-8 UTF-8" "de_DE ISO-8859-1")
  neu=0
  for l in "${benoetigt[@]}"; do
    if ! grep -qx "$l" /etc/locale.gen 2>/dev/null; then
      echo "$l" | als_root tee -a /etc/locale.gen >/dev/null
      neu=1
    fi
  done
  if [ $neu = 1 ] || ! locale -a | grep -qi '^de_AT.utf8$'; then
    als_root locale-gen >/dev/null
  fi
fi
