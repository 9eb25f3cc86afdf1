#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli's validation, without the network.
# Exits 77 (skipped) when the tool is missing.
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli is missing"; exit 77; }
appstreamcli validate --no-net "$1"
