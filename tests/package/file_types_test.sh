#!/usr/bin/env bash
# The desktop recognises Velmora's files by the types the package installs, and opens a
# simulation with Velmora's menu entry: the types and the entry are registered in a data folder
# of the test's own, then asked about through xdg-mime as a file manager would.
# Usage: file_types_test.sh MIME_XML DESKTOP_FILE EXAMPLE_DAT
# Exits 77 (skipped) when a desktop tool it needs is missing.
set -euo pipefail
mime_xml=$1 desktop=$2 example=$3
for tool in xdg-mime mimetype update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
data="$tmp/share"
# A desktop with no settings of its own: only the test's data folder and the system's.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local"
export XDG_CONFIG_DIRS="$tmp/etc" XDG_DATA_DIRS="$data:/usr/share"
mkdir -p "$data/mime/packages" "$data/applications" "$tmp/home/.config" "$tmp/files"
cp "$mime_xml" "$data/mime/packages/velmora.xml"
cp "$desktop" "$data/applications/"
update-mime-database "$data/mime" >/dev/null
update-desktop-database "$data/applications"


simulation=application/x-velmora-simulation
trajectory=application/x-velmora-video-trajectory
f="$tmp/files"
cp "$example" "$f/chute.dat"
cp "$example" "$f/chute.tra"
cp "$example" "$f/chute sans extension"
printf '\xef\xbb\xbf' >"$f/resaved.dat" && cat "$example" >>"$f/resaved.dat"
# The first records of a video trajectory as the trajectory window saves them.
printf '#TRUE#,#FALSE#\r\n0.002,"3"\r\n0,1500,240,240\r\n' >"$f/pointage.vid"
# Other programs' .dat files: a column of numbers, and comma-separated numbers of another kind.
printf '0.0 1.5\r\n0.1 1.7\r\n' >"$f/mesures.dat"
printf '1000,11700,7200\r\n' >"$f/presque.dat"

failures=0
expect() {
  local file=$1 wanted=$2 got
  got=$(xdg-mime query filetype "$f/$file")
  if [[ "$got" == "$wanted" ]]; then
    echo "ok: $file is $got"
  else
    echo "FAIL: $file is '$got', expected '$wanted'"
    failures=$((failures + 1))
  fi
}
expect_not() {
  local file=$1 unwanted=$2 got
  got=$(xdg-mime query filetype "$f/$file")
  if [[ "$got" != "$unwanted" ]]; then
    echo "ok: $file is $got"
  else
    echo "FAIL: $file is taken for $got"
    failures=$((failures + 1))
  fi
}
expect "chute.dat" "$simulation"
expect "chute.tra" "$simulation"
expect "chute sans extension" "$simulation"
expect "resaved.dat" "$simulation"
expect "pointage.vid" "$trajectory"
expect_not "mesures.dat" "$simulation"
expect_not "presque.dat" "$simulation"

entry=$(basename "$desktop")
for type in "$simulation" "$trajectory"; do
  default=$(xdg-mime query default "$type")
  if [[ "$default" == "$entry" ]]; then
    echo "ok: $type opens with $default"
  else
    echo "FAIL: $type opens with '$default', expected '$entry'"
    failures=$((failures + 1))
  fi
done
((failures == 0))
