#!/bin/sh
# Records the batch tool's answers for every case of the corpus: NAME.txt is
# the values file, NAME.args its options (one line). Each case runs in an
# empty folder (no "Padrão.txt") and leaves NAME.out (standard output, then
# "exit N") and, when the tool drew it, NAME.svg. Re-record only when a
# change of a recorded value is intended, and say why in the same commit.
# Usage: tools/record-corpus.sh build/zureva-batch tests/data/corpus
set -e
batch=$(realpath "$1")
dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for input in "$dir"/*.txt; do
  name=$(basename "$input" .txt)
  rm -rf "$work/case" && mkdir "$work/case" && cp "$input" "$work/case/$name.txt"
  args=$(cat "$dir/$name.args")
  # shellcheck disable=SC2086 # the options are words
  rc=0
  (cd "$work/case" && "$batch" --json --fixed-metrics $args --svg sketch.svg "$name.txt" \
    >"$work/stdout" 2>/dev/null) || rc=$?
  { cat "$work/stdout"; echo "exit $rc"; } >"$dir/$name.out"
  rm -f "$dir/$name.svg"
  [ -s "$work/case/sketch.svg" ] && cp "$work/case/sketch.svg" "$dir/$name.svg"
done
