#!/usr/bin/env bash
# Installs what is missing, builds Spaltrix into build/install and starts it
# on the embedded reference database.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPALTRIX_BUILD_TESTS=OFF
cmake --build build
cmake --install build --prefix build/install
cd build/install
exec ./spaltrix "$@"
