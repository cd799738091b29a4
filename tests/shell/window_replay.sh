#!/usr/bin/env bash
# A session in a real window, on a virtual X server, played by xdotool with irregular pauses
# and recorded: replayed headless, the recording writes the window's trace line for line,
# times included, and leaves the store file as the window left it; replayed in a window, it
# writes the same lines while it plays.
#
# Usage: window_replay.sh PROGRAM FOLDER (the folder is made and filled with the files of
# the run). Exit 77, which CTest counts as skipped, when the X server or xdotool is missing.
set -euo pipefail

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2

if [ "${3:-}" != --in-x ]; then
  for tool in xvfb-run Xvfb xauth xdotool; do
    if ! command -v "$tool" > /dev/null; then
      echo "skipped: no $tool (scripts/deps test installs xvfb, xauth and xdotool)"
      exit 77
    fi
  done
  rm -rf "$work"
  mkdir -p "$work"
  printf 'Level_Completed2=1\nMusic=1\n' > "$work/store-at-start.txt"
  cp "$work/store-at-start.txt" "$work/window-store.txt"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$work" --in-x
  cd "$work"
  fail() { echo "FAIL: $*"; exit 1; }
  grep -q '"name": "LevelScene1"' window-trace.jsonl || fail "the window never reached case 1: $(cat window-trace.jsonl)"
  grep -q '^move ' recording.txt || fail "no touch moved in the recording"
  grep -q '^frame ' recording.txt || fail "no real frame lengths in the recording"
  # On a memory store, the one the recording's header names.
  "$program" --headless --script recording.txt --trace replay-trace.jsonl
  diff window-trace.jsonl replay-trace.jsonl > trace.diff || fail "the replay's trace differs: $(head -20 trace.diff)"
  # On a copy of the store the window started from: the same file at the end.
  cp store-at-start.txt replay-store.txt
  "$program" --headless --store replay-store.txt --script recording.txt --trace replay-trace-on-file.jsonl
  cmp window-trace.jsonl replay-trace-on-file.jsonl || fail "the replay on the store file traces otherwise"
  cmp window-store.txt replay-store.txt || fail "the store differs: $(diff window-store.txt replay-store.txt)"
  # What the window's replay wrote while the recording played is the recorded trace.
  head -n "$(wc -l < window-trace.jsonl)" window-replay-trace.jsonl > window-replay-part.jsonl
  diff window-trace.jsonl window-replay-part.jsonl > window-replay.diff ||
    fail "the replay in a window traces otherwise: $(head -20 window-replay.diff) $(cat window-replay-errors.txt)"
  echo "the window's session replays headless: $(wc -l < window-trace.jsonl) trace lines, $(wc -l < recording.txt) recorded lines"
  exit 0
fi

# On the virtual X server: the game in its window, played as a player would.
cd "$work"
# The X and sound libraries keep allocations to the end of the process, which the leak check
# of a sanitized build would count against the game.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$program" --window 1024x768 --store window-store.txt \
  --record recording.txt --trace window-trace.jsonl 2> window-errors.txt &
game=$!
# Ends the game and the test with a message (the game's errors after it).
stop() {
  kill "$game" 2> /dev/null || true
  echo "FAIL: $*: $(cat window-errors.txt)" >&2
  exit 1
}
window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Sleuth$' 2> /dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$game" 2> /dev/null || stop "the game ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || stop "no window appeared"

# The game is played as the trace shows it ready, never after a fixed time: a loaded machine
# runs the game's clock behind the test's, and a tap before its screen takes it would miss.
#
# The number of the first line after line `after` of the trace that matches `pattern`,
# waited for as long as the game runs (three minutes at most).
await_line() {
  local after=$1 pattern=$2 found
  for _ in $(seq 3600); do
    found=$(tail -n +"$((after + 1))" window-trace.jsonl 2> /dev/null | grep -n -m 1 -e "$pattern" | cut -d : -f 1 || true)
    if [ -n "$found" ]; then
      echo $((after + found))
      return
    fi
    kill -0 "$game" 2> /dev/null || stop "the game ended before the trace showed $pattern"
    sleep 0.05
  done
  stop "the trace never showed $pattern"
}
# The game's time of trace line `number`.
time_of() { sed -n "${1}p" window-trace.jsonl | sed 's/^{"t": \([0-9.]*\),.*/\1/'; }
# Taps the spot (x, y), where nothing is to be hit, until the game takes a tap there after
# line `after` of the trace at its time `earliest` or later: every screen writes a touch's end
# to the log, and none takes a touch while a screen change or its fade is under way, so the
# screen is then in and still. A tap that no line follows within a second was dropped (or is
# late: another one on an empty spot changes nothing), and one taken too early is tapped again.
await_ready() {
  local x=$1 y=$2 after=$3 earliest=$4 found
  for _ in $(seq 180); do
    tap "$x" "$y"
    for _ in $(seq 20); do
      found=$(tail -n +"$((after + 1))" window-trace.jsonl | grep -n -e "\"text\": \"x==>" | tail -1 | cut -d : -f 1 || true)
      if [ -n "$found" ]; then
        after=$((after + found))
        awk -v t="$(time_of "$after")" -v e="$earliest" 'BEGIN { exit !(t >= e) }' && return
        sleep 0.1
        break
      fi
      kill -0 "$game" 2> /dev/null || stop "the game ended while waiting for its screen"
      sleep 0.05
    done
  done
  stop "the screen never took a tap at $x $y"
}

# A pause of `base` seconds and up to 0.4 s more, never the same twice: the frames of a real
# play are irregular.
pause() { sleep "$(awk -v base="$1" -v r="$RANDOM" 'BEGIN { printf "%.3f", base + (r % 400) / 1000 }')"; }
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The title: Play slides in over its first two seconds.
title=$(await_line 0 '"name": "HelloWorld"')
await_ready 20 20 "$title" "$(awk -v t="$(time_of "$title")" 'BEGIN { print t + 2.2 }')"
tap 691 547                 # Play, on the title
selection=$(await_line "$title" '"name": "LevelScene"')
await_ready 20 20 "$selection" 0
tap 511 403                 # case 1, in the case selection
case1=$(await_line "$selection" '"name": "LevelScene1"')
await_ready 250 680 "$case1" 0   # the strip, beside its hint button
pause 0.2
tap 792 129                 # a hidden object
pause 0.1
tap 40 40                   # nothing there: a miss
pause 0.05
xdotool mousemove --window "$window" 300 300 mousedown 1
for step in 1 2 3 4 5; do
  pause 0.01
  xdotool mousemove --window "$window" $((300 + step * 13)) $((300 + step * 7))
done
xdotool mouseup 1
pause 0.3
tap 599 353                 # another hidden object
pause 0.8
xdotool key --window "$window" Escape   # the back key
await_line "$case1" '"name": "LevelScene"' > /dev/null
pause 0.2
kill -TERM "$game"
status=0
wait "$game" || status=$?
# Ended by the signal as asked (128 + 15), the trace and the recording written whole.
if [ "$status" -ne 143 ]; then
  echo "FAIL: the game ended with $status: $(cat window-errors.txt)"
  exit 1
fi

# The recording played in a window again, on its own frames at their pace, until its trace
# has as many lines as the recorded one (the window then goes on in real time), or a minute.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$program" --script recording.txt \
  --trace window-replay-trace.jsonl 2> window-replay-errors.txt &
game=$!
wanted=$(wc -l < window-trace.jsonl)
for _ in $(seq 600); do
  [ -f window-replay-trace.jsonl ] && [ "$(wc -l < window-replay-trace.jsonl)" -ge "$wanted" ] && break
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || true
