#!/usr/bin/env bash
# Fresh Debian 12: install, build, run every test, make the Debian package and
# check it unpacked.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/check-package.sh
