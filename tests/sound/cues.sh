#!/usr/bin/env bash
# Plays the sound cues through libcanberra into a private sound server and checks the recording of what arrived.
# Usage: cues.sh CUE_PLAYER SOUND_SERVER_SCRIPT SOUNDS_DIR (the folder holding giii.wav and Tatatan.wav)
set -euo pipefail

player=$1
source "$2"
sounds=$3

work=$(mktemp -d -t tazmir-cues.XXXXXX)
player_pid=
failures=0

cleanup() {
  if [ -n "$player_pid" ]; then kill -KILL "$player_pid" 2>/dev/null || true; fi
  sound_server_stop
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $case_name: $*" >&2
  failures=$((failures + 1))
}

# --- the cue player, driven line by line; every answer is awaited for a bounded time only

player_start() {
  : >"$work/stderr"
  coproc PLAYER { exec timeout 60 "$player" 2>>"$work/stderr"; }
  player_pid=$PLAYER_PID
  local reply=
  read -r -t 10 reply <&"${PLAYER[0]}" || true
  [ "$reply" = ready ] || { fail "the player did not start (${reply:-no answer})"; return 1; }
}

# play CUE on|off DIR: the call must come back at once, whatever the sound server does
play() {
  local reply=
  echo "$*" >&"${PLAYER[1]}"
  read -r -t 5 reply <&"${PLAYER[0]}" || true
  [ "$reply" = ok ] || { fail "'$*' did not return (${reply:-no answer})"; return 1; }
}

# Closes the player's input; it must end within SECONDS (5 unless given), with status 0 and nothing on stderr.
player_stop() {
  local seconds=${1:-5} pid=$player_pid status=0 _
  exec {PLAYER[1]}>&-
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the player did not end within $seconds s"
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" || status=$?
  player_pid=
  [ "$status" -eq 0 ] || fail "the player ended with status $status"
  [ ! -s "$work/stderr" ] || fail "the player wrote to stderr: $(cat "$work/stderr")"
}

# --- recordings

recording_start() { sound_record_start "$work/$case_name.wav"; }

# recording_check EXPECTED...: the recording holds one sound per EXPECTED, in order, each as long as the named
# sound file ("click", "fanfare") or a given number of milliseconds, within TOLERANCE_MS.
recording_check() {
  sound_record_stop
  local found expected=() name
  found=$(sound_segments "$work/$case_name.wav" 50 | awk '{ print $3 }' | xargs)
  for name in "$@"; do
    case $name in
      click) expected+=("$click_ms") ;;
      fanfare) expected+=("$fanfare_ms") ;;
      *) expected+=("$name") ;;
    esac
  done
  if [ "$(wc -w <<<"$found")" -ne ${#expected[@]} ]; then
    fail "expected sounds of ${expected[*]:-(none)} ms, recorded ${found:-none}"
    return
  fi
  local i=0 ms
  for ms in $found; do
    local off=$((ms - expected[i]))
    if [ ${off#-} -gt "$TOLERANCE_MS" ]; then
      fail "sound $((i + 1)) lasted $ms ms, expected ${expected[i]} ± $TOLERANCE_MS ms (recorded: $found)"
    fi
    i=$((i + 1))
  done
}

# The length of the one sound in a file, measured as the recordings are.
length_of() {
  local segments
  segments=$(sound_segments "$1" 50)
  if [ "$(wc -l <<<"$segments")" -ne 1 ] || [ -z "$segments" ]; then
    echo "$1 does not hold exactly one sound: ${segments:-none}" >&2
    exit 1
  fi
  awk '{ print $3 }' <<<"$segments"
}

# --- fixtures: the game's sounds, a folder without them, and one with broken ones

for file in giii.wav Tatatan.wav; do
  [ -s "$sounds/$file" ] || { echo "missing sound file $sounds/$file" >&2; exit 1; }
done
click_ms=$(length_of "$sounds/giii.wav")
fanfare_ms=$(length_of "$sounds/Tatatan.wav")
TOLERANCE_MS=30
mkdir "$work/none" "$work/broken"
: >"$work/broken/giii.wav"
{ printf 'RIFF\x24\x00\x00\x00WAVEfmt '; head -c 200 /dev/urandom; } >"$work/broken/Tatatan.wav"

sound_server_start

case_name=both_cues_in_order
player_start
recording_start
play click on "$sounds"
sleep 0.6
play success on "$sounds"
sleep 1.6
recording_check click fanfare
player_stop

case_name=silent_while_sound_is_off
player_start
recording_start
play click off "$sounds"
play success off "$sounds"
sleep 0.5
play click on "$sounds"
sleep 0.6
recording_check click
player_stop

case_name=a_new_cue_stops_the_one_playing
player_start
recording_start
play success on "$sounds"
sleep 0.3
play click on "$sounds"
sleep 1.6
TOLERANCE_MS=80 recording_check $((300 + click_ms))
player_stop

case_name=missing_and_broken_files_are_silent
player_start
recording_start
play click on "$work/none"
play success on "$work/none"
play click on "$work/broken"
sleep 0.2
play success on "$work/broken"
sleep 0.5
play click on "$sounds"
sleep 0.6
recording_check click
player_stop

case_name=back_after_the_server_restarts
player_start
recording_start
play click on "$sounds"
sleep 0.6
recording_check click
sound_daemon_stop
play click on "$sounds"
sound_daemon_start
recording_start
play click on "$sounds"
sleep 0.6
recording_check click
player_stop

case_name=no_wait_for_a_server_that_does_not_answer
player_start
kill -STOP "$SOUND_SERVER_PID"
play click on "$sounds"
play success on "$sounds"
player_stop 5
kill -CONT "$SOUND_SERVER_PID"

case_name=no_server_at_all
sound_daemon_stop
player_start
play click on "$sounds"
play success on "$sounds"
player_stop

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all sound checks passed"
