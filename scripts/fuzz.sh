#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time from its seed corpus; any finding fails.
# FUZZ_SECONDS sets the time per target (60 by default); the targets run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
targets=(fuzz_record fuzz_datafile)
# A record is 128 bytes; a data file may be a little longer than its 300 slots.
declare -A max_len=([fuzz_record]=128 [fuzz_datafile]=40000)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

work=$(mktemp -d -t tazmir-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
artifacts="$PWD/$build/fuzz-artifacts"
mkdir -p "$artifacts"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  # New inputs go to the scratch folder; the committed seeds are only read.
  QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan-suppressions.txt" \
    timeout --signal=KILL $((seconds + 120)) \
    "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$t]}" \
      -print_final_stats=1 -artifact_prefix="$artifacts/$t-" "$work/$t" "tests/fuzz/corpus/$t" \
      </dev/null >"$work/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:' "$work/$t.log"; then
    echo "FAIL $t (exit $status); reproducers, if any, in $artifacts:" >&2
    tail -n 60 "$work/$t.log" >&2
    failed=1
  else
    echo "ok   $t: $(grep -E '^stat::number_of_executed_units' "$work/$t.log" | awk '{print $2}') inputs in ${seconds} s"
  fi
done
exit "$failed"
