#!/bin/sh
# validate-installed.sh TOOL FILE: runs the desktop's validator TOOL
# (desktop-file-validate or appstreamcli) on an installed FILE. Exits 77, the
# tests' "skipped", with a message when TOOL is not installed.
tool=$1
file=$2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it); $file was not checked"
  exit 77
fi
if [ ! -f "$file" ]; then
  echo "not installed: $file"
  exit 1
fi
case "$tool" in
  appstreamcli) exec appstreamcli validate --no-net "$file" ;;
  *) exec "$tool" "$file" ;;
esac
