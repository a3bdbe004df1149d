#!/bin/sh
# Builds everything and runs every test, among them the making and checking
# of the .deb (scripts/check-deb.sh, run by ctest as Package.*).
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build && ctest --output-on-failure -j"$(nproc)"
