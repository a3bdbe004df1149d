#!/bin/sh
# Builds everything and runs every test; then a second tree built by clang
# with AddressSanitizer and UndefinedBehaviorSanitizer runs the tests again.
# Any failure, sanitizer report or leak fails the script. ZUREVA_QUICK=1
# skips the sanitizer tree, except under CI=true.
set -e
cd "$(dirname "$0")/.."
slow=1
if [ "${ZUREVA_QUICK:-0}" = 1 ] && [ "${CI:-}" != true ]; then slow=0; fi
sanitizer_pkgs="clang-14 libclang-rt-14-dev"
[ "$slow" = 1 ] || sanitizer_pkgs=""
rc=0
sh scripts/deps.sh $sanitizer_pkgs || rc=$?
if [ "$rc" = 3 ] && [ "${CI:-}" != true ]; then
  echo "test.sh: clang-14 or its runtime missing: the sanitizer tree is skipped."
  slow=0
elif [ "$rc" != 0 ]; then
  exit "$rc"
fi
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
[ "$slow" = 1 ] || exit 0

# The sanitizer tree: -O1, no debug info, the first report aborts.
export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DZUREVA_SANITIZE=ON \
  -DZUREVA_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")
