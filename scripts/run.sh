#!/bin/sh
# Builds the program and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ortelan-zureva
exec ./build/ortelan-zureva "$@"
