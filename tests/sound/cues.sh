#!/usr/bin/env bash
# Plays the sound cues through libcanberra into a private sound server and checks the recording of what arrived.
# Usage: cues.sh CUE_PLAYER GAME_SOUNDS_TEST SOUND_SERVER_SCRIPT SOUNDS_DIR (the folder holding giii.wav and Tatatan.wav)
set -euo pipefail

player=$1
game=$2
source "$3"
sounds=$4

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
  coproc PLAYER { exec "$player" 2>>"$work/stderr"; }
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

# Closes the player's input; it must end within five seconds, with status 0 and nothing on stderr.
player_stop() {
  local pid=$player_pid status=0 _
  exec {PLAYER[1]}>&-
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the player did not end within 5 s"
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
# sound file ("click", "fanfare") within TOLERANCE_MS, or between LOW..HIGH milliseconds.
recording_check() {
  sound_record_stop
  local found expected=() item
  found=$(sound_segments "$work/$case_name.wav" "$GAP_MS" | awk '{ print $3 }' | xargs)
  for item in "$@"; do
    case $item in
      click) expected+=("$((click_ms - TOLERANCE_MS))..$((click_ms + TOLERANCE_MS))") ;;
      fanfare) expected+=("$((fanfare_ms - TOLERANCE_MS))..$((fanfare_ms + TOLERANCE_MS))") ;;
      *) expected+=("$item") ;;
    esac
  done
  if [ "$(wc -w <<<"$found")" -ne ${#expected[@]} ]; then
    fail "expected sounds of ${expected[*]:-(none)} ms, recorded ${found:-none}"
    return
  fi
  local i=0 ms
  for ms in $found; do
    if [ "$ms" -lt "${expected[i]%..*}" ] || [ "$ms" -gt "${expected[i]#*..}" ]; then
      fail "sound $((i + 1)) lasted $ms ms, expected ${expected[i]} ms (recorded: $found)"
    fi
    i=$((i + 1))
  done
}

# The length of the one sound in a file, measured as the recordings are.
length_of() {
  local segments
  segments=$(sound_segments "$1" "$GAP_MS")
  if [ "$(wc -l <<<"$segments")" -ne 1 ] || [ -z "$segments" ]; then
    echo "$1 does not hold exactly one sound: ${segments:-none}" >&2
    exit 1
  fi
  awk '{ print $3 }' <<<"$segments"
}

# --- fixtures: the game's sounds, a folder without them, and one with broken ones

GAP_MS=50 # bridges the pauses between the fanfare's notes, and within the click
for file in giii.wav Tatatan.wav; do
  [ -s "$sounds/$file" ] || { echo "missing sound file $sounds/$file" >&2; exit 1; }
done
click_ms=$(length_of "$sounds/giii.wav")
fanfare_ms=$(length_of "$sounds/Tatatan.wav")
TOLERANCE_MS=30
mkdir "$work/none" "$work/broken" "$work/fifo"
mkfifo "$work/fifo/giii.wav"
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
# The click in full after at least 0.3 s of fanfare, and clearly less than the whole fanfare.
recording_check "$((300 + click_ms - TOLERANCE_MS))..$((fanfare_ms - 300))"
player_stop

case_name=missing_and_broken_files_are_silent
player_start
recording_start
# Paced, so that no cue is passed over for a newer one before it reaches the library.
for cue in click success; do
  for folder in none broken; do
    play $cue on "$work/$folder"
    sleep 0.1
  done
done
sleep 0.4
play click on "$sounds"
sleep 0.6
recording_check click
player_stop

case_name=a_fifo_is_silent_and_the_next_cue_plays
player_start
recording_start
play click on "$work/fifo"
sleep 0.3
rm "$work/fifo/giii.wav"
cp "$sounds/giii.wav" "$work/fifo/giii.wav"
play click on "$work/fifo"
sleep 0.6
recording_check click
player_stop

case_name=the_window_clicks_and_solves_with_sound_then_without
recording_start
if ! QT_QPA_PLATFORM=offscreen SOUNDS_DIR=$sounds timeout -k 5 60 "$game" >"$work/game.log" 2>&1; then
  fail "the window test failed: $(cat "$work/game.log")"
fi
recording_check click fanfare click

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
player_stop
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
