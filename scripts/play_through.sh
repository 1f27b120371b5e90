#!/usr/bin/env bash
# Plays the game in a real window as a child would, with the mouse alone: the first-start
# questions, three pets of the photo game and of each salon, every step of each, a level of the
# hotel, an item unlocked by a rewarded advertisement, a saved picture, a change of language and the
# way out. Then it starts the game again and checks that all of that was kept.
#   scripts/play_through.sh [--screen WxH | --full WxH] [--display N] [SHOTS_FOLDER]
# --screen plays a window of that size on a screen of that size (1280x768 by default), --full the
# game full screen on a screen of that size. Screenshots go to SHOTS_FOLDER (default: play-shots/),
# with steps.tsv: the seconds each step took to finish by blind scribbling, a line a step.
# The hand moves in curves at 300 to 2,000 pixels a second, its taps wobble by up to 4 pixels, and
# the grooming steps and care scenes are played by a blind scribble over the pet or the room (see
# scripts/play_hand.sh and scripts/play_game.sh). A step not finished within 40 seconds is played
# on until it is (the salons) or left by Skip (the photo game) and marked "over".
# It installs Xvfb, xdotool and ImageMagick where they are missing, and needs no save dialog
# program (zenity, kdialog): it starts its own X server (on a free display unless --display),
# builds through ./play, and exits non-zero when a check fails. Look at the screenshots afterwards.
set -Eeuo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/..
screen=1280x768
mode=window
display_number=
while (($# > 0)); do
    case $1 in
    --screen) screen=$2 mode=window && shift 2 ;;
    --full) screen=$2 mode=full && shift 2 ;;
    --display) display_number=$2 && shift 2 ;;
    *) break ;;
    esac
done
shots=$(readlink -f "${1:-play-shots}")
work=$(mktemp -d)
data=$work/data
pictures=$work/pictures
size=$screen$([[ $mode == full ]] && echo " full screen" || echo " window")
figures=$shots/steps.tsv
mkdir -p "$shots" "$pictures" "$work/config"
findings=$shots/findings.tsv
rm -f "$shots"/*.png "$figures" "$findings"

# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
install_missing "${play_packages[@]}"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
# Built once, before the X server starts, so that runs at several sizes side by side build in
# turn and none of them times a build.
mkdir -p "$root/build"
flock "$root/build/.play-through.lock" "$root/play" --build-only

# shellcheck source=scripts/play_hand.sh
source "$root/scripts/play_hand.sh"
# shellcheck source=scripts/play_game.sh
source "$root/scripts/play_game.sh"

# The saved picture goes to the Pictures folder of a home of our own.
export XDG_CONFIG_HOME=$work/config
echo "XDG_PICTURES_DIR=\"$pictures\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
cleanup() {
    stop_all
    rm -rf "$work"
}
trap cleanup EXIT
# A run that stops early says where, with the screen as it was.
trap 'echo "stopped at line $LINENO: $BASH_COMMAND" >&2; shot stopped-here' ERR
start_server "$display_number" "$screen" "$([[ $mode == full ]] && echo full)"

failures=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then echo "kept: $what"; else echo "LOST: $what" >&2; failures=$((failures + 1)); fi
}
run_start=$SECONDS

# ======================================================================= the first start
start_game 1
# The first start's panels are laid out by the window's shape, not stretched with the stage, so
# their buttons are found by their colours: the keypad's blue keys, whose middle is the 5, and the
# green OK; then the green Play.
wait_for 60 on_age_gate
shot age-gate
tap_colour "${keypad_box[@]}" "${keypad_blue[@]}" # 5: a child
tap_colour "${ok_box[@]}" 47 168 109 1.5
wait_for 10 on_child_panel
shot child
tap_colour "${ok_box[@]}" 47 168 109 # Play
wait_for 60 on_start_page
clear_the_way
shot start-page

# The language: the chooser opens under the pointer.
go 175 728
sleep 0.3
go 170 725
sleep 1
shot languages
go 140 650 140 500 140 430
tap 140 430 1.5
shot deutsch

# The photo game: three pets, each with its three care scenes; the first pet's dressing unlocks a
# hat by a rewarded advertisement, wears it, and saves the picture.
tap 640 670 3 # Play
wait_for 20 on_menu
shot menu
for pet in 1 2 3; do
    tap 360 440 2
    if open_card $((pet - 1)) && care "$pet"; then
        dress_photo "$pet" || true
    fi
    to_menu
done

# The salons: three pets each, every grooming step.
for pet in 1 2 3; do
    tap 360 440 2
    # The second salon's pets follow the photo game's four.
    if open_card $((3 + pet)); then groom 2 "$pet" || true; fi
    to_menu
done
for pet in 1 2 3; do
    tap 360 440 2
    # And the third salon's the second's ten.
    if open_card $((13 + pet)); then groom 3 "$pet" || true; fi
    to_menu
done

# A level of the hotel.
tap 915 440 2
shot hotel
play_hotel_level || finding hotel 1-2 level "the first level was not won"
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
echo "$shot_count screenshots in $shots, the steps' seconds in $figures"
echo "the run took $((SECONDS - run_start)) s"
((failures == 0))
