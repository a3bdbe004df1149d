#!/bin/sh
# The browser build and its tests, a step of scripts/test.sh: the core in
# WebAssembly (scripts/web.sh --build-only), runJson in Node over the
# recorded corpus against the batch tool's JSON, and the served site driven
# by Debian's headless chromium through puppeteer-core (installed from npm
# into build-web/node-test, as web/test/package-lock.json pins it). Prints
# the figures of the build: run times against bench/bench_web, the page's
# time to interactive and the size of the site. Screenshots of the page at
# 1366 x 768 go to build-web/screenshots.
set -e
cd "$(dirname "$0")/.."
# Debian's packages for the commands that are missing (a node of another
# origin may bring its own npm).
need=""
command -v emcc >/dev/null 2>&1 || need="$need emscripten"
command -v node >/dev/null 2>&1 || need="$need nodejs"
command -v npm >/dev/null 2>&1 || need="$need npm"
command -v chromium >/dev/null 2>&1 || need="$need chromium"
rc=0
# shellcheck disable=SC2086 # the package names are words
sh scripts/deps.sh $need || rc=$?
if [ "$rc" != 0 ]; then
  if [ "$rc" = 3 ] && [ "${CI:-}" != true ]; then
    echo "web-test.sh: emscripten, nodejs, npm or chromium missing: the browser build is not tested."
    exit 0
  fi
  exit "$rc"
fi
step() { echo "web-test.sh: $1 ($(( $(date +%s) - started )) s)"; }
started=$(date +%s)
sh scripts/web.sh --build-only
step "module and site built"
# The native tool's answers for the cases of the corpus, as it prints them
# today (the corpus test compares its recording key by key only).
if [ ! -x build/zureva-batch ]; then
  cmake --preset normal >/dev/null
  cmake --build --preset normal -j"$(nproc)" --target zureva-batch
fi
rm -rf build-web/corpus-answers
mkdir -p build-web/corpus-answers
cp tests/data/corpus/*.txt tests/data/corpus/*.args build-web/corpus-answers/
sh tools/record-corpus.sh build/zureva-batch build-web/corpus-answers
step "the batch tool's answers made"
node web/test/corpus.mjs build-web/site tests/data/corpus build-web/corpus-answers
step "corpus checked in Node"
mkdir -p build-web/node-test
cp web/test/package.json web/test/package-lock.json build-web/node-test/
(cd build-web/node-test && npm ci --no-audit --no-fund --loglevel=error)
step "puppeteer-core installed"
node web/test/browser.mjs build-web/site build-web/node-test build-web/screenshots
step "the page checked in chromium"
node web/test/figures.mjs build-web/site tests/data/corpus build-web/zureva.html
if [ -x build/bench/bench_web ]; then
  build/bench/bench_web --benchmark_min_time=0.2 2>/dev/null | grep BM_ || true
fi
step "done"
