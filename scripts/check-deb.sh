#!/bin/sh
# Makes the .deb of a build folder with CPack and checks what it holds: the
# two programs in usr/bin, the desktop entry (valid for desktop-file-validate),
# the icon in the hicolor sizes and as SVG, and the dependencies that no
# library brings (the Portuguese translation of Qt, its platform plugins, the
# fonts of the window and the sketch) beside those dpkg-shlibdeps found.
# Usage: scripts/check-deb.sh BUILD_DIR
set -e
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-deb: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
deb=$(ls "$work"/out/*.deb)
echo "check-deb: $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for f in ./usr/bin/ortelan-zureva ./usr/bin/zureva-batch \
  ./usr/share/applications/ortelan-zureva.desktop \
  ./usr/share/icons/hicolor/scalable/apps/ortelan-zureva.svg; do
  grep -qx "$f" "$work/contents" || fail "the package lacks $f"
done

dpkg-deb -x "$deb" "$work/root"
for n in 16 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${n}x${n}/apps/ortelan-zureva.png"
  [ -f "$png" ] || fail "the package lacks the ${n}x${n} icon"
  # Width and height, big-endian, at bytes 16..23 of a PNG.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
done
desktop=$work/root/usr/share/applications/ortelan-zureva.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Categories=Science;Engineering;' "$desktop" || fail "the desktop entry's categories"
grep -qx 'Exec=ortelan-zureva %f' "$desktop" || fail "the desktop entry's command"
[ -x "$work/root/usr/bin/ortelan-zureva" ] || fail "ortelan-zureva is not executable"

# The packaged batch tool runs: the initial values give "Ok".
mkdir "$work/run"
(cd "$work/run" && "$work/root/usr/bin/zureva-batch" --fixed-metrics >"$work/run.out") ||
  fail "the packaged zureva-batch did not end in Ok"
grep -qx 'status: Ok' "$work/run.out" || fail "the packaged zureva-batch: $(cat "$work/run.out")"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6 qt6-translations-l10n \
  qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
  echo "$depends" | grep -q "\\b$p\\b" || fail "Depends lacks $p: $depends"
done
echo "check-deb: bin/, the desktop entry, the icons and the dependencies are there"
