#!/usr/bin/env bash
# check-package.sh [BUILD_DIR]: makes the Debian package from the build (build/
# by default, built already) and checks it the way a user gets it:
# unpacked into a clean folder, its qz-cli makes a new home from the factory
# file shipped beside it and types a sign with it. Lists the package's files;
# runs lintian when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rm -f "$build"/qz_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/qz_*.deb)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Depends Recommends
[[ -n "$(dpkg-deb -f "$deb" Depends)" ]] || { echo "the package has no Depends: shlibdeps did not run"; exit 1; }
dpkg-deb -c "$deb" | awk '{print $6}'

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
dpkg-deb -x "$deb" "$dest/root"
usr="$dest/root/usr"
# The installed program must read the factory file shipped beside it: give that
# file a size no built-in default has, and the typed sign must carry it.
sed -i 's/^MMegethos=.*/MMegethos=31/' "$usr/share/qz/files/default.ini"
grep -qx 'MMegethos=31' "$usr/share/qz/files/default.ini"
"$usr/bin/qz-cli" factory-reset --home "$dest/home"
cmp "$dest/home/files/default.ini" "$usr/share/qz/files/default.ini"
"$usr/bin/qz-cli" run --home "$dest/home" --fixed-metrics --dump a1 > "$dest/a1.json"
if ! grep -q '"code":61555,"font":"BZ Byzantina","size":31,' "$dest/a1.json"; then
  echo "the unpacked qz-cli did not type a1 with its shipped settings:"
  cat "$dest/a1.json"
  exit 1
fi
echo "== the unpacked qz-cli typed a1 with the factory file shipped beside it"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
  echo "== lintian: no errors"
else
  echo "== lintian is not installed: the package was not linted"
fi
