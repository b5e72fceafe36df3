#!/usr/bin/env bash
# Runs a test program with a private sound server up, so the sound library really opens and plays the files.
# Usage: withsoundserver.sh SOUND_SERVER_SCRIPT PROGRAM [ARGS...]
set -euo pipefail
source "$1"
shift
trap sound_server_stop EXIT
sound_server_start
timeout 120 "$@"
