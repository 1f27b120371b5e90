# shellcheck shell=bash disable=SC2154,SC2034 # root, work, shots and data are the sourcing script's
# The hand and the eyes of the play-through: an X server of a given size with the game's window on
# it, a mouse that moves as a child's hand does, and colour probes. Everything here speaks in stage
# coordinates (1280 by 768); the game stretches its stage over the whole window, so each point is
# scaled by the window's size before it reaches the screen. Sourced by scripts/play_through.sh.
#
# Wants: root (the repository), work (a scratch folder), shots (the screenshots' folder).

stage_width=1280
stage_height=768
screen_width=1280
screen_height=768
full_screen=0

# --- The stage on the screen. The stage fills the window, which is asked to fill the screen; where
# it does not, the window's own place and size count.
window_left=0
window_top=0
window_width=1280
window_height=768
wx() { echo $((window_left + ($1 * window_width + stage_width / 2) / stage_width)); }
wy() { echo $((window_top + ($1 * window_height + stage_height / 2) / stage_height)); }

# --- The X server and the game.
server=
game=
window=
log=
start_server() { # start_server DISPLAY_NUMBER WIDTHxHEIGHT [full]
    local number=$1
    screen_width=${2%x*}
    screen_height=${2#*x}
    full_screen=$([[ ${3:-} == full ]] && echo 1 || echo 0)
    if [[ -z $number ]]; then
        number=90
        while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do
            number=$((number + 1))
        done
    fi
    export DISPLAY=:$number
    Xvfb "$DISPLAY" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    server=$!
    sleep 1
    kill -0 "$server" 2>/dev/null || { echo "the X server on $DISPLAY did not start" >&2; exit 2; }
}
stop_all() {
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
}
start_game() { # start_game NUMBER: the game on the whole screen, in a window or full screen
    local size=()
    log=$shots/game$1.log
    ((full_screen)) || size=(--size "${screen_width}x${screen_height}")
    "$root/build/release/pawkeep" "${size[@]}" --data-dir "$data" >"$log" 2>&1 &
    game=$!
    for _ in $(seq 120); do
        window=$(xdotool search --name '^Pawkeep$' 2>/dev/null | head -1 || true)
        [[ -z $window ]] || break
        sleep 1
    done
    [[ -n $window ]] || { echo "the game's window never came" >&2; exit 1; }
    xdotool windowmove "$window" 0 0
    sleep 0.5
    measure_window
    hand_at_pointer
}
measure_window() { # the window's place and size on the screen, as the X server has them
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep '^[XYWH]')"
    window_left=$X window_top=$Y window_width=$WIDTH window_height=$HEIGHT
    if ((window_left != 0 || window_top != 0 || window_width != screen_width || window_height != screen_height)); then
        echo "the game's window is ${window_width}x$window_height at $window_left,$window_top on a ${screen_width}x$screen_height screen" >&2
    fi
}
# A window without the focus stops drawing; with no window manager the focus may wander off.
keep_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null || true) == "$window" ]] || xdotool windowfocus "$window" 2>/dev/null || true
}

# --- The hand. It never jumps: it goes from where it is along a curve, 60 points a second, at a
# speed between 300 and 2,000 screen pixels a second, as the screen's own pointer would report it.
hand_x=0
hand_y=0
hand_seed=1
slowest=300
fastest=2000
# path SPEED_LOW SPEED_HIGH X Y [X Y...]: xdotool commands for a curved path from the hand through
# the screen points given, each leg bowed to one side by up to a third of its length.
path() {
    local low=$1 high=$2
    shift 2
    hand_seed=$((hand_seed + 1))
    awk -v seed="$hand_seed" -v x0="$hand_x" -v y0="$hand_y" -v low="$low" -v high="$high" \
        -v w="$screen_width" -v h="$screen_height" -v points="$*" '
        function clamp(v, top) { return v < 0 ? 0 : (v > top - 1 ? top - 1 : v) }
        BEGIN {
            srand(seed); n = split(points, p, " "); tick = 1 / 60; out = ""
            for (i = 1; i + 1 <= n; i += 2) {
                x1 = p[i]; y1 = p[i + 1]; dx = x1 - x0; dy = y1 - y0
                len = sqrt(dx * dx + dy * dy)
                if (len < 1) continue
                bow = (rand() - 0.5) * 0.66
                cx = (x0 + x1) / 2 - dy * bow; cy = (y0 + y1) / 2 + dx * bow
                # Evenly spaced in time, a bowed leg goes at the chord speed in its middle and
                # sqrt(1 + 4 bow^2) times that at its ends: both stay between the two speeds.
                speed = low + rand() * (high / sqrt(1 + 4 * bow * bow) - low)
                steps = int(len / (speed * tick)) + 1
                for (s = 1; s <= steps; s++) {
                    t = s / steps; u = 1 - t
                    x = u * u * x0 + 2 * u * t * cx + t * t * x1
                    y = u * u * y0 + 2 * u * t * cy + t * t * y1
                    out = out sprintf(" mousemove %d %d sleep %.3f", clamp(x, w), clamp(y, h), tick)
                }
                x0 = x1; y0 = y1
            }
            print out
        }'
}
# screen_points X Y [X Y...]: stage points as screen points
screen_points() {
    local out=() i
    for ((i = 1; i <= $#; i += 2)); do
        out+=("$(wx "${!i}")")
        local j=$((i + 1))
        out+=("$(wy "${!j}")")
    done
    echo "${out[*]}"
}
stroke() { # stroke SLOWEST FASTEST X Y [X Y...]: the hand through those stage points, at a speed
    # between the two, in pixels a second
    local slowest=$1 fastest=$2 to moves
    shift 2
    read -ra to <<<"$(screen_points "$@")"
    read -ra moves <<<"$(path "$slowest" "$fastest" "${to[@]}")"
    ((${#moves[@]} == 0)) || xdotool "${moves[@]}"
    hand_x=$(wx "${*: -2:1}")
    hand_y=$(wy "${*: -1}")
}
go() { stroke 600 1800 "$@"; } # go X Y [X Y...]: no button held
tap() { # tap X Y [SECONDS TO WAIT AFTER]: reached by a curve, pressed, wobbled, let go
    local x y dx dy
    keep_focus
    go "$1" "$2"
    x=$(wx "$1")
    y=$(wy "$2")
    # A wobble of at most 4 pixels, in any direction.
    dx=$((RANDOM % 9 - 4))
    dy=$(awk -v dx="$dx" -v r="$RANDOM" 'BEGIN { m = int(sqrt(16 - dx * dx)); print r % (2 * m + 1) - m }')
    xdotool sleep 0.12 mousedown 1 sleep 0.04 mousemove $((x + dx / 2)) $((y + dy / 2)) \
        sleep 0.04 mousemove $((x + dx)) $((y + dy)) sleep 0.03 mouseup 1
    sleep "${3:-0.8}"
}
press_at() { # press_at X Y: the hand goes there and presses
    keep_focus
    go "$1" "$2"
    xdotool sleep 0.1 mousedown 1 sleep 0.3
}
carry() { stroke 400 1200 "$@"; } # carry X Y [X Y...]: pressed, carried more slowly
let_go() { xdotool sleep 0.2 mouseup 1 sleep 0.5; }
drag() { # drag X0 Y0 X1 Y1 [X Y...]: pressed at the first point, carried through the rest, let go
    press_at "$1" "$2"
    shift 2
    carry "$@"
    let_go
}
# scribble X0 Y0 X1 Y1 SECONDS [held|taps]: a blind scribble over that box of the stage, a
# continuous curve through random points, the button held down ("held"), up, or a tap at each
# point ("taps") as a child swatting at whatever is there.
# scribble_avoid X0 Y0 X1 Y1: a box inside the scribble's box where no point of it falls (a corner
# button beside the room); none when empty.
scribble_avoid=()
scribble_point() { # scribble_point X0 Y0 X1 Y1: "x y", a random point of that box, off scribble_avoid
    local x y
    while :; do
        x=$(($1 + RANDOM % ($3 - $1)))
        y=$(($2 + RANDOM % ($4 - $2)))
        ((${#scribble_avoid[@]} == 4 && x >= scribble_avoid[0] && x <= scribble_avoid[2] &&
            y >= scribble_avoid[1] && y <= scribble_avoid[3])) || break
    done
    echo "$x $y"
}
scribble() {
    local x0=$1 y0=$2 x1=$3 y1=$4 seconds=$5 how=${6:-held} points=() end at
    keep_focus
    end=$(awk -v s="$seconds" 'BEGIN { print s * 1.2 + 1 }')
    if [[ $how == taps ]]; then
        local stop=$((SECONDS + ${seconds%.*} + 1))
        while ((SECONDS < stop)); do
            read -ra at <<<"$(scribble_point "$x0" "$y0" "$x1" "$y1")"
            tap "${at[@]}" 0.05
        done
        return
    fi
    # About two points a second at a middling speed fill the time asked for.
    for _ in $(seq $((${seconds%.*} * 3 + 1))); do
        read -ra at <<<"$(scribble_point "$x0" "$y0" "$x1" "$y1")"
        points+=("${at[@]}")
    done
    # The hand comes down on the first of its points, inside the box: a press at the box's corner
    # would land on whatever stands beside it.
    go "${points[0]}" "${points[1]}"
    read -ra points <<<"$(screen_points "${points[@]}")"
    # shellcheck disable=SC2046
    if [[ $how == held ]]; then
        timeout "$end" xdotool mousedown 1 $(path "$slowest" "$fastest" "${points[@]}") mouseup 1 || xdotool mouseup 1
    else
        timeout "$end" xdotool $(path "$slowest" "$fastest" "${points[@]}") || true
    fi
    # A scribble cut short by its time ends where the pointer is.
    hand_at_pointer
}
hand_at_pointer() {
    local X Y
    eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
    hand_x=$X
    hand_y=$Y
}

# --- The eyes.
shot_count=0
shot() { # shot NAME [aside]: the screen as it is, once the game has drawn it; "aside" first takes
    # the hand to the floor at the bottom middle, off the buttons and the pet
    keep_focus
    [[ ${2:-} != aside ]] || go 640 755
    sleep 0.4
    shot_count=$((shot_count + 1))
    last_shot=$shots/$(printf %03d "$shot_count")-$1.png
    import -window root "$last_shot"
}
last_shot=
# glance FILE: a small picture of the whole screen, to tell later whether the screen has changed
glance() { import -window root -resize 64x40! -depth 8 "$1"; }
glance_box() { # glance_box FILE X0 Y0 X1 Y1: a small picture of that box of the stage
    local left top
    left=$(wx "$2")
    top=$(wy "$3")
    import -window root -crop "$(($(wx "$4") - left))x$(($(wy "$5") - top))+$left+$top" +repage \
        miff:- | convert miff:- -resize 32x32! -depth 8 "$1"
}
box_changed_since() { # box_changed_since FILE X0 Y0 X1 Y1: a fifth of that box differs from its glance
    local now=$work/glance-box-now.ppm differing
    glance_box "$now" "$2" "$3" "$4" "$5"
    differing=$(compare -metric AE -fuzz 12% "$1" "$now" null: 2>&1 || true)
    ((${differing%.*} > 204))
}
# changed_since FILE: two fifths of the screen differ from that glance, as when a game's step gives
# way to the next with another tool and view; the pet's moves and a tool in the hand stay below a
# fifth
changed_since() {
    local now=$work/glance-now.ppm differing
    glance "$now"
    differing=$(compare -metric AE -fuzz 12% "$1" "$now" null: 2>&1 || true)
    ((${differing%.*} > 1024))
}
colour() { # colour X Y: the pixel at that stage point, as #RRGGBB
    import -window root -crop "1x1+$(wx "$1")+$(wy "$2")" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
near() { # near COLOUR R G B: within 40 in each channel
    local c=$1
    local r=$((16#${c:1:2})) g=$((16#${c:3:2})) b=$((16#${c:5:2}))
    ((r > $2 - 40 && r < $2 + 40 && g > $3 - 40 && g < $3 + 40 && b > $4 - 40 && b < $4 + 40))
}
# pixels X0 Y0 X1 Y1 [STEP]: "x y r g b" for each screen pixel of that box of the stage, or for one
# in each STEP by STEP stage pixels, with x and y given back in stage coordinates
pixels() {
    local left top width height sample=()
    left=$(wx "$1")
    top=$(wy "$2")
    width=$(($(wx "$3") - left + 1))
    height=$(($(wy "$4") - top + 1))
    local across=$width down=$height
    if ((${5:-0} > 0)); then
        across=$((($3 - $1) / $5 + 1))
        down=$((($4 - $2) / $5 + 1))
        sample=(-sample "${across}x$down!")
    fi
    # A saved screenshot in place of the screen, to try a probe on the pictures of a run.
    if [[ -n ${probe_file:-} ]]; then
        convert "$probe_file" -crop "${width}x${height}+$left+$top" miff:-
    else
        import -window root -crop "${width}x${height}+$left+$top" miff:-
    fi | convert miff:- +repage "${sample[@]}" -depth 8 txt:- |
        awk -F '[,:() ]+' -v x0="$((left - window_left))" -v y0="$((top - window_top))" \
            -v fx="$((width))/$across" -v fy="$height/$down" \
            -v ww="$window_width" -v wh="$window_height" -v w="$stage_width" -v h="$stage_height" '
            BEGIN { split(fx, a, "/"); split(fy, b, "/"); fx = a[1] / a[2]; fy = b[1] / b[2] }
            NR > 1 { printf "%d %d %s %s %s\n", (x0 + ($1 + 0.5) * fx) * w / ww, (y0 + ($2 + 0.5) * fy) * h / wh, $3, $4, $5 }'
}
# colour_share X0 Y0 X1 Y1 R G B: the hundredths of that box of the stage near that colour
colour_share() {
    pixels "$1" "$2" "$3" "$4" | awk -v r="$5" -v g="$6" -v b="$7" '
        function near(a, c) { return a > c - 40 && a < c + 40 }
        { n++; if (near($3, r) && near($4, g) && near($5, b)) k++ }
        END { print n ? int(100 * k / n) : 0 }'
}
# looks X Y R G B: the stage point there is near that colour. A point of the stage falls between
# screen pixels at most sizes, and a single pixel may be an edge's blend, so it looks at a little
# square around the point: the pixel at its middle or half of the square must be near.
probe_half=3
looks() {
    pixels $(($1 - probe_half)) $(($2 - probe_half)) $(($1 + probe_half)) $(($2 + probe_half)) |
        awk -v x="$1" -v y="$2" -v r="$3" -v g="$4" -v b="$5" '
            function near(a, c) { return a > c - 40 && a < c + 40 }
            { n++; hit = near($3, r) && near($4, g) && near($5, b); k += hit
              d = ($1 - x) ^ 2 + ($2 - y) ^ 2; if (n == 1 || d < best) { best = d; middle = hit } }
            END { exit !(n > 0 && (middle || 2 * k >= n)) }'
}
# find_colour X0 Y0 X1 Y1 R G B [LEAST]: "x y", the middle on the stage of what is near that colour in
# that box, when at least LEAST hundredths of the box are (1 by default); nothing otherwise. It
# looks at one point in every 4 by 4 of the stage.
find_colour() {
    pixels "$1" "$2" "$3" "$4" 4 | awk -v r="$5" -v g="$6" -v b="$7" -v least="${8:-1}" '
        function near(a, c) { return a > c - 40 && a < c + 40 }
        { n++; if (near($3, r) && near($4, g) && near($5, b)) { k++; sx += $1; sy += $2 } }
        END { if (k > 0 && 100 * k >= least * n) printf "%d %d\n", sx / k, sy / k }'
}
now() { echo "${EPOCHREALTIME/,/.}"; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
