#!/usr/bin/env bash
# Installs what is missing, builds Spaltrix with its tests and runs every
# test, the MariaDB-over-TLS tests included (they start their own server).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPALTRIX_BUILD_TESTS=ON
cmake --build build
ctest --test-dir build --output-on-failure --timeout 600
