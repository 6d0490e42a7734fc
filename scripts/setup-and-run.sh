#!/usr/bin/env bash
# Fresh Debian 12: install, build, and type a few signs into a new .docx with
# the embedded document (the main job), then print what was saved. With a
# display, the desktop program qz then opens that document.
set -euo pipefail
cd "$(dirname "$0")/.."
QZ_WITH_WRITER=0 bash scripts/install-deps.sh
bash scripts/build.sh
out="${1:-qz-demo.docx}"
home="${QZ_HOME:-$PWD/build/qz-home}"
# A few palette signs by name, and a time sign pressed twice (it turns into its other form).
./build/cli/qz-cli run --home "$home" --out "$out" a1 a1 c2 a7 x8 x8
./build/cli/qz-cli dump "$out"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec ./build/app/qz --home "$home" "$out"
fi
