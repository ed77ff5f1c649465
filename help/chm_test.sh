#!/usr/bin/env bash
# The compiled help file holds the topic the online command opens and its
# window type, the guide's first page, and every page of the HTML folder
# written beside it.
#   chm_test.sh Kalko2.chm "HTML FOLDER"
set -euo pipefail
chm=$1
html=$2
listing=$(7z l -slt "$chm" | sed -n 's/^Path = //p')
failed=0
for page in appendices/online.html guide/index.html functions/sqrt.html units/foot.html toc.hhc index.hhk; do
  if ! grep -qx "$page" <<<"$listing"; then
    echo "chm_test: $chm lacks /$page"
    failed=1
  fi
done
expected=$(cd "$html" && find . -name '*.html' | sed 's|^\./||' | sort)
held=$(grep '\.html$' <<<"$listing" | sort)
missing=$(comm -23 <(echo "$expected") <(echo "$held"))
if [ -n "$missing" ]; then
  echo "chm_test: pages of $html not in $chm:"
  echo "$missing" | head -20
  failed=1
fi
# The online topic is shown in the file's window type "popup".
strings=$(mktemp -d)
trap 'rm -rf "$strings"' EXIT
7z x -y -o"$strings" "$chm" '#STRINGS' >/dev/null
if ! tr '\0' '\n' <"$strings/#STRINGS" | grep -qx popup; then
  echo "chm_test: $chm defines no window type popup"
  failed=1
fi
count=$(echo "$held" | wc -l)
echo "chm_test: $count pages"
exit $failed
