#!/usr/bin/env bash
# The version each artefact carries against the project's: what kalko
# --version prints, the manual page's header, and the program file's version
# resource (its four words and its "FileVersion" text).
#   version_test.sh VERSION MANUAL PROGRAM [RUNNER...] KALKO
set -euo pipefail
version=$1
manual=$2
program=$3
shift 3
failed=0
fail() { echo "version_test: $*"; failed=1; }

said=$("$@" --version)
[ "$said" = "kalko $version" ] || fail "kalko --version prints '$said'"

header=$(head -1 "$manual")
[[ $header == ".TH KALKO 1 \""*"\" \"Kalko $version\" \"User Commands\"" ]] ||
  fail "the manual page's header is '$header'"

text=$(strings -el "$program" | grep -m1 -A1 -x FileVersion | tail -1)
[ "$text" = "$version" ] || fail "the resource's FileVersion is '$text'"

# The fixed part of the resource starts with its signature; the file's and
# the product's version follow its structure version, as high and low words.
IFS=. read -r major minor patch <<<"$version"
at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$program" | head -1 | cut -d: -f1)
words=$(od -An -tx4 -j $((at + 8)) -N 16 "$program" | xargs)
high=$(printf %08x $((major << 16 | minor)))
low=$(printf %08x $((patch << 16)))
[ "$words" = "$high $low $high $low" ] || fail "the resource's version words are $words"

exit $failed
