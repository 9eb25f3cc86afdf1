#!/usr/bin/env bash
# A copy of the program in a prefix of its own finds the guide installed beside it, and not the
# build tree's; without a guide beside it, it says so instead of reaching back to the build tree.
# The copy also runs a simulation there, so nothing it needs is taken from the build tree.
# Usage: installed_layout_test.sh PROGRAM GUIDE_DIR EXAMPLE_DAT VERSION
set -euo pipefail
program=$1 guide=$2 example=$3 version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
mkdir -p "$prefix/bin" "$prefix/share/velmora"
cp "$program" "$prefix/bin/velmora"
cp -r "$guide" "$prefix/share/velmora/doc"
export QT_QPA_PLATFORM=offscreen

help=$("$prefix/bin/velmora" --help)
grep -Fx "Guide de l'utilisateur : $prefix/share/velmora/doc/DocVelmora.htm" <<<"$help" || {
  echo "FAIL: --help does not name the installed guide:"; echo "$help"; exit 1
}
# Every batch option is listed.
for option in --run --export --save --render --size --pdf --portrait --info --frame; do
  grep -qE "^  $option( |$)" <<<"$help" || { echo "FAIL: --help does not list $option"; exit 1; }
done
[[ $("$prefix/bin/velmora" --version) == "velmora $version" ]] || {
  echo "FAIL: --version prints '$("$prefix/bin/velmora" --version)'"; exit 1
}

(cd "$tmp" && "$prefix/bin/velmora" --batch "$example" --run --export rw3 out.rw3)
[[ -s "$tmp/out.rw3" ]] || { echo "FAIL: the copied program wrote no export"; exit 1; }

rm -rf "$prefix/share/velmora/doc"
help=$("$prefix/bin/velmora" --help)
grep -Fx "Guide de l'utilisateur : introuvable à côté du programme" <<<"$help" || {
  echo "FAIL: without its guide the copy still names one:"; grep Guide <<<"$help"; exit 1
}
echo "ok: the copy in $prefix finds its own guide and nothing of the build tree"
