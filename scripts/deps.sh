#!/bin/sh
# Installs the Debian packages the build needs when any is missing, and the
# packages named as arguments: as root with apt-get, otherwise prints the
# one line to run and exits 1 (3 when only the named ones are missing).
PKGS="cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n dpkg-dev desktop-file-utils python3-ezdxf poppler-utils locales"
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=""
base_missing=""
for p in $PKGS; do
  installed "$p" || { missing="$missing $p"; base_missing=1; }
done
for p in "$@"; do
  installed "$p" || missing="$missing $p"
done
# The window and the tests of the decimal comma want a Brazilian locale.
want_locale() {
  [ "$(id -u)" = 0 ] && command -v localedef >/dev/null 2>&1 &&
    ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'
}
if [ -z "$missing" ]; then
  if want_locale; then localedef -i pt_BR -f UTF-8 pt_BR.UTF-8 || true; fi
  exit 0
fi
if [ "$(id -u)" = 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  if want_locale; then localedef -i pt_BR -f UTF-8 pt_BR.UTF-8 || true; fi
else
  echo "Missing packages. Run as root:"
  echo "  apt-get update && apt-get install -y$missing"
  [ -n "$base_missing" ] && exit 1
  exit 3
fi
