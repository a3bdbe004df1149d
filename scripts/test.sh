#!/bin/sh
# Builds everything and runs every test; then a second tree built by clang
# with AddressSanitizer and UndefinedBehaviorSanitizer runs the tests again
# and fuzzes the input file for two minutes on every core.
# Between the two, the browser build: the core in WebAssembly, its JSON
# against the recorded corpus and the page in headless chromium
# (scripts/web-test.sh).
# Any failure, sanitizer report, leak or fuzzing finding fails the script.
# ZUREVA_QUICK=1 skips the sanitizer tree and the fuzzing, except under CI=true.
# The ctest run of each tree also makes and checks the .deb
# (scripts/check-deb.sh, run as Package.*).
set -e
cd "$(dirname "$0")/.."
slow=1
if [ "${ZUREVA_QUICK:-0}" = 1 ] && [ "${CI:-}" != true ]; then slow=0; fi
sanitizer_pkgs="clang-14 libclang-rt-14-dev"
[ "$slow" = 1 ] || sanitizer_pkgs=""
rc=0
sh scripts/deps.sh $sanitizer_pkgs || rc=$?
if [ "$rc" = 3 ] && [ "${CI:-}" != true ]; then
  echo "test.sh: clang-14 or its runtime missing: the sanitizer tree and the fuzzing are skipped."
  slow=0
elif [ "$rc" != 0 ]; then
  exit "$rc"
fi
jobs="$(nproc)"

# The trees are the presets of CMakePresets.json: normal (build/) and
# sanitizer (build-sanitize/).
cmake --preset normal >/dev/null
cmake --build --preset normal -j"$jobs"
ctest --preset normal -j"$jobs"

# The browser build and its tests, timed on their own.
web_started=$(date +%s)
sh scripts/web-test.sh
echo "test.sh: the browser build and its tests took $(( $(date +%s) - web_started )) s."

if [ "$slow" != 1 ]; then
  echo "test.sh: the sanitizer tree and the fuzzing were skipped."
  exit 0
fi

# The sanitizer tree: -O1, no debug info, the first report aborts.
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake --preset sanitizer >/dev/null
cmake --build --preset sanitizer -j"$jobs"
ctest --preset sanitizer -j"$jobs"

# Fuzzing from a copy of the committed seeds: the new inputs and any finding
# go to build-sanitize/fuzz-run, never into fuzz/.
root="$PWD"
fuzzer="$root/build-sanitize/fuzz/zureva_fuzz_input"
if [ ! -x "$fuzzer" ]; then
  if [ "${CI:-}" = true ]; then
    echo "test.sh: the fuzz target was not built (no -fsanitize=fuzzer)." >&2
    exit 1
  fi
  echo "test.sh: the compiler cannot build the fuzz target: fuzzing skipped."
  exit 0
fi
work="$root/build-sanitize/fuzz-run"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp fuzz/corpus/* "$work/corpus/"
seconds=120
echo "Fuzzing the input file for ${seconds} s on ${jobs} cores..."
status=0
(cd "$work" && "$fuzzer" -fork="$jobs" -max_total_time="$seconds" -timeout=60 \
  -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
  -dict="$root/fuzz/input.dict" -artifact_prefix="$work/findings/" \
  corpus >"$work/fuzz.log" 2>&1) || status=$?
# A crash, sanitizer report, leak, timeout or memory blow-up fails; a unit
# merely slower than 10 s on a loaded machine is only reported.
found="$(find "$work/findings" -type f ! -name 'slow-unit-*')"
if [ "$status" != 0 ] || [ -n "$found" ]; then
  tail -n 60 "$work/fuzz.log" >&2
  echo "test.sh: fuzzing found a fault; inputs in $work/findings" >&2
  exit 1
fi
slow_units="$(find "$work/findings" -type f -name 'slow-unit-*')"
[ -z "$slow_units" ] || echo "test.sh: slow inputs, no fault: $slow_units"
grep -E "^#[0-9]+: cov:" "$work/fuzz.log" | tail -n 1
echo "Fuzzing: no finding."
