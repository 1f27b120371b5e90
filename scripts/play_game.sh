# shellcheck shell=bash disable=SC2154,SC2034 # log, size and figures are the sourcing script's; the step lists are read by name
# What the play-through knows of the game's screens: each screen by a few of its colours, the way
# past advertisements and prompts, and how a child plays each step. Stage coordinates throughout;
# the hand and the eyes are scripts/play_hand.sh's. Sourced by scripts/play_through.sh.
#
# Wants: work, shots, size (the window's name in the figures), figures (the figures' file).

# The game shows its resume panel when it has lost the focus: the player taps its green OK. The
# panel is known by its cream on both sides of the OK (the leave dialog has cream behind its OK's
# place).
on_resume_panel() {
    looks 200 200 255 250 240 && looks 1100 200 255 250 240 && looks 640 330 47 168 109
}
resume_if_paused() {
    on_resume_panel || return 0
    echo "the resume panel was up: OK" >&2
    tap 640 330 1
}
# The sample advertisements: the yellow "SAMPLE AD" label, closed by the orange button once it
# shows, at the top right.
close_sample_ad() {
    looks 60 55 255 216 77 || return 0
    shot_once sample-ad
    wait_until 15 looks 1180 68 255 138 92 || true
    tap 1208 68 2
}
# The publisher's own interstitial: a pink frame with its close button on its top edge, left of
# the corner buttons.
close_house_ad() {
    looks 948 35 255 138 92 || return 0
    shot_once house-ad
    tap 948 74 2
}
# The rating prompts, with their "SAMPLE" label: the stars with a close button, or the dialog
# with "Not now".
close_rating() {
    looks 240 103 255 216 77 || return 0
    shot_once rating
    if looks 540 590 91 184 240; then tap 640 570 2; else tap 1085 125 2; fi
}
# The more-games screen, opened by a stray touch: its purple title bar, closed by the orange button
# at the top left.
close_more_games() {
    looks 1200 40 155 127 230 && looks 60 55 255 138 92 || return 0
    shot_once more-games
    echo "the more-games screen was open: closed" >&2
    tap 72 60 2
}
clear_the_way() {
    resume_if_paused
    close_more_games
    close_sample_ad
    close_house_ad
    close_rating
}

# The first start's age question and the child's panel after it. Their panels keep their shape on
# any window, so their buttons are found in these boxes by colour.
keypad_box=(100 150 800 750)
keypad_blue=(91 184 240)
ok_box=(300 400 1200 750) # the age question's OK, and the child panel's Play below the picture
on_age_gate() { [[ -n $(find_colour "${keypad_box[@]}" "${keypad_blue[@]}" 10) ]]; }
on_child_panel() { [[ -z $(find_colour "${keypad_box[@]}" "${keypad_blue[@]}" 2) ]] && [[ -n $(find_colour "${ok_box[@]}" 47 168 109 3) ]]; }
tap_colour() { # tap_colour X0 Y0 X1 Y1 R G B [SECONDS TO WAIT AFTER]: a tap on the middle of that colour in the box
    local at
    read -ra at <<<"$(find_colour "$1" "$2" "$3" "$4" "$5" "$6" "$7" 1)"
    ((${#at[@]} == 2)) || { echo "nothing of $5,$6,$7 in the box $1,$2 to $3,$4" >&2; return 1; }
    tap "${at[@]}" "${8:-0.8}"
}

# The screens, each known by two of its colours.
on_start_page() { # the start page: its green Play button and the blue badge at the bottom right
    looks 560 700 47 168 109 && looks 1239 690 91 184 240
}
on_menu() { # the games' menu: the salons' pink card and the hotel's purple one
    looks 125 440 255 111 145 && looks 680 440 155 127 230
}
on_picker() { # the level picker: its pink awning and the first card's pink
    looks 200 20 255 150 180 && looks 140 300 255 190 205
}
on_hotel() { # the hotel: its green bin and the lamp's yellow shade
    looks 875 230 30 127 80 && looks 1230 395 255 216 77
}
next_shown() { # the green Next (or Show) button at the bottom right
    looks 1180 690 47 168 109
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

# --- What the game did not let the hand finish: a line each in findings.tsv, "size game pet step
# what screenshot", with the screen as it was. The run goes on past it as a child would.
finding() { # finding GAME PET STEP WHAT
    shot "$1-$2-$3-stuck"
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$size" "$1" "$2" "$3" "$4" "$last_shot" >>"$findings"
    echo "FOUND: $1 pet $2, $3: $4 ($last_shot)" >&2
}
# wait_until SECONDS CHECK...: true once CHECK holds, looking five times a second
wait_until() {
    local end
    end=$(awk -v s="$1" -v t="$(now)" 'BEGIN { printf "%.2f", t + s }')
    shift
    until "$@"; do
        awk -v e="$end" -v t="$(now)" 'BEGIN { exit !(t >= e) }' && return 1
        sleep 0.2
    done
}
# leave_by GAME PET STEP X Y [CHECK...]: the step's Next (or Show) at that point tapped until CHECK
# holds: by default until the step has gone, its Next gone or the screen changed. It is tapped
# again, as a child would, only while the screen stays as it was: once the screen has changed, the
# next screen is waited for, past prompts and advertisements, and its own buttons are left alone.
before_next=
step_gone() { ! next_shown || changed_since "$before_next"; }
leave_by() {
    local game=$1 pet=$2 step=$3 x=$4 y=$5 _
    shift 5
    (($# > 0)) || set -- step_gone
    before_next=$work/glance-before.ppm
    glance "$before_next"
    for _ in 1 2 3; do
        tap "$x" "$y" 0.3
        wait_until 6 either "$@" && break
        clear_the_way
    done
    wait_for 20 "$@" && return 0
    finding "$game" "$pet" "$step" "its Next, tapped, did not lead on to the next screen"
    return 1
}
either() { "$@" || changed_since "$before_next"; } # either CHECK...: it holds, or the screen changed

# --- The figures: one line a step, "game pet step size seconds", where the seconds are "over" for
# a step not finished within the limit.
limit=40
figure() { # figure GAME PET STEP SECONDS
    printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$size" "$4" >>"$figures"
    echo "$1 pet $2, $3: $4$([[ $4 == over ]] || echo " s")"
}
# until_done SECONDS CHECK PLAY...: plays (PLAY, a few seconds each time) until CHECK holds or the
# time is up; leaves in "took" the seconds it took, or "over".
took=
until_done() {
    local limit_s=$1 check=$2 start
    shift 2
    start=$(now)
    until $check; do
        if awk -v s="$(since "$start")" -v l="$limit_s" 'BEGIN { exit !(s >= l) }'; then
            took=over
            return 1
        fi
        "$@"
    done
    took=$(since "$start")
}

# --- The level picker: five cards a row, the photo game's four first, then the second salon's
# ten and the third salon's eleven. The fourth row lies below the screen until dragged up.
shot_once() { # shot_once NAME: a picture of a screen that comes back often, the first time
    [[ " $shot_names " == *" $1 "* ]] && return 0
    shot_names+=" $1"
    shot "$1"
}
shot_names=
card_x() { echo $((220 + ($1 % 5) * 210)); }
open_card() { # open_card INDEX (from 0): the card tapped on the picker, scrolled to if need be
    local row=$(($1 / 5)) y
    if ! wait_for 20 on_picker; then
        finding picker "$1" open "the level picker never came"
        return 1
    fi
    shot_once picker
    y=$((255 + row * 200))
    if ((row >= 3)); then
        # A drag of the cards by 320 upwards brings the fourth row into view.
        drag 640 620 650 500 660 300
        sleep 1
        shot_once picker-scrolled
        y=$((255 + row * 215 - 320))
    fi
    tap "$(card_x "$1")" "$y" 5
    clear_the_way
}

# --- The salons. Each step ends with its Next, found at the bottom right; the dress-up step with
# Show in the same place, and the show with its two gold stars of rating.
salon2_steps=(flies sponge shower towel dryer brush teeth nails-1 nails-2 petting dress-up)
salon3_steps=(flies sponge shower towel dryer brush teeth nails-1 nails-2 nails-3 nails-4 petting dress-up)
pet_box=(420 150 860 720) # the pet, from the ears to the feet or the chin, on every grooming screen
on_salon_show() { # the salons' show: two gold rosettes' middles at the right, and Replay below them
    looks 1175 180 245 179 37 && looks 1240 180 245 179 37 && next_shown
}
# A blind scribble over the pet: taps for the flies, else the button held with the tool.
scribble_flies() { scribble "${pet_box[@]}" 2 taps; }
scribble_pet() {
    clear_the_way
    scribble "${pet_box[@]}" 2 held
}
# The second salon shows the petting's Next at once, for the player may leave it at any time: the
# petting is done once its thought bubble, the glove on a cloud right of the pet, has gone. The
# glove's brown outline is looked for there, beyond the reach of the glove on the finger.
petting_bubble_shown() { [[ -n $(find_colour 960 190 1040 260 94 61 44 3) ]]; }
petting_done() { next_shown && ! petting_bubble_shown; }
# groom SALON PET: every step of one pet, timed, with a picture of each screen as it opens and as
# it is done. Next is tapped as soon as it shows, as a child would. A step that the scribble does
# not finish is noted, and the pet left (the salons have no Skip).
groom() {
    local salon=$1 pet=$2 name how finished
    local -n list=salon${salon}_steps
    for name in "${list[@]}"; do
        clear_the_way
        shot "salon$salon-$pet-$name"
        if [[ $name == dress-up ]]; then
            dress_salon "$salon" "$pet" || return 1
            continue
        fi
        how=scribble_pet
        [[ $name != flies ]] || how=scribble_flies
        finished=next_shown
        [[ $salon-$name != 2-petting ]] || finished=petting_done
        if ! until_done 160 "$finished" "$how"; then
            figure "salon$salon" "$pet" "$name" over
            finding "salon$salon" "$pet" "$name" "not finished in 160 s of blind scribbling"
            return 1
        fi
        figure "salon$salon" "$pet" "$name" "$took"
        shot "salon$salon-$pet-$name-done"
        leave_by "salon$salon" "$pet" "$name" 1126 690 || return 1
    done
    shot "salon$salon-$pet-show"
}
# The dress-up step: the first category's button, its first item tapped, as in the photo game's
# dressing, and Show. Until a category is chosen the panel only shows the way to the buttons. The
# second salon's buttons and panel stand right of the pet, the third's left of it. The pet is
# dressed once the top of its head, where the first items go, has changed; an item that dresses
# nothing is tapped once more, as a child would try again, and then noted.
dress_salon() { # dress_salon SALON PET
    local start category=(876 160) item=(904 308) head=(450 40 760 220) dressed=0 try
    local before=$work/pet-head.ppm
    ((${1} == 2)) || category=(85 265) item=(245 264) head=(760 30 1120 220)
    start=$(now)
    tap "${category[@]}" 1.5
    for try in 1 2; do
        glance_box "$before" "${head[@]}"
        tap "${item[@]}" 0.3
        if wait_until 3 box_changed_since "$before" "${head[@]}"; then
            dressed=1
            break
        fi
    done
    shot "salon$1-$2-dressed"
    ((dressed)) || finding "salon$1" "$2" dress-up "a tap on the panel's first item, twice, dressed nothing"
    leave_by "salon$1" "$2" dress-up 1126 700 on_salon_show || return 1
    figure "salon$1" "$2" dress-up "$(since "$start")"
}

# --- The photo game. Its three care scenes each end with Next at the bottom right; what they ask
# for lies all over the room, so the blind scribble covers the room, off the corner buttons, and
# takes turns at moving, holding the button down and tapping.
# The room below the top-left buttons and their captions, wall to wall, but for Skip and its
# caption at the right.
room_box=(30 185 1250 750)
skip_box=(1130 185 1250 310)
room_turn=0
scribble_room() {
    local hows=(free held taps)
    clear_the_way
    scribble_avoid=("${skip_box[@]}")
    scribble "${room_box[@]}" 2 "${hows[room_turn % 3]}"
    scribble_avoid=()
    room_turn=$((room_turn + 1))
}
photo_scenes=(cleaning bath feeding)
skip_shown() { looks 1235 215 91 184 240; } # the photo game's blue Skip, below the sound button
# care PET: the three care scenes of one pet, each scribbled at until its Next shows, or left by
# Skip once the limit has passed, as a child who has given up would.
care() {
    local pet=$1 name
    for name in "${photo_scenes[@]}"; do
        if ! wait_for 15 skip_shown; then
            finding photo "$pet" "$name" "the scene never came (no Skip)"
            return 1
        fi
        shot "photo-$pet-$name"
        if until_done "$limit" next_shown scribble_room; then
            figure photo "$pet" "$name" "$took"
            shot "photo-$pet-$name-done"
            leave_by photo "$pet" "$name" 1126 690 || return 1
        else
            figure photo "$pet" "$name" over
            shot "photo-$pet-$name-over"
            clear_the_way
            before_next=$work/glance-before.ppm
            glance "$before_next"
            tap 1208 190 0.3
            wait_until 6 changed_since "$before_next" || tap 1208 190 3
        fi
        clear_the_way
    done
}

reward_given() { # the sample advertisement's end: its label, and the green tick that takes the reward
    looks 60 55 255 216 77 && looks 605 700 47 168 109
}
on_photo_show() { # the photo game's show: green Replay under pink Save, at the bottom right
    looks 1180 690 47 168 109 && looks 1150 545 255 111 145
}
# dress_photo PET: the dressing of the photo game; the first pet unlocks a hat by a rewarded
# advertisement, wears it, and saves the picture.
dress_photo() {
    local pet=$1
    shot "photo-$pet-dressing"
    if ((pet == 1)); then
        tap 1190 280 2
        shot hats
        tap 989 210 1 # the second hat, padlocked: a rewarded advertisement plays
        if wait_until 40 reward_given; then
            shot reward
            tap 640 678 2.5
            tap 989 210 1.5
            shot unlocked-hat
        else
            finding photo "$pet" dressing "the rewarded advertisement never gave its reward"
            clear_the_way
        fi
    fi
    leave_by photo "$pet" dressing 990 698 on_photo_show || return 1 # Show
    clear_the_way
    shot "photo-$pet-show"
    if ((pet == 1)); then
        tap 1125 568 3 # Save
        shot save-note
        # The game's note of where the picture went holds the game until its OK is clicked.
        tap 640 318 1
        shot saved
    fi
}

# --- The hotel: what a pen's bubble asks for, read from a screenshot.
# The top row's pens stand 92 apart from 466; a bubble's middle is 33 right of its pen's (17 in the
# last column) and at 338. The art's fills come out exact, so the middle of the bubble is counted
# by colour: the fish's blue, the bone's biscuit and its line, the heart's pink, and the five
# owners' skins. The first owner's skin is close to the bone, but not within 4 of it. The box and
# the count that makes a want are the stage's, scaled to the window.
pen_x() { echo $((466 + ($1 - 1) * 92)); }
need() { # need FILE COLUMN: fish, bone, owner, heart or none, for the pen of the top row there
    local x left top width height
    x=$(($(pen_x "$2") + ($2 < 5 ? 33 : 17)))
    left=$(wx $((x - 20)))
    top=$(wy 320)
    width=$(($(wx $((x + 20))) - left))
    height=$(($(wy 356) - top))
    convert "$1" -crop "${width}x${height}+$left+$top" -depth 8 txt:- |
        sed -nE 's/.*: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
        awk -v least="$((80 * width * height / 1440))" '
             function is(r, g, b) { return ($1 - r) ^ 2 <= 16 && ($2 - g) ^ 2 <= 16 && ($3 - b) ^ 2 <= 16 }
             { if ($3 > 200 && $3 > $1 + 100) n["fish"]++
               else if (is(246, 217, 176) || is(217, 168, 100)) n["bone"]++
               else if (is(255, 111, 145)) n["heart"]++
               else if (is(249, 210, 180) || is(244, 201, 168) || is(201, 142, 100) ||
                        is(249, 220, 196) || is(231, 180, 141)) n["owner"]++ }
             END { best = "none"; most = least
                   for (k in n) if (n[k] > most) { best = k; most = n[k] }
                   print best }'
}
# The won level's panel: the middles of its two gold stars, over the top row's first and last pens.
level_won() {
    looks 450 340 255 216 77 && looks 830 340 255 216 77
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
    ! looks "$(pen_x "$1")" 380 191 237 228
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
# handed back to their owners. True when the won level's panel shows. Each part is timed.
play_hotel_level() {
    local col want end carried=0 start
    wait_for 20 on_hotel || return 1
    # The owners come in at the door one after the other. A tap on a pen that holds a pet picks
    # it up, so each pet goes to an empty pen.
    start=$(now)
    take_in 1 && take_in 3 || return 1
    figure hotel 1-2 take-in "$(since "$start")"
    shot hotel-taken-in
    # The day lasts 50 seconds; once it is over each pet, when fed, asks for its owner, whose face
    # shows in its bubble.
    start=$(now)
    end=$((SECONDS + 80))
    until serve_pets; do
        ((SECONDS < end)) || return 1
        sleep 0.3
    done
    figure hotel 1-2 day "$(since "$start")"
    shot hotel-day-over
    # The owners come back one at a time. Food still in the sitter's hands goes in the bin, so
    # that she has a hand for each pet; she carries a pet once it asks for its owner, and hands it
    # over at the door.
    start=$(now)
    tap 875 215 3
    end=$((SECONDS + 90))
    while ((SECONDS < end)); do
        level_won && break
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
    level_won || return 1
    figure hotel 1-2 return "$(since "$start")"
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
