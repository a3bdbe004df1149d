#!/bin/sh
# The program in the browser: builds the core in WebAssembly with Debian's
# emscripten, puts the site together in build-web/site/ (and the single page
# build-web/zureva.html, which opens from disk) and serves the site at
# http://127.0.0.1:8080 until Ctrl+C.
#   sh scripts/web.sh [--port N] [--build-only]
# Installs emscripten and nodejs from Debian when they are missing (as root;
# otherwise it prints the apt-get line to run).
set -e
cd "$(dirname "$0")/.."
port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port)
      [ $# -ge 2 ] || { echo "web.sh: --port precisa de um número." >&2; exit 2; }
      port="$2"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    --build-only) serve=0; shift ;;
    *) echo "web.sh: opção desconhecida: $1 (use --port N ou --build-only)" >&2; exit 2 ;;
  esac
done
case "$port" in
  ''|*[!0-9]*) echo "web.sh: --port precisa de um número." >&2; exit 2 ;;
esac
need=""
command -v emcc >/dev/null 2>&1 || need="$need emscripten"
command -v node >/dev/null 2>&1 || need="$need nodejs"
# shellcheck disable=SC2086 # the package names are words
sh scripts/deps.sh $need
# Debian's emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
jobs="$(nproc)"
started=$(date +%s)
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" -DCMAKE_CXX_FLAGS="-fwasm-exceptions" \
  -DZUREVA_BUILD_UI=OFF -DZUREVA_BUILD_TESTS=OFF -DZUREVA_BUILD_BENCH=OFF \
  -DZUREVA_BUILD_FUZZ=OFF >/dev/null
cmake --build build-web/cmake -j"$jobs" --target zureva-core zureva-core-single
node web/assemble.mjs build-web/cmake/web build-web/site build-web/zureva.html
echo "web.sh: build-web/site/ e build-web/zureva.html prontos em $(( $(date +%s) - started )) s."
[ "$serve" = 1 ] || exit 0
exec node web/serve.mjs build-web/site "$port"
