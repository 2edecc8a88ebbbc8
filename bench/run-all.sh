#!/usr/bin/env bash
# Runs every benchmark program of a build folder; JSON results land beside each program.
set -euo pipefail
build="${1:-build/release}"
status=0
for exe in "$build"/bench/*_bench; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  "$exe" --benchmark_out="$exe.json" --benchmark_out_format=json || status=1
done
# Start-up and memory of the desktop program (its own script: it starts the program anew each run).
if [[ -x "$build/src/app/cookie-cascade" ]]; then
  echo "== startup_bench.py"
  "$(dirname "$0")/startup_bench.py" --app "$build/src/app/cookie-cascade" --runs 3 --play-seconds 10 || status=1
fi
exit $status
