#!/usr/bin/env bash
# Measures the real game in a 1280x768 window under Xvfb: how soon the first picture is on the
# screen, how much of a core it takes on screens that wait for the child, how much memory it
# holds after visiting every game, and how much of a core it takes in the background, first
# without the focus and then hidden. Two other children's programs, Tux Paint and GCompris, are
# measured waiting in the same run, as a yardstick; they are installed when missing.
#   scripts/measure_desktop.sh [BUILD_FOLDER]      build/release by default
# RUNS (5) sets the launches timed, IDLE_SECONDS (60) each background measure, WAITING_SECONDS
# (10) each waiting screen; FIRST_ONLY=1 stops after the first picture, NO_YARDSTICK=1 leaves the
# other programs out, SHOTS=FOLDER keeps a picture of each waiting screen. Needs Xvfb, xdotool,
# xmessage and jq.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
build=$(readlink -f "${1:-$root/build/release}")
runs=${RUNS:-5}
idle=${IDLE_SECONDS:-60}
waiting=${WAITING_SECONDS:-10}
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

display=${DISPLAY_NUMBER:-99}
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

# --- Screens that wait for the child: the share of a core over WAITING_SECONDS, with the focus.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
# share PID: the share of a core that the process takes over WAITING_SECONDS.
share() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$waiting"
    after=$(cpu_ticks "$1")
    bc <<<"scale=1; ($after - $before) * 100 / $(getconf CLK_TCK) / $waiting"
}
window_of() {
    local window=
    for _ in {1..150}; do
        window=$(xdotool search --pid "$1" --onlyvisible 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.1
    done
    echo "$window"
}
keep_shot() {
    [[ -n ${SHOTS:-} ]] && mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png" 2>/dev/null || true
}
# yardstick KEY NAME SETTLE COMMAND...: another program, in a window of the same size, left
# waiting, with a home of its own.
yardstick() {
    local key=$1 name=$2 settle=$3 program window
    shift 3
    mkdir -p "$work/$key"
    # A group of its own, so that its helpers go with it.
    HOME=$work/$key XDG_RUNTIME_DIR=$work/$key setsid "$@" >/dev/null 2>&1 &
    program=$!
    pids+=("$program")
    window=$(window_of "$program")
    if [[ -z $window ]]; then
        echo "waiting, $name: no window came"
        return
    fi
    xdotool windowsize --sync "$window" 1280 768 windowmove "$window" 0 0 windowfocus "$window" 2>/dev/null || true
    sleep "$settle"
    echo "waiting, $name, % of a core over ${waiting} s: $(share "$program")"
    keep_shot "$key"
    # Tux Paint asks whether to save before it goes.
    kill -KILL -- "-$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
if [[ ${NO_YARDSTICK:-0} != 1 ]]; then
    missing=()
    command -v tuxpaint >/dev/null || missing+=(tuxpaint)
    [[ -x /usr/games/gcompris-qt ]] || command -v gcompris-qt >/dev/null || missing+=(gcompris-qt)
    if ((${#missing[@]} > 0)); then
        as_root=()
        ((EUID == 0)) || as_root=(sudo)
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
    PATH=$PATH:/usr/games yardstick tuxpaint "Tux Paint, its still canvas" 8 \
        tuxpaint --windowed --1280x768 --nosound
    # Its welcome is for a first launch only. There is no GPU under Xvfb: through OpenGL it would
    # take several cores.
    mkdir -p "$work/gcompris/.config/gcompris"
    printf '[%%General]\nisFirstRun=false\n[Internal]\nexeCount=1\nlastGCVersionRan=30100\n' \
        >"$work/gcompris/.config/gcompris/gcompris-qt.conf"
    PATH=$PATH:/usr/games yardstick gcompris "GCompris, its menu" 15 \
        gcompris-qt --window --mute --software-renderer
fi

# The age popup over the loading screen, on a first launch.
"$build/pawkeep" --size "$size" --data-dir "$work/first-launch" --no-ads >/dev/null 2>&1 &
game=$!
pids+=("$game")
xdotool windowfocus --sync "$(window_of "$game")"
sleep 6
echo "waiting, the age popup, % of a core over ${waiting} s: $(share "$game")"
keep_shot age-popup
kill "$game"
wait "$game" 2>/dev/null || true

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
# centre NAME, or centre OUTER/NAME for the one inside OUTER.
centre() {
    say tree
    local outer= name=$1
    [[ $1 == */* ]] && outer=${1%%/*} name=${1#*/}
    jq -r --arg outer "$outer" --arg name "$name" 'def walk: select(.visible) | ., (.children[]? | walk);
        [if $outer == "" then . else walk | select(.name == $outer) end
         | walk | select(.name == $name)] | first | .bounds // empty
        | "\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$reply"
}
# plan STEP...: each step is "wait MS", "drag X Y X Y", "measure WHAT" (a waiting screen, with
# words joined by _) or the name of a button to tap.
settle=3
plan() {
    local step at
    for step in "$@"; do
        case $step in
        wait*) say "$step" && echo "$step" ;;
        measure*) say "wait $(((settle + waiting) * 1000))" && echo "$step" ;;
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
plan "wait 8000" "measure the_start_page" play_mc "wait 1500" \
    level_mc1 "wait 1000" p1 "wait 6000" "measure a_photo_task" btnExit "wait 1500" \
    level_mc1 "wait 1000" p5 "wait 6000" "measure a_salon_step" btnExit "wait 1500" \
    level_mc1 "wait 1000" "drag 640 600 640 300" "wait 1000" "drag 640 600 640 300" "wait 1000" \
    p15 "wait 6000" btnExit "wait 1500" \
    level_mc2 "wait 5000" tip4 "wait 3000" tip13 "wait 3000" tip4 "wait 3000" tip14 "wait 3000" \
    tip4 "wait 3000" "measure the_hotel_playing" pase "wait 1000" "measure the_hotel_paused" \
    win/pase "wait 1000" btnhome "wait 2000" >"$work/plan"
exec {DRIVER[1]}>&-
wait "$DRIVER_PID" || true

"$build/pawkeep" --size "$size" --data-dir "$work/visits" --seed 7 --no-ads >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=$(window_of "$game")
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
while read -r verb a b c d _; do
    case $verb in
    wait) sleep "$(bc <<<"scale=2; $a * 1.5 / 1000")" ;;
    measure)
        sleep "$settle"
        echo "waiting, ${a//_/ }, % of a core over ${waiting} s: $(share "$game")"
        keep_shot "$a"
        ;;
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
background() {
    sleep 5
    local before after
    before=$(cpu_ticks "$game")
    sleep "$idle"
    after=$(cpu_ticks "$game")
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
