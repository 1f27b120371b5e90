#!/usr/bin/env bash
# Plays the game in a real window as a new player would, with the mouse alone: the first-start
# questions, a pet in the photo game and in each salon, a level of the hotel, an item unlocked by a
# rewarded advertisement, a saved picture, a change of language and the way out. Then it starts the
# game again and checks that all of that was kept.
#   scripts/play_through.sh [SHOTS_FOLDER]   screenshots go there (default: play-shots/)
# It installs Xvfb, xdotool and ImageMagick where they are missing, and needs no save dialog
# program (zenity, kdialog): it starts its own X server on a free display, builds through ./play,
# and exits non-zero when a check fails.
# Look at the screenshots afterwards.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
shots=$(readlink -f "${1:-play-shots}")
work=$(mktemp -d)
data=$work/data
pictures=$work/pictures
mkdir -p "$shots" "$pictures" "$work/config"
rm -f "$shots"/*.png

# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
install_missing "${play_packages[@]}"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

display=90
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display
# The saved picture goes to the Pictures folder of a home of our own.
export XDG_CONFIG_HOME=$work/config
echo "XDG_PICTURES_DIR=\"$pictures\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"

server=
game=
cleanup() {
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$DISPLAY" -screen 0 1280x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
sleep 1

failures=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then echo "kept: $what"; else echo "LOST: $what" >&2; failures=$((failures + 1)); fi
}

# --- The mouse and the eyes. Coordinates are the stage's: the window fills the screen.
window=
shot_count=0
log=
resumes=0
start_game() {
    log=$work/game$1.log
    "$root/play" --size 1280x768 --data-dir "$data" >"$log" 2>&1 &
    game=$!
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Pawkeep$' 2>/dev/null | head -1 || true)
        [[ -z $window ]] || break
        sleep 1
    done
    [[ -n $window ]] || { echo "the game's window never came" >&2; exit 1; }
    xdotool windowmove "$window" 0 0
    resumes=0
}
# A window without the focus stops drawing; with no window manager the focus may wander off.
keep_focus() {
    [[ $(xdotool getwindowfocus 2>/dev/null || true) == "$window" ]] || xdotool windowfocus "$window" 2>/dev/null || true
}
# The game shows its resume panel when it has lost the focus: the player taps OK.
resume_if_paused() {
    local now
    now=$(grep -c displayResumeUI "$log" || true)
    if ((now > resumes)); then
        resumes=$now
        sleep 0.5
        tap 640 330 1
    fi
}
move() { xdotool mousemove --window "$window" "$1" "$2"; }
tap() { # tap X Y [SECONDS TO WAIT AFTER]
    keep_focus
    move "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep "${3:-0.8}"
}
drag() { # drag X0 Y0 X1 Y1: pressed, carried and let go
    local step
    move "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    for step in $(seq 12); do
        move $(($1 + ($3 - $1) * step / 12)) $(($2 + ($4 - $2) * step / 12))
        sleep 0.04
    done
    xdotool mouseup 1
    sleep 0.6
}
sweep() { # sweep X0 Y0 X1 Y1: the finger held down over a box, row by row
    local x y
    move "$1" "$2"
    xdotool mousedown 1
    for y in $(seq "$2" 35 "$4"); do
        for x in $(seq "$1" 35 "$3"); do
            move "$x" "$y"
            sleep 0.025
        done
    done
    xdotool mouseup 1
}
shot() { # shot NAME [here]: the screen as it is, once the game has drawn it; the pointer is moved
    # off to the corner unless "here", for what shows only under it
    keep_focus
    [[ ${2:-} == here ]] || move 1279 767
    sleep 0.4
    shot_count=$((shot_count + 1))
    import -window root "$shots/$(printf %02d "$shot_count")-$1.png"
}
colour() { # colour X Y: the pixel there, as #RRGGBB
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
near() { # near COLOUR R G B: within 40 in each channel
    local c=$1
    local r=$((16#${c:1:2})) g=$((16#${c:3:2})) b=$((16#${c:5:2}))
    ((r > $2 - 40 && r < $2 + 40 && g > $3 - 40 && g < $3 + 40 && b > $4 - 40 && b < $4 + 40))
}
# The sample advertisements: the yellow "SAMPLE AD" label, closed by the orange button once it shows.
close_sample_ad() {
    local _
    near "$(colour 60 55)" 255 216 77 || return 0
    for _ in $(seq 20); do
        near "$(colour 1198 60)" 255 138 92 && break
        sleep 0.5
    done
    tap 1198 72 2
}
# The publisher's own interstitial: a pink frame with its close button on its top edge, left of
# the corner buttons.
close_house_ad() {
    near "$(colour 948 35)" 255 138 92 && tap 948 74 2
    return 0
}
# The rating prompts, with their "SAMPLE" label: the stars with a close button, or the dialog
# with "Not now".
close_rating() {
    near "$(colour 240 103)" 255 216 77 || return 0
    if near "$(colour 540 590)" 91 184 240; then tap 640 570 2; else tap 1085 125 2; fi
}
clear_the_way() {
    resume_if_paused
    close_sample_ad
    close_house_ad
    close_rating
}

# The screens, each known by two of its colours.
on_start_page() { # the start page: its green Play button and the blue badge at the bottom right
    near "$(colour 480 690)" 47 168 109 && near "$(colour 1195 690)" 119 196 243
}
on_menu() { # the games' menu: the salons' pink card and the hotel's purple one
    near "$(colour 125 440)" 255 111 145 && near "$(colour 680 440)" 155 127 230
}
on_hotel() { # the hotel: its green bin and the lamp's yellow shade
    near "$(colour 875 230)" 30 127 80 && near "$(colour 1230 395)" 255 216 77
}
wait_for() { # wait_for SECONDS CHECK...: true once CHECK holds, with the way kept clear meanwhile
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        if ((SECONDS >= end)); then
            shot "not-$1"
            echo "waited in vain: $*" >&2
            return 1
        fi
        clear_the_way
        sleep 0.5
    done
}
to_menu() { # from a game back to the menu by its home button, past advertisements on the way
    local _
    for _ in $(seq 8); do
        clear_the_way
        on_menu && return 0
        # A home tap that lands while the menu is still coming in leads on to the start page.
        if on_start_page; then tap 640 670 4; else tap 72 66 4; fi
    done
    shot not-on_menu
    echo "the menu never came" >&2
    return 1
}

# --- The hotel: what a pen's bubble asks for, read from a screenshot.
# The top row's pens stand 92 apart from 466; a bubble's middle is 33 right of its pen's (17 in the
# last column) and at 338. The art's fills come out exact, so the middle of the bubble is counted
# by colour: the fish's blue, the bone's biscuit and its line, the heart's pink, and the five
# owners' skins. The first owner's skin is close to the bone, but not within 4 of it.
pen_x() { echo $((466 + ($1 - 1) * 92)); }
need() { # need FILE COLUMN: fish, bone, owner, heart or none, for the pen of the top row there
    local x
    x=$(($(pen_x "$2") + ($2 < 5 ? 33 : 17)))
    convert "$1" -crop "40x36+$((x - 20))+320" -depth 8 txt:- |
        sed -nE 's/.*: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
        awk 'function is(r, g, b) { return ($1 - r) ^ 2 <= 16 && ($2 - g) ^ 2 <= 16 && ($3 - b) ^ 2 <= 16 }
             { if ($3 > 200 && $3 > $1 + 100) n["fish"]++
               else if (is(246, 217, 176) || is(217, 168, 100)) n["bone"]++
               else if (is(255, 111, 145)) n["heart"]++
               else if (is(249, 210, 180) || is(244, 201, 168) || is(201, 142, 100) ||
                        is(249, 220, 196) || is(231, 180, 141)) n["owner"]++ }
             END { best = "none"; most = 80
                   for (k in n) if (n[k] > most) { best = k; most = n[k] }
                   print best }'
}
# The won level's panel: the middles of its two gold stars, over the top row's first and last pens.
level_won() {
    near "$(colour 450 340)" 255 216 77 && near "$(colour 830 340)" 255 216 77
}
feed() { # feed COLUMN WANT: the food taken from the counter to the pen in the top row there
    case $2 in
    bone) tap 625 190 0.2 ;;
    fish) tap 688 190 0.2 ;;
    *) return 0 ;;
    esac
    echo "hotel: the pet in pen $1 asks for $2"
    tap "$(pen_x "$1")" 405 2.2
}
pen_holds_pet() { # pen_holds_pet COLUMN: the pen of the top row there shows a pet, not its floor
    ! near "$(colour "$(pen_x "$1")" 380)" 191 237 228
}
take_in() { # take_in COLUMN: the pet at the door carried to the empty pen there
    local _
    for _ in $(seq 12); do
        pen_holds_pet "$1" && return 0
        tap 205 200 0.3 # the owner at the door
        tap "$(pen_x "$1")" 405 3
    done
    pen_holds_pet "$1"
}
# Feeds each pet of the top row what it asks for; true when one of them asks for its owner.
serve_pets() {
    local col want owner=1
    for col in 1 2 3 4 5; do
        import -window root "$work/hotel.png"
        want=$(need "$work/hotel.png" "$col")
        [[ $want != owner ]] || owner=0
        feed "$col" "$want"
    done
    return $owner
}
# The first level: two pets taken in at the door, fed what they ask for until the day is over, and
# handed back to their owners. True when the won level's panel shows.
play_hotel_level() {
    local col want end carried=0
    wait_for 20 on_hotel || return 1
    # The owners come in at the door one after the other. A tap on a pen that holds a pet picks
    # it up, so each pet goes to an empty pen.
    take_in 1 && take_in 3 || return 1
    # The day lasts 50 seconds; once it is over each pet, when fed, asks for its owner, whose face
    # shows in its bubble.
    end=$((SECONDS + 80))
    until serve_pets; do
        ((SECONDS < end)) || return 1
        sleep 0.3
    done
    # The owners come back one at a time. Food still in the sitter's hands goes in the bin, so
    # that she has a hand for each pet; she carries a pet once it asks for its owner, and hands it
    # over at the door.
    tap 875 215 3
    end=$((SECONDS + 90))
    while ((SECONDS < end)); do
        level_won && return 0
        import -window root "$work/hotel.png"
        for col in 1 2 3 4 5; do
            want=$(need "$work/hotel.png" "$col")
            if [[ $want == owner ]]; then
                echo "hotel: the pet in pen $col asks for its owner"
                tap "$(pen_x "$col")" 405 0.3
                carried=$((carried + 1))
            else
                feed "$col" "$want"
            fi
        done
        # An owner may still be on the way in when the sitter reaches the door with the pet.
        ((carried == 0)) || tap 205 200 3
        sleep 0.3
    done
    level_won
}

# Leaving: the back key, and Yes. The game must end within half a minute.
leave() {
    local _
    clear_the_way
    xdotool key --window "$window" Escape
    sleep 1.5
    shot "$1"
    tap 445 310 3
    for _ in $(seq 30); do
        kill -0 "$game" 2>/dev/null || break
        sleep 1
    done
    if kill -0 "$game" 2>/dev/null; then
        echo "the game did not end when asked to" >&2
        exit 1
    fi
    game=
}

# ======================================================================= the first start
start_game 1
sleep 8
shot age-gate
tap 423 398 # 5: a child
tap 878 592 1.5
shot child
tap 640 628 # Play
sleep 15
clear_the_way
shot start-page

# The language: the chooser opens under the pointer.
move 175 728
sleep 0.3
move 170 725
sleep 1
shot languages here
for y in 700 650 600 550 500 450 430; do move 140 "$y" && sleep 0.05; done
tap 140 430 1.5
shot deutsch

# The photo game: the first pet, its room cleaned by hand, the rest by Skip.
tap 640 670 3 # Play
wait_for 20 on_menu
tap 360 440 2
shot pets
tap 220 255 4
clear_the_way
shot photo-room
tap 425 500 0.5
for spot in "800 330" "330 590" "90 645" "960 560" "520 720" "800 700"; do
    read -r x y <<<"$spot"
    for _ in 1 2 3; do
        for d in "20 0" "14 14" "0 20" "-14 14" "-20 0" "-14 -14" "0 -20" "14 -14"; do
            read -r dx dy <<<"$d"
            move $((x + dx)) $((y + dy))
            sleep 0.04
        done
    done
done
sleep 1
shot photo-room-clean
for _ in 1 2 3 4; do
    tap 1208 190 3 # Skip
    clear_the_way
done
shot dressing

# An item unlocked by a rewarded advertisement: the second hat, and then worn.
tap 1190 280 2
shot hats
tap 1050 210 9
shot reward
tap 640 678 2.5
tap 1050 210 1.5
shot unlocked-hat
tap 990 698 4 # Show
clear_the_way
shot show
tap 1125 568 3 # Save
shot save-note
# The game's note of where the picture went holds the game until its OK is clicked.
tap 640 318 1
shot saved
to_menu

# A salon: its first pet, the flies swatted and every grooming screen swept.
groom() {
    local _ x y
    for _ in 1 2 3 4 5; do
        for y in $(seq 140 70 460); do
            for x in $(seq 300 70 1000); do tap "$x" "$y" 0.05; done
        done
        near "$(colour 1180 690)" 47 168 109 && break
    done
    shot "$1-flies"
    # Next (or Show, on the dress-up screen) when it is there, else the tool over the pet, until
    # the show's gold star of rating.
    for _ in $(seq 30); do
        clear_the_way
        near "$(colour 1175 180)" 245 179 37 && near "$(colour 1240 180)" 245 179 37 && break
        if near "$(colour 1180 690)" 47 168 109; then
            tap 1126 690 3
        else
            sweep 420 150 860 640
            sleep 0.5
        fi
    done
    shot "$1-show"
}
to_menu
tap 360 440 2
tap 1060 255 5 # the first pet of the second salon
clear_the_way
groom salon2
to_menu
tap 360 440 2
tap 1060 640 5 # the first pet of the third salon, in the bottom row
clear_the_way
groom salon3
to_menu

# A level of the hotel.
tap 915 440 2
shot hotel
play_hotel_level || echo "the hotel's first level was not won" >&2
shot hotel-won
tap 490 560 3 # Next level
to_menu

leave "leave"

# ======================================================================= the second start
start_game 2
wait_for 30 on_start_page
shot again-start-page
tap 640 670 4
wait_for 20 on_menu
tap 915 440 2
wait_for 20 on_hotel
shot again-hotel
to_menu
leave "again-leave"

stores=$data/stores
check "the language" grep -q '"loc": "DE"' "$stores/localization.json"
check "the hotel level" grep -q '"lv": 2' "$stores/dunholm.json"
check "the unlocked hats" grep -q '"recipe1item1": 1' "$stores/pawkeep.json"
check "the saved picture" test -s "$pictures/traceImg.jpg"
echo "$shot_count screenshots in $shots"
((failures == 0))
