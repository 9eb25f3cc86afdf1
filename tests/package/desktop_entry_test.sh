#!/usr/bin/env bash
# The menu entry passes desktop-file-validate. Exits 77 (skipped) when the tool is missing.
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "skipped: desktop-file-validate is missing"; exit 77; }
out=$(desktop-file-validate "$1" 2>&1) || { echo "$out"; exit 1; }
# Hints are advice; errors and warnings fail.
if grep -E ': (error|warning):' <<<"$out"; then exit 1; fi
echo "ok: $1"
