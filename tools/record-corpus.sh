#!/bin/sh
# Records the batch tool's answers for the cases of the corpus: NAME.txt is
# the values file, NAME.args its options (one line). Each case runs in an
# empty folder (no "Padrão.txt") and leaves NAME.out (standard output, then
# "exit N") and, when the tool drew it, NAME.svg.
# The corpus test compares the JSON key by key: a key the report gains is not
# compared until it is recorded, so a new key needs no re-recording. Re-record
# when a change of a recorded value is intended, only the cases it changes
# (name them), and say which and why in the same commit.
# Usage: tools/record-corpus.sh build/zureva-batch tests/data/corpus [NAME...]
set -e
batch=$(realpath "$1")
dir=$(realpath "$2")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$#" = 0 ]; then
  set -- "$dir"/*.txt
else
  for item in "$@"; do
    name=$(basename "$item" .txt)
    [ -f "$dir/$name.txt" ] || { echo "record-corpus.sh: no case $name in $dir" >&2; exit 2; }
  done
fi
for item in "$@"; do
  name=$(basename "$item" .txt)
  input="$dir/$name.txt"
  rm -rf "$work/case" && mkdir "$work/case" && cp "$input" "$work/case/$name.txt"
  args=$(cat "$dir/$name.args")
  # shellcheck disable=SC2086 # the options are words
  rc=0
  (cd "$work/case" && "$batch" --json --fixed-metrics $args --svg sketch.svg "$name.txt" \
    >"$work/stdout" 2>/dev/null) || rc=$?
  { cat "$work/stdout"; echo "exit $rc"; } >"$dir/$name.out"
  rm -f "$dir/$name.svg"
  if [ -s "$work/case/sketch.svg" ]; then cp "$work/case/sketch.svg" "$dir/$name.svg"; fi
done
