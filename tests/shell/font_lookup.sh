#!/usr/bin/env bash
# The desktop program finds the font for the game's text through fontconfig, by family, and
# without a fitting one says so in one line and exits 1 before anything is drawn (never blank
# numbers and exit 0). Each case hides the machine's fonts behind a fontconfig file that
# names one folder the test fills.
#
# Usage: font_lookup.sh PROGRAM FOLDER. Exit 77, which CTest counts as skipped, when the
# Liberation fonts (fonts-liberation2) are not where Debian puts them.
set -euo pipefail

program=$1
work=$2
fonts=/usr/share/fonts/truetype/liberation2
[ -f "$fonts/LiberationSans-Regular.ttf" ] || { echo "skipped: no $fonts (fonts-liberation2)"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
failed=0

# case name | font files in the folder | exit status wanted
cases="
no font at all||1
another family only (fontconfig would fall back to it)|LiberationSerif-Regular.ttf|1
the family's bold face only|LiberationSans-Bold.ttf|1
Liberation Sans|LiberationSans-Regular.ttf LiberationSans-Bold.ttf|0
"
while IFS='|' read -r name files wanted; do
  [ -n "$name" ] || continue
  folder="$work/$(echo "$name" | tr -c 'a-zA-Z0-9\n' '-')"
  mkdir -p "$folder/fonts" "$folder/cache"
  for file in $files; do cp "$fonts/$file" "$folder/fonts/"; done
  cat > "$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$folder/fonts</dir><cachedir>$folder/cache</cachedir></fontconfig>
CONF
  status=0
  echo 'frames 1' | FONTCONFIG_FILE="$folder/fonts.conf" "$program" --headless --script - \
    --trace "$folder/trace.jsonl" 2> "$folder/errors.txt" || status=$?
  errors=$(cat "$folder/errors.txt")
  if [ "$status" != "$wanted" ]; then
    echo "FAIL: $name: exit $status, wanted $wanted: $errors"; failed=1
  elif [ "$wanted" = 1 ] && [ "$errors" != "sleuth: no font for the game's text: fontconfig finds neither Liberation Sans nor a font of its metrics (Arimo, Arial); on Debian the package fonts-liberation2 has it" ]; then
    echo "FAIL: $name: not the one line about the font: $errors"; failed=1
  elif [ "$wanted" = 1 ] && [ -s "$folder/trace.jsonl" ]; then
    echo "FAIL: $name: the game ran before the font was missed: $(head -3 "$folder/trace.jsonl")"; failed=1
  elif [ "$wanted" = 0 ] && [ -n "$errors" ]; then
    echo "FAIL: $name: said more than nothing: $errors"; failed=1
  fi
done <<< "$cases"
[ "$failed" = 0 ] && echo "the font is found by family, and a missing one stops the program in one line"
exit "$failed"
