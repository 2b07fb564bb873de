#!/usr/bin/env bash
# Runs lupdate over the program's sources into a scratch copy of the translations' .ts files and
# fails when any language has a text without a finished translation (a new text, or one changed
# in the sources, comes unfinished) or keeps one that the sources no longer have (obsolete or
# vanished), or when lupdate finds fault with a marked text; it names each such text with its
# context. The repository's files are left alone:
# `cmake --build <build> --target kalvex_lupdate` brings them up to date for a translator.
#
# Usage: complete_test.sh <lupdate> <source folder> <scratch folder> <ts file>... -- <lupdate arguments>...
set -euo pipefail

readonly lupdate=$1 source=$2 scratch=$3
shift 3
ts_files=()
while [ "$1" != -- ]; do
    ts_files+=("$1")
    shift
done
shift

rm -rf "$scratch"
mkdir -p "$scratch"
copies=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$scratch/"
    copies+=("$scratch/$(basename "$ts")")
done

# Silent, lupdate says only what is wrong with a marked text (a tr() it cannot give a context,
# a text that is not a literal): any word of it is a failure.
complaints=$(cd "$source" && "$lupdate" -silent "$@" -ts "${copies[@]}" 2>&1) ||
    { echo "FAIL: lupdate failed: $complaints" >&2; exit 1; }
if [ -n "$complaints" ]; then
    echo "$complaints"
    echo "FAIL: lupdate finds fault with the marked texts" >&2
    exit 1
fi

# Every message that a translator still owes or that the sources no longer have, one a line:
# "<file>: <state>: <context>: <source text>". lupdate writes one element a line.
report_file() {
    awk -v file="$(basename "$1")" '
        /<context>/ { context = "" }
        /<name>/ && context == "" { context = $0; gsub(/^ *<name>|<\/name>$/, "", context) }
        /<message/ { source = ""; numerus = ($0 ~ /numerus="yes"/) }
        /<source>/ { source = $0; gsub(/^ *<source>|<\/source>$/, "", source) }
        function plain(text) {
            gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
            gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
            return text
        }
        function owe(state) { printf "%s: %s: %s: %s\n", file, state, context, plain(source) }
        /<translation/ {
            if ($0 ~ /type="(obsolete|vanished)"/) owe("no longer in the sources")
            else if ($0 ~ /type="unfinished"/) owe("unfinished")
            else if (!numerus && $0 ~ /<translation><\/translation>|<translation\/>/) owe("empty")
        }
        numerus && /<numerusform><\/numerusform>|<numerusform\/>/ { owe("a plural form empty") }
    ' "$1"
}

failures=0
for copy in "${copies[@]}"; do
    owed=$(report_file "$copy")
    if [ -n "$owed" ]; then
        echo "$owed"
        failures=$((failures + 1))
    fi
done
if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures of ${#copies[@]} translations are not complete; run the kalvex_lupdate" \
        "target and finish them (docs/translating.md)" >&2
    exit 1
fi
echo "Every text of the sources is translated in ${#copies[@]} languages."
