#!/usr/bin/env bash
# Builds the benchmarks and prints every figure beside its baseline from this run, as a ratio, against its target.
# BENCH_RUNS sets how many fresh processes each start-up measure takes (9 by default; medians are shown).
# Exits non-zero only when a measure could not be taken; a missed target is reported, not a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

runs=${BENCH_RUNS:-9}
bin=build/bench/bin
cmake --preset bench -DBUILD_TESTING=ON >/dev/null
cmake --build --preset bench --target bench_startup bench_play makedata >/dev/null

work=$(mktemp -d -t tazmir-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
mkdir "$work/program"
"$bin/makedata" "$work/program/TazmirC.DAT" >/dev/null
cp assets/giii.wav assets/Tatatan.wav "$work/program/"

# value KEY FILE: the number on the line "KEY number" of FILE.
value() { awk -v k="$1" '$1 == k { print $2; exit }' "$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Fresh processes, the game and the bare window in turn, so a slow spell of the machine falls on both.
for i in $(seq "$runs"); do
  "$bin/bench_startup" bare >"$work/bare.$i" 2>/dev/null
  "$bin/bench_startup" game "$work/program" >"$work/game.$i" 2>/dev/null
done
collect() { for i in $(seq "$runs"); do value "$1" "$work/$2.$i"; done | median; }
startup_game=$(collect startup_ms game)
startup_bare=$(collect startup_ms bare)
hwm_game=$(collect vmhwm_kb game)
hwm_bare=$(collect vmhwm_kb bare)

# Instructions are nearly the same from run to run: one run each.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin/bench_startup" "$@" 2>&1 >/dev/null |
    awk '/Collected :/ { print $NF }'
}
ir_game=$(instructions game "$work/program")
ir_bare=$(instructions bare)

"$bin/bench_play" >"$work/play" 2>/dev/null

for v in "$startup_game" "$startup_bare" "$hwm_game" "$hwm_bare" "$ir_game" "$ir_bare"; do
  [ -n "$v" ] || { echo "bench: a start-up measure could not be taken" >&2; exit 1; }
done

# row NAME MEASURED BASELINE MAX_RATIO MAX_VALUE UNIT: one table row; "-" for no baseline or no limit.
row() {
  awk -v name="$1" -v m="$2" -v b="$3" -v maxr="$4" -v maxv="$5" -v unit="$6" 'BEGIN {
    ratio = (b == "-") ? "-" : sprintf("%.2f", m / b)
    met = 1
    if (maxr != "-" && m / b > maxr) met = 0
    if (maxv != "-" && m > maxv + 0) met = 0
    target = ""
    if (maxr != "-") target = "<= " maxr " x"
    if (maxv != "-") target = target (target == "" ? "" : ", ") "<= " maxv " " unit
    verdict = (target == "") ? "" : (met ? "met" : "MISSED")
    printf "| %s | %s %s | %s | %s | %s | %s |\n", name, m, unit, (b == "-") ? "-" : b " " unit, ratio, target, verdict
  }'
}

echo "Benchmarks on $(nproc) cores, $runs fresh processes per start-up measure (medians)"
echo
echo "| figure | measured | baseline (bare window) | ratio | target | |"
echo "|---|---|---|---|---|---|"
row "start-up to first paint" "$startup_game" "$startup_bare" 1.2 - ms
row "arrow click with repaint" "$(value click_game_ms "$work/play")" "$(value click_bare_ms "$work/play")" 2 0.5 ms
row "progress picture + dialog shown" "$(value stage_dialog_ms "$work/play")" - - 10 ms
row "  of which the progress picture" "$(value picture_masking_ms "$work/play")" - - - ms
row "one solve's flag store, synced" "$(value store_solve_ms "$work/play")" - - - ms
row "CLEAR (300 flag writes, one sync)" "$(value clear_ms "$work/play")" - - 20 ms
row "MakeAllProblems" "$(value make_all_problems_ms "$work/play")" - - 50 ms
row "peak memory (VmHWM)" "$hwm_game" "$hwm_bare" 1.2 - kB
row "instructions, start to first paint" "$ir_game" "$ir_bare" 1.3 - Ir
