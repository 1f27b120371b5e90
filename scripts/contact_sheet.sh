#!/usr/bin/env bash
# Plays the game through the driver to every screen, shoots each, and lays the shots on contact
# sheets in docs/look/, the house look first, a label under each picture.
#   scripts/contact_sheet.sh [BUILD_FOLDER]      build/release by default
# Needs pawkeep-drive and pawkeep-view built, jq, and ImageMagick's montage. A screen that can't be
# reached is named on standard error and left off; the sheets are made all the same. With
# CONTACT_SHOTS=FOLDER the full-size shots are kept there too.
set -euo pipefail
root=$(readlink -f "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..")
build=$(readlink -f "${1:-$root/build/release}")
driver=$build/pawkeep-drive
viewer=$build/pawkeep-view
out=$root/docs/look
work=$(mktemp -d)
[[ ${BASH_SOURCE[0]} != "$0" ]] || trap 'rm -rf "$work"' EXIT

readonly thumb=320x192 # a shot's size on a sheet
readonly per_sheet=24
readonly patience_ms=20000
readonly settle_ms=1500

# ---- the driver, over two pipes --------------------------------------------------------------

driver_pid=
start_game() { # DATA_FOLDER [OPTION...]
    local data=$1
    shift
    mkfifo "$work/in" "$work/out"
    "$driver" --data-dir "$data" --seed 7 "$@" <"$work/in" >"$work/out" 2>>"$work/trace" &
    driver_pid=$!
    exec 3>"$work/in" 4<"$work/out"
    rm -f "$work/in" "$work/out"
}

quit_game() {
    exec 3>&-
    wait "$driver_pid" || echo "contact_sheet: the game ended badly (see its trace)" >&2
    exec 4<&-
}

say() {
    echo "$*" >&3
    IFS= read -r answer <&4 || {
        echo "contact_sheet: the driver stopped at '$*'" >&2
        exit 1
    }
    [[ $answer != error* ]] || {
        echo "contact_sheet: '$*' gave $answer" >&2
        return 1
    }
}

# The stage as JSON, in $tree.
look() {
    say tree
    tree=$answer
}

# The stage box [x, y, w, h] of the first shown object along a dotted path of names, each one
# somewhere below the last; nothing when there is none.
box_of() {
    look
    jq -c --arg path "$1" '
      def shown: select(.visible != false) | ., (.children[]? | shown);
      def shown($n): shown | select(.name? == $n);
      reduce ($path | split("."))[] as $n ([.]; [.[0] | first(shown($n))?])
      | .[0].bounds // empty | select(.[2] > 0 and .[3] > 0)' <<<"$tree"
}

on_screen() { [[ -n $(box_of "$1") ]]; }

centre_of() { jq -r '"\((.[0] + .[2] / 2) | floor) \((.[1] + .[3] / 2) | floor)"' <<<"$1"; }

tap_box() { # BOX
    local x y
    read -r x y <<<"$(centre_of "$1")"
    say tap "$x" "$y"
}

tap() { # PATH
    local box
    box=$(box_of "$1")
    [[ -n $box ]] || {
        echo "contact_sheet: no $1 on the screen" >&2
        return 1
    }
    tap_box "$box"
}

# Waits, a quarter second at a time, until the test holds, running the step (if any) before each look.
wait_until() { # WHAT MS STEP TEST...
    local what=$1 left=$2 step=$3
    shift 3
    until "$@"; do
        [[ -z $step ]] || $step
        ((left > 0)) || {
            echo "contact_sheet: $what never came" >&2
            return 1
        }
        say wait 250
        left=$((left - 250))
    done
}

# Waits until the object is shown.
await() { # PATH [MS]
    wait_until "$1" "${2:-$patience_ms}" "" on_screen "$1"
}

root_label() {
    look
    jq -r 'first(.. | objects | select(.name? == "root")) | .label' <<<"$tree"
}

on_screen_labelled() { # LABEL
    [[ $(root_label) == "$1" ]]
}

await_screen() { # LABEL
    wait_until "the screen $1" "$patience_ms" close_standin on_screen_labelled "$1"
    # Buttons pop in, and take no taps just after an advertisement.
    say wait "$settle_ms"
}

# A sample advertisement or prompt in front: waits until it may be closed, and closes it.
close_standin() {
    if on_screen standin; then
        await standin.close 8000 && tap standin.close && say wait 600
    fi
    return 0
}

# Presses at the first point and moves the held pointer over the box in rows, until the object
# named last is shown or the strokes run out.
sweep_until() { # BOX DONE_PATH
    local x y right bottom row=0 dir=1 strokes=0
    read -r x y right bottom < <(jq -r '"\(.[0] + 30 | floor) \(.[1] + 30 | floor) \(.[0] + .[2] - 30 | floor) \(.[1] + .[3] - 30 | floor)"' <<<"$1")
    local left=$x top=$y
    say move "$x" "$y"
    say press "$x" "$y"
    while ((strokes < 1500)); do
        x=$((x + dir * 24))
        if ((x > right || x < left)); then
            dir=$((-dir))
            x=$((x < left ? left : right))
            row=$((row + 1))
            y=$((y + 56 > bottom ? top + (row * 23) % 56 : y + 56))
        fi
        say move "$x" "$y"
        say frames 1
        strokes=$((strokes + 1))
        if ((strokes % 40 == 0)) && on_screen "$2"; then
            break
        fi
    done
    say release "$x" "$y"
    say frames 1
}

# ---- shots -----------------------------------------------------------------------------------

shots=0
snap() { # LABEL
    shots=$((shots + 1))
    local file
    file=$(printf '%s/shot%03d.png' "$work" "$shots")
    say shot "$file"
    printf '%s\t%s\n' "$file" "$1" >>"$work/list"
}

# A screen that the game shows too briefly to catch, drawn by the viewer as on the stage.
draw() { # LABEL SYMBOL [VIEWER OPTION...]
    shots=$((shots + 1))
    local file
    file=$(printf '%s/shot%03d.png' "$work" "$shots")
    "$viewer" "${@:2}" --stage --sheet "$file" >/dev/null
    printf '%s\t%s\n' "$file" "$1" >>"$work/list"
}

# ---- the ways through the game ---------------------------------------------------------------

answer_age() { # DIGITS
    local i
    await agebtns9_age.b1
    for ((i = 0; i < ${#1}; i++)); do
        tap "agebtns9_age.b${1:i:1}"
        say wait 200
    done
}

first_start() {
    start_game "$work/child"
    await agebtns9_age.b1
    snap "age gate"
    answer_age 5
    snap "age gate, 5 entered"
    tap btn_ok
    await btn_play
    say wait 800
    snap "consent: child"
    tap btn_play
    await_screen startpage
    say wait 1500
    snap "start page"
    tap play_mc
    await standin 10000
    say wait 1200
    snap "sample interstitial"
    close_standin
    await_screen mainlevelpage
    say wait 1500
    snap "main menu"
    tap level_mc1
    await_screen levelpage
    say wait 1200
    snap "level picker"
    quit_game
}

grown_up_start() {
    start_game "$work/adult"
    answer_age 30
    tap btn_ok
    await prtask_task.b0
    say wait 500
    snap "parental gate"
    look
    local sum answer button
    sum=$(jq -r 'first(.. | objects | select(.name? == "txt_task")) | .text' <<<"$tree")
    answer=$(($(sed 's/ *= *$//; s/ x / * /' <<<"$sum")))
    button=$(jq -r --arg a "$answer" 'first(.. | objects
        | select((.name? // "") | test("^b[0-9]$")) | select(any(.children[]?; .text == $a))) | .name' <<<"$tree")
    tap "prtask_task.$button"
    await btn_yes
    say wait 500
    snap "consent: ads choice"
    tap btn_yes
    await_screen startpage
    snap "start page, a grown-up's corner"
    # The star in the corner asks the grown-up again.
    tap privacyTxtMc.menu.btnCns
    say wait 1500
    snap "consent asked again"
    quit_game
}

# From the child's data: back to the start page, with its choosers and prompts.
start_page_extras() {
    start_game "$work/played"
    say wait 400
    snap "loading"
    await_screen startpage
    tap languages.chooser.flag
    say wait 900
    snap "language chooser"
    tap languages.en_uk
    say wait 600
    say key back
    say wait 900
    snap "leave dialog"
    tap leaveui_no
    say wait 600
    say deactivate
    say wait 500
    say activate
    say wait 900
    snap "resume dialog"
    tap leaveui_yes || true
    say wait 600
    # A second visit to the start page offers the rating.
    tap play_mc && await_screen mainlevelpage && tap home_btn && await_screen startpage
    say wait 900
    if on_screen standin; then
        snap "rating prompt"
        close_standin
    elif on_screen rateus_btn; then
        tap rateus_btn
        say wait 900
        snap "rating prompt"
        close_standin
    fi
    quit_game
}

to_menu() {
    await_screen startpage
    say wait 600
    tap play_mc
    await_screen mainlevelpage
    say wait 800
}

open_tile() { # TILE
    tap level_mc1
    await_screen levelpage
    say wait 600
    local strokes=0
    while ! on_screen "slectmc.stepMC.p$1" || (($(box_of "slectmc.stepMC.p$1" | jq '.[1] + .[3] / 2 | floor') > 600)); do
        ((strokes < 8)) || return 1
        say press 640 600
        for y in 580 560 540 520 500 480 460; do say move 640 $y; say frames 1; done
        say release 640 450
        say wait 1000
        strokes=$((strokes + 1))
    done
    tap "slectmc.stepMC.p$1"
    await_screen gamepage
}

photo_game() {
    start_game "$work/photo"
    to_menu
    open_tile 1
    await skipBtn.skip
    say wait 2500
    snap "photo: cleaning"
    local scene
    for scene in "bath" "feeding"; do
        tap skipBtn.skip
        say wait 2500
        snap "photo: $scene"
    done
    tap skipBtn.skip
    await List
    say wait 1500
    snap "photo: wardrobe"
    tap panel.panel.c1
    say wait 1200
    tap panel1.panel1.c1
    say wait 900
    snap "photo: wardrobe, hats"
    # A locked hat: a sample rewarded advertisement unlocks it.
    tap panel1.panel1.c2
    await standin
    say wait 1500
    snap "rewarded ad"
    await standin.collect 10000
    snap "rewarded ad: earned"
    tap standin.collect
    say wait 1500
    snap "photo: hat unlocked"
    tap showBtn
    await houseInterstitial.close
    say wait 1000
    snap "house interstitial"
    tap houseInterstitial.close
    say wait 2500
    snap "photo: final show"
    quit_game
    draw "photo: pet chooser" TT242_232
}

# Taps the flies until the way on shows.
swat_flies() {
    local rounds=0 fly
    tap beat
    say wait 300
    look
    until on_screen btnNext || ((rounds++ > 60)); do
        for fly in $(jq -r 'def shown: select(.visible != false) | ., (.children[]? | shown);
            shown | select(.symbol? == "HouseFly") | .name' <<<"$tree"); do
            tap "$fly" || true
            say frames 3
        done
        look
    done
}

# Grooms with the held pointer over the pet, its head or its paw, until the way on shows.
groom() {
    local area
    area=$(box_of petHead || box_of petPaw || true)
    [[ -n $area ]] || area=$(box_of petPaw)
    [[ -n $area ]] || area=$(box_of pet)
    area=$(jq -c '[([.[0], 0] | max), ([.[1], 0] | max)] as [$x, $y]
        | [$x, $y, ([.[0] + .[2], 1280] | min) - $x, ([.[1] + .[3], 768] | min) - $y]' <<<"$area")
    sweep_until "$area" btnNext
}

# A salon of that picker tile, from the flies to the final show, with the names of its screens.
salon_game() { # NAME TILE SCREEN...
    start_game "$work/salon$2"
    to_menu
    open_tile "$2"
    await btnExit
    local -a screens=("${@:3}")
    local step=0 screen
    until on_screen btnShow || ((step >= ${#screens[@]})); do
        screen=${screens[step]}
        step=$((step + 1))
        say wait 2500
        snap "$1: $screen"
        look
        if [[ -n $(jq -r 'first(.. | objects | select(.symbol? == "HouseFly"))' <<<"$tree") ]]; then
            swat_flies
        else
            groom
        fi
        await btnNext 3000 || break
        say wait 800
        snap "$1: $screen, done"
        tap btnNext
        say wait 1200
    done
    await btnShow
    say wait 1500
    snap "$1: dress-up"
    tap btnShow
    if await houseInterstitial.close 6000; then
        tap houseInterstitial.close
    fi
    say wait 2500
    snap "$1: final show"
    quit_game
}

# The publisher's list of games, and in its place without a network, the dialog that says so.
more_games() { # LABEL [OPTION...]
    start_game "$work/played" "${@:2}"
    to_menu
    open_tile 1
    local scene
    for scene in 1 2; do
        await skipBtn.skip
        tap skipBtn.skip
        say wait 1000
    done
    await btnMore
    say wait 1000
    tap btnMore
    say wait 2500
    snap "$1"
    quit_game
}

# Takes owners' pets in at the door, a pen each, and lets the day run out.
hotel_game() {
    start_game "$work/hotel"
    to_menu
    tap level_mc2
    await_screen page4
    snap "hotel: countdown"
    say wait 3500
    snap "hotel: level 1"
    local pen
    for pen in 13 14 15 16; do
        tap tip4
        tap "tip$pen"
        say wait 6000
    done
    snap "hotel: a busy day"
    tap pase
    say wait 1000
    snap "hotel: pause"
    # Play on with the pause panel's own button, the one in the middle of the stage.
    look
    local resume
    resume=$(jq -r 'def shown: select(.visible != false) | ., (.children[]? | shown);
        [shown | select(.label? == "up" and .bounds[0] > 400 and .bounds[0] < 800
            and .bounds[1] > 250 and .bounds[1] < 550)] | first | .bounds // empty' <<<"$tree")
    [[ -z $resume ]] || tap_box "$resume"
    say wait 60000
    snap "hotel: game over"
    quit_game
}

# ---- the sheets ------------------------------------------------------------------------------

lay_sheets() {
    local look="$work/look.png"
    "$viewer" ReferenceScene --stage --sheet "$look" >/dev/null
    mkdir -p "$out"
    rm -f "$out"/sheet*.png
    local -a args=()
    local n=0 sheet=0 file label
    flush() {
        ((${#args[@]} > 0)) || return 0
        sheet=$((sheet + 1))
        montage -font Comfortaa-Bold -pointsize 14 -background '#FFFAF0' -fill '#5B3A29' \
            -geometry "$thumb+6+6" -tile 4x -depth 8 \
            -label "the house look" "$look" "${args[@]}" "PNG8:$out/sheet$sheet.png"
        args=()
    }
    while IFS=$'\t' read -r file label; do
        args+=(-label "$label" "$file")
        n=$((n + 1))
        ((n % per_sheet != 0)) || flush
    done <"$work/list"
    flush
    echo "contact_sheet: $n shots on $sheet sheets in $out"
    if [[ -n ${CONTACT_SHOTS:-} ]]; then
        mkdir -p "$CONTACT_SHOTS"
        cp "$work"/shot*.png "$work/list" "$CONTACT_SHOTS"
    fi
}

# Sourced, it only defines its ways (for trying one of them by hand).
[[ ${BASH_SOURCE[0]} == "$0" ]] || return 0
: >"$work/list"
first_start
cp -r "$work/child" "$work/played"
for copy in photo salon5 salon15 hotel; do cp -r "$work/child" "$work/$copy"; done
grown_up_start || true
start_page_extras || true
photo_game || true
salon_game "salon 2" 5 flies sponge shower towel dryer brush teeth nails "nails 2" petting || true
salon_game "salon 3" 15 flies sponge shower towel dryer brush teeth nails "nails 2" "nails 3" "nails 4" \
    petting || true
hotel_game || true
more_games "more games" || true
more_games "no network" --offline || true
lay_sheets
