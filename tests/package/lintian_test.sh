#!/usr/bin/env bash
# The Debian package made from this build tree holds only installed files (nothing of the build
# or source trees) and lintian finds no error in it.
# Usage: lintian_test.sh BUILD_DIR SOURCE_DIR CPACK
# Exits 77 (skipped) when lintian or the package tools are missing.
set -euo pipefail
build=$1 source=$2 cpack=$3
for tool in lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/velmora_*.deb)

# Every file lies under /usr/bin, /usr/lib/velmora (the video module, loaded when a video is first
# opened) or /usr/share, and none comes from a build or source folder.
files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
stray=$(grep -vE '^\./usr/(bin|share|lib/velmora)(/|$)|^\./usr/lib/$|^\./$|^\./usr/$' <<<"$files" || true)
leaked=$(grep -E 'CMakeFiles|_test|\.o$|\.a$|CMakeCache|/tests?/|/build/' <<<"$files" || true)
if [[ -n "$stray$leaked" ]]; then
  echo "FAIL: files that are not the program's:"; echo "$stray$leaked"; exit 1
fi
if dpkg-deb -I "$deb" | grep -F -e "$build" -e "$source"; then
  echo "FAIL: the package's control data names the build tree"; exit 1
fi

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
echo "$report"
if grep -E '^E: ' <<<"$report"; then exit 1; fi
echo "ok: lintian reports no error on $(basename "$deb")"
