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
exit $status
