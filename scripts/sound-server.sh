# A private PulseAudio server with a null sink, a recorder of what reaches it, and the sounds found in a recording.
# Source it from bash. Needs pulseaudio, pulseaudio-utils and sox. Works as root without XDG_RUNTIME_DIR, and
# stops only the processes it started, by their PID. Every wait is bounded.

# Starts the server; exports what the pulse clients started later need to find it.
sound_server_start() {
  SOUND_DIR=$(mktemp -d -t tazmir-sound.XXXXXX) && chmod 700 "$SOUND_DIR" || return 1
  export XDG_RUNTIME_DIR=$SOUND_DIR PULSE_RUNTIME_PATH=$SOUND_DIR/pulse PULSE_STATE_PATH=$SOUND_DIR/state \
         PULSE_COOKIE=$SOUND_DIR/cookie PULSE_SERVER=unix:$SOUND_DIR/pulse/native
  mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  sound_daemon_start
}

# Runs the daemon on the socket that sound_server_start chose, so that clients can come back to it.
sound_daemon_start() {
  # -n: no default script, so no probing for hardware; root is allowed (it only warns).
  HOME=$SOUND_DIR pulseaudio -n --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 \
      --high-priority=no --realtime=no --disable-shm=yes --log-target=stderr --log-level=notice \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$SOUND_DIR/pulse/native" \
      --load="module-null-sink sink_name=tazmir_null rate=48000 channels=2" \
      </dev/null >>"$SOUND_DIR/pulseaudio.log" 2>&1 &
  SOUND_SERVER_PID=$!
  sound_wait_for "$SOUND_SERVER_PID" pactl info || { sound_show_log "the sound server did not start" pulseaudio.log; return 1; }
  pactl set-default-sink tazmir_null
}

# Ends the daemon but keeps its folder and socket path, as when a desktop's sound server goes away.
sound_daemon_stop() {
  if [ -n "${SOUND_SERVER_PID:-}" ]; then
    kill -CONT "$SOUND_SERVER_PID" 2>/dev/null || true
    kill -TERM "$SOUND_SERVER_PID" 2>/dev/null || true
    local _
    for _ in $(seq 50); do
      kill -0 "$SOUND_SERVER_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$SOUND_SERVER_PID" 2>/dev/null || true
    wait "$SOUND_SERVER_PID" 2>/dev/null || true
  fi
  SOUND_SERVER_PID=
}

# sound_record_start FILE.wav: records the null sink's monitor, and returns once data flows.
sound_record_start() {
  SOUND_RECORDING=$1
  rm -f "$SOUND_RECORDING" # an old file's size would pass for data flowing
  parecord --device=tazmir_null.monitor --file-format=wav --format=s16le --rate=48000 --channels=2 \
           --latency-msec=10 "$SOUND_RECORDING" </dev/null 2>>"$SOUND_DIR/parecord.log" &
  SOUND_RECORDER_PID=$!
  # An idle null sink may sleep for about two seconds before it delivers its first block.
  sound_wait_for "$SOUND_RECORDER_PID" sound_recorded_more_than 20000 \
    || { sound_show_log "the recorder got no data" parecord.log; return 1; }
}

sound_recorded_more_than() { [ "$(stat -c %s "$SOUND_RECORDING" 2>/dev/null || echo 0)" -gt "$1" ]; }

# sound_wait_for PID COMMAND...: true once COMMAND succeeds, within ten seconds and while PID lives.
sound_wait_for() {
  local pid=$1 _
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# sound_show_log MESSAGE LOG: says what failed, with the log of the process that failed.
sound_show_log() {
  echo "$1:" >&2
  cat "$SOUND_DIR/$2" >&2
}

# Lets the tails of the sounds reach the sink, then stops the recorder; SIGTERM makes it finish the WAV header.
sound_record_stop() {
  if [ -n "${SOUND_RECORDER_PID:-}" ]; then
    sleep 0.5
    kill -TERM "$SOUND_RECORDER_PID" 2>/dev/null || true
    wait "$SOUND_RECORDER_PID" 2>/dev/null || true
  fi
  SOUND_RECORDER_PID=
}

# Stops the recorder and the server started above and removes their folder; safe to call twice and under set -e.
sound_server_stop() {
  sound_record_stop
  sound_daemon_stop
  if [ -n "${SOUND_DIR:-}" ]; then rm -rf "$SOUND_DIR"; fi
  SOUND_DIR=
  return 0
}

# sound_segments FILE [GAP_MS]: one line "onset_s offset_s duration_ms" per sound in FILE, louder than -40 dBFS;
# silences shorter than GAP_MS (20 unless given) count as part of the sound around them.
sound_segments() {
  sox "$1" -t dat - remix - | awk -v gap="${2:-20}" '
    /^;/ { next }
    { t = $1; a = ($2 < 0) ? -$2 : $2
      if (a > 0.01) { if (!on) { on = 1; s = t } e = t }
      else if (on && (t - e) * 1000 > gap) { printf "%.3f %.3f %.0f\n", s, e, (e - s) * 1000; on = 0 } }
    END { if (on) printf "%.3f %.3f %.0f\n", s, e, (e - s) * 1000 }'
}
