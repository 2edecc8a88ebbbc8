#!/usr/bin/env bash
# Runs the game in a window; without a display it runs inside a virtual X server.
set -euo pipefail
exe="$1"; shift
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe" "$@"
fi
echo "No display found: running inside Xvfb (nothing will be visible; pass --screenshot PATH to see a frame)."
exec xvfb-run -a -s "-screen 0 1080x1920x24" "$exe" "$@"
