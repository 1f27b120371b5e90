#!/usr/bin/env bash
# Measures the real game in a 1280x768 window under Xvfb: how soon the first picture is on the
# screen, how much memory it holds after visiting every game, and how much of a core it takes
# in the background, first without the focus and then hidden.
#   scripts/measure_desktop.sh [BUILD_FOLDER]      build/release by default
# RUNS (5) sets the launches timed, IDLE_SECONDS (60) each background measure; FIRST_ONLY=1
# stops after the first picture. Needs Xvfb, xdotool, xmessage and jq.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
build=$(readlink -f "${1:-$root/build/release}")
runs=${RUNS:-5}
idle=${IDLE_SECONDS:-60}
size=1280x768
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb xdotool xmessage jq; do
    command -v "$tool" >/dev/null || {
        echo "measure_desktop: $tool is missing" >&2
        exit 1
    }
done

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in {1..50}; do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# --- The first picture: from the launch to the game's trace line that says it is shown.
first_picture() {
    local data=$1 start line now
    start=$EPOCHREALTIME
    exec 3< <(exec "$build/pawkeep" --size "$size" --data-dir "$data" --no-ads 2>&1)
    local game=$!
    while IFS= read -r -t 10 line <&3; do
        if [[ $line == *"[Window] the first picture is on the screen"* ]]; then
            now=$EPOCHREALTIME
            echo $(((${now/./} - ${start/./}) / 1000))
            break
        fi
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exec 3<&-
}
times=()
for run in $(seq "$runs"); do
    times+=("$(first_picture "$work/first$run")")
done
echo "first picture, ms after launch (limit 250): ${times[*]}"
[[ ${FIRST_ONLY:-0} == 1 ]] && exit 0

# --- The visits are planned in the driver, which finds each button by name, and then played
# in the window by xdotool with the same coordinates. Without advertisements, both take the same
# way. Consent is answered first, as a child of seven would, and kept in the data folder.
drive() {
    coproc DRIVER { "$build/pawkeep-drive" --data-dir "$1" --size "$size" --seed 7 --no-ads 2>/dev/null; }
}
say() {
    echo "$1" >&"${DRIVER[1]}"
    IFS= read -r reply <&"${DRIVER[0]}"
}
centre() {
    say tree
    jq -r --arg name "$1" 'def walk: select(.visible) | ., (.children[]? | walk);
        [walk | select(.name == $name)] | first | .bounds // empty
        | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$reply"
}
# plan STEP...: each step is "wait MS", "drag X Y X Y" or the name of a button to tap.
plan() {
    local step at
    for step in "$@"; do
        case $step in
        wait*) say "$step" && echo "$step" ;;
        drag*)
            read -r _ x1 y1 x2 y2 <<<"$step"
            say "press $x1 $y1"
            for i in {1..10}; do
                say "move $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10))" && say "frames 1"
            done
            say "release $x2 $y2"
            echo "$step"
            ;;
        *)
            at=$(centre "$step")
            [[ -n $at ]] || {
                echo "measure_desktop: the driver found no $step to tap" >&2
                exit 1
            }
            say "tap $at"
            echo "tap $at $step"
            ;;
        esac
    done
}

mkdir -p "$work/visits"
drive "$work/visits"
plan "wait 3000" b7 btn_ok "wait 1500" btn_play "wait 1000" >/dev/null
exec {DRIVER[1]}>&-
wait "$DRIVER_PID" || true

cp -r "$work/visits" "$work/planned"
drive "$work/planned"
plan "wait 8000" play_mc "wait 1500" \
    level_mc1 "wait 1000" p1 "wait 6000" btnExit "wait 1500" \
    level_mc1 "wait 1000" p5 "wait 6000" btnExit "wait 1500" \
    level_mc1 "wait 1000" "drag 640 600 640 300" "wait 1000" "drag 640 600 640 300" "wait 1000" \
    p15 "wait 6000" btnExit "wait 1500" \
    level_mc2 "wait 5000" btnhome "wait 2000" >"$work/plan"
exec {DRIVER[1]}>&-
wait "$DRIVER_PID" || true

"$build/pawkeep" --size "$size" --data-dir "$work/visits" --seed 7 --no-ads >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=
for _ in {1..100}; do
    window=$(xdotool search --pid "$game" --onlyvisible 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
while read -r verb a b c d _; do
    case $verb in
    wait) sleep "$(bc <<<"scale=2; $a * 1.5 / 1000")" ;;
    tap) xdotool mousemove $((X + a)) $((Y + b)) click 1 ;;
    drag)
        xdotool mousemove $((X + a)) $((Y + b)) mousedown 1
        for i in {1..10}; do
            xdotool mousemove $((X + a + (c - a) * i / 10)) $((Y + b + (d - b) * i / 10)) sleep 0.03
        done
        xdotool mouseup 1
        ;;
    esac
done <"$work/plan"
taps=$(grep -c '^tap' "$work/plan")
memory=$(awk '/^Vm(HWM|RSS):/ { printf "%s %.1f MiB  ", $1, $2 / 1024 }' "/proc/$game/status")
echo "after $taps taps through the shell, the photo game, both salons and the hotel (limit 150 MiB): $memory"
import -window root "$work/visited.png" 2>/dev/null && cp "$work/visited.png" "${SHOT:-/dev/null}" 2>/dev/null || true

# --- The background: the share of a core that the game takes over IDLE_SECONDS.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}
background() {
    sleep 5
    local before after
    before=$(cpu_ticks)
    sleep "$idle"
    after=$(cpu_ticks)
    bc <<<"scale=3; ($after - $before) * 100 / $(getconf CLK_TCK) / $idle"
}
xmessage -geometry 200x100+0+0 "elsewhere" &
other=$!
pids+=("$other")
sleep 1
xdotool windowfocus --sync "$(xdotool search --pid "$other" | head -1)"
echo "without the focus, % of a core over ${idle} s (limit 1): $(background)"
xdotool windowunmap --sync "$window"
echo "hidden, % of a core over ${idle} s (limit 1): $(background)"
