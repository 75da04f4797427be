#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server of xvfb.sh must outlive its clients: a client that writes to
# the root window and leaves (as the accessibility bus launcher does) must
# neither wipe what it wrote nor leave a gap in which the next client is
# refused. A server that resets when its last client leaves fails both.
set -euo pipefail
for tool in Xvfb xprop xdpyinfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "xvfb_check: '$tool' not found (tools/deps.sh)" >&2; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
work=$(mktemp -d)
trap 'xvfb_stop; rm -rf "$work"' EXIT
xvfb_start "$work/xvfb.log" 10 -screen 0 640x480x24 || { echo "xvfb_check: $xvfb_error" >&2; exit 1; }

failed=0
xprop -root -f _XVFB_CHECK 8s -set _XVFB_CHECK kept
if xprop -root _XVFB_CHECK | grep -q '"kept"'; then
  echo "ok    a root window property outlives the client that set it"
else
  echo "FAIL  the server reset when its last client left: the root window property is gone"
  failed=1
fi

# Clients come and go, at times none is left: each must be let in. One
# stream of short clients runs beside the one that counts refusals.
(for _ in $(seq 300); do xprop -root _XVFB_CHECK >/dev/null 2>&1 || true; done) &
churn=$!
refused=0
for _ in $(seq 300); do
  xdpyinfo >/dev/null 2>&1 || refused=$((refused + 1))
done
wait "$churn"
if ((refused == 0)); then
  echo "ok    300 clients connected while others came and went"
else
  echo "FAIL  $refused of 300 clients were refused while others came and went"
  failed=1
fi
exit "$failed"
