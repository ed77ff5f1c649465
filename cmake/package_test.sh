#!/usr/bin/env bash
# Makes the release package of a build tree and uses it as a user would.
#   package_test.sh deb BUILD_TREE             the kalko package: installed by
#                                              dpkg into a private root, its
#                                              dependencies present, kalko runs
#   package_test.sh zip BUILD_TREE WINE_RUN    the Windows zip: its files, and
#                                              the console kalko.exe out of it
set -euo pipefail
kind=$1
tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$tree/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
failed=0
fail() { echo "package_test: $*"; failed=1; }

case $kind in
deb)
  deb=$(ls "$work"/out/kalko_*.deb)
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
  touch "$root/var/lib/dpkg/status"
  # The private root has no libc package of its own; the host's must do.
  dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; exit 1; }
  [ "$(dpkg --root="$root" -s kalko | sed -n 's/^Status: //p')" = "install ok installed" ] || fail "not installed"
  [ -f "$root/usr/share/man/man1/kalko.1.gz" ] || fail "no manual page"
  # The copyright in the machine-readable form, and the changelog of this version.
  listing=$(dpkg-deb -c "$deb")
  for file in ./usr/share/doc/kalko/copyright ./usr/share/doc/kalko/changelog.gz; do
    grep -q " $file\$" <<<"$listing" || fail "the package lacks $file"
  done
  head -1 "$root/usr/share/doc/kalko/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
  version=$(dpkg-deb -f "$deb" Version)
  gzip -dc "$root/usr/share/doc/kalko/changelog.gz" | head -1 | grep -q "^kalko ($version) " ||
    fail "the changelog does not start with version $version"
  if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" || fail "lintian finds errors"
  fi
  out=$("$root/usr/bin/kalko" '2+3*4' "'16 255")
  [ "$out" = $'14\n16\'FF' ] || fail "kalko printed: $out"
  depends=$(dpkg-deb -f "$deb" Depends)
  # The C++ runtime is linked into kalko (src/cli/CMakeLists.txt).
  for library in libc6 libedit2; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
  done
  for package in $(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends"); do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      fail "depends on $package, which this system does not have"
  done
  ;;
zip)
  zip=$(ls "$work"/out/Kalko2-*.zip)
  (cd "$work" && 7z x -y "$zip" >/dev/null)
  top=$(basename "$zip" .zip)
  for file in Kalko2.exe Kalko2.chm kalko.exe README.txt "Kalko2 Help/guide/index.html" \
              "Kalko2 Help/appendices/online.html" "Kalko2 Help/kalko2.css"; do
    [ -f "$work/$top/$file" ] || fail "the zip lacks $top/$file"
  done
  [ -z "$(find "$work/$top/Kalko2 Help" -name '*.hh?')" ] || fail "the zip holds the help compiler's files"
  out=$("$3" "$tree/wine" "$work/$top/kalko.exe" '2+3*4' | tr -d '\r')
  [ "$out" = 14 ] || fail "kalko.exe printed: $out"
  ;;
esac
[ $failed -eq 0 ] && echo "package_test: $(basename "$(ls "$work"/out/*.{deb,zip} 2>/dev/null)") is sound"
exit $failed
