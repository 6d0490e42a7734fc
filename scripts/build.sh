#!/usr/bin/env bash
# Configures and builds qz in Release with warnings on and treated as errors
# in the project's own code, into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZ_WERROR=ON
cmake --build build -j"$(nproc)"
