#!/usr/bin/env bash
# Runs the fuzz programs of a fuzz build, all targets side by side, and sums up.
#   fuzz/run.sh BUILD_DIR --time SECONDS            each target for a fixed time (CI)
#   fuzz/run.sh BUILD_DIR --runs N [--jobs J]       each target N executions in total, split over J
#                                                   processes of its own (make fuzz)
#   ... [--only "name name"]                        some targets only
# Seeds come from fuzz/seed-sources.txt; what the fuzzers learn stays in BUILD_DIR/fuzz-work/
# <target>/corpus for the next run. A crash, hang (10 s), leak or memory blow-up (2 GB) ends that
# target with its input saved as BUILD_DIR/fuzz-work/<target>/crash-* (or timeout-*, leak-*,
# oom-*; moved to earlier/ by the next run); such an input belongs in tests/fixtures/fuzz/<target>/
# once its fault is fixed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/run.sh BUILD_DIR (--time SECONDS | --runs N [--jobs J]) [--only "names"]}
shift
mode= amount= jobs=1 only=
while [ $# -gt 0 ]; do
  case $1 in
    --time) mode=time amount=$2; shift 2 ;;
    --runs) mode=runs amount=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) echo "fuzz/run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$mode" ] || { echo "fuzz/run.sh: give --time or --runs" >&2; exit 2; }

build=$(cd "$build" && pwd)
targets=$(awk '!/^#/ && NF >= 3 { print $1 }' "$root/fuzz/seed-sources.txt" | awk '!seen[$0]++')
[ -z "$only" ] || targets=$only
work=$build/fuzz-work

seed() {  # seed <target> <dir>: copies the target's seed files into dir, under flattened names
  local target=$1 dir=$2
  rm -rf "$dir" && mkdir -p "$dir"
  awk -v t="$target" '!/^#/ && $1 == t { print $2, $3 }' "$root/fuzz/seed-sources.txt" |
    while read -r folder pattern; do
      [ -d "$root/$folder" ] || continue
      find "$root/$folder" -type f -name "$pattern" -print0 |
        while IFS= read -r -d '' f; do cp "$f" "$dir/$(echo "${f#"$root"/}" | tr '/' '_')"; done
    done
  if [ -d "$root/tests/fixtures/fuzz/$target" ]; then
    find "$root/tests/fixtures/fuzz/$target" -type f -exec cp {} "$dir/" \;
  fi
}

pids=()
for t in $targets; do
  program=$build/fuzz/fuzz_$t
  [ -x "$program" ] || { echo "fuzz/run.sh: $program is missing (build the fuzz_programs target)" >&2; exit 2; }
  dir=$work/$t
  mkdir -p "$dir/corpus" "$dir/earlier"
  rm -f "$dir"/fuzz-*.log "$dir"/run.log
  # Inputs that failed an earlier run are kept, out of the way of this run's report.
  find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' -o -name 'oom-*' \
    -o -name 'slow-unit-*' \) -exec mv {} "$dir/earlier/" \;
  seed "$t" "$dir/seeds"
  case $t in  # the longest input worth trying: somewhat above the largest real file
    template|level_file) max_len=32768 ;;
    progress_file|progress_json) max_len=16384 ;;
    *) max_len=8192 ;;
  esac
  args=(-timeout=10 -rss_limit_mb=2048 -max_len=$max_len -print_final_stats=1 -artifact_prefix="$dir/")
  [ -f "$root/fuzz/dicts/$t.dict" ] && args+=(-dict="$root/fuzz/dicts/$t.dict")
  if [ "$mode" = time ]; then
    args+=(-max_total_time="$amount")
  else
    args+=(-runs=$(( (amount + jobs - 1) / jobs )))
  fi
  if [ "$jobs" -gt 1 ]; then
    args+=(-jobs="$jobs" -workers="$jobs")
  fi
  ( cd "$dir" && exec "$program" "${args[@]}" corpus seeds > run.log 2>&1 ) &
  pids+=($!)
done

status=0
i=0
declare -A exit_of
for t in $targets; do
  pid=${pids[$i]}; i=$((i + 1))
  code=0
  wait "$pid" || code=$?
  exit_of[$t]=$code
done

echo "fuzz: target            executions   seconds  corpus  result"
total=0
for t in $targets; do
  dir=$work/$t
  logs=$(ls "$dir"/fuzz-*.log 2>/dev/null || echo "$dir/run.log")
  # shellcheck disable=SC2086
  runs=$(cat $logs | awk '/stat::number_of_executed_units/ { s += $2 } END { print s + 0 }')
  # shellcheck disable=SC2086
  secs=$(cat $logs | awk '/Done [0-9]+ runs in/ { if ($(NF-1) > m) m = $(NF-1) } END { print m + 0 }')
  found=$(ls "$dir" | grep -E '^(crash|timeout|leak|oom|slow-unit)-' || true)
  result=clean
  # shellcheck disable=SC2086
  if [ -n "$found" ] || grep -qE 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error:' $logs; then
    result="FAULT: $(echo $found | tr '\n' ' ')(see $dir)"
    status=1
  elif [ "${exit_of[$t]}" != 0 ] || [ "$runs" = 0 ]; then
    result="FAILED to run (exit ${exit_of[$t]}; see $dir/run.log)"
    status=1
  fi
  total=$((total + runs))
  printf 'fuzz: %-16s %12s %9s %7s  %s\n' "$t" "$runs" "$secs" "$(ls "$dir/corpus" | wc -l)" "$result"
done
echo "fuzz: $total executions in all"
exit $status
