#!/usr/bin/env bash
# The window's session of window_replay.sh on whatever sound this machine has (none, here and
# in most build roots) instead of SDL's dummy driver: a line about the machine's devices ("sound
# is off: no audio device") is no line of the game's trace, so the headless replay still writes
# the window's trace. The program is handed on through a wrapper that drops the dummy driver.
#
# Usage: window_replay_any_sound.sh PROGRAM FOLDER (exit 77 as window_replay.sh skips).
set -euo pipefail

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
mkdir -p "$work"
wrapper="$work/sleuth"
printf '#!/bin/sh\nunset SDL_AUDIODRIVER\nexec %q "$@"\n' "$program" > "$wrapper"
chmod +x "$wrapper"
exec bash "$(dirname "$0")/window_replay.sh" "$wrapper" "$work/run"
