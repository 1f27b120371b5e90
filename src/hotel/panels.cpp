/*
 * Gives the panels over the hotel their behaviour: countdown, results, time shop and trash picker.
 * Most of it hangs on frame scripts, so a panel arms its buttons when the playhead reaches the
 * frame that holds them. The buttons then find the enclosing HotelScreen and call it to start,
 * resume or move on a level or to buy time.
 */
#include "hotel/panels.h"

#include "hotel/hotel_screen.h"
#include "runtime/symbols/symbol_classes.h"
#include "webgame/game_host.h"
#include "webgame/music_controller.h"

#include <array>

namespace pawkeep::hotel {
namespace {

constexpr int kCountdownLast = 136;
constexpr int kEntranceLast = 13;

struct Offer {
    int seconds;
    int price;
};
// The position is the button's number: m0 sells 10 seconds for 450 coins and m4 sells 25 for 1000.
constexpr std::array<Offer, 5> kOffers{{{10, 450}, {15, 600}, {20, 800}, {22, 900}, {25, 1000}}};

// Null when the object does not stand inside a hotel screen, so callers check before use.
HotelScreen* screenAround(const DisplayObject& object) {
    return object.ancestor<HotelScreen>();
}

/// The hover sound of the panels' buttons, played past the sound service.
void hoverSound() {
    MusicController::getInstance().playKeySound("Do", "hotelHover", 1);
}

void moreGamesFrom(const MovieClip& panel, Owner* owner) {
    // The button is optional; a panel without one is left as it is.
    if (MovieClip* more = panel.find("btnMore")) {
        opensMoreGames(*more, owner);
    }
}

/// Counts down to the day's start, then signals "statGame" on itself.
class Countdown : public MovieClip {
public:
    explicit Countdown(const ClipArt& art) : MovieClip(art) {
        // Holds on the first frame until something else plays the clip.
        addFrameScript(1, [this] { stop(); });
        addFrameScript(kCountdownLast, [this] {
            stop();
            dispatchEvent(HotelScreen::STAT_GAME);
        });
    }
};

/// Stands on the screen's first frame and starts play on its own second frame.
class Starter : public MovieClip {
public:
    explicit Starter(const ClipArt& art) : MovieClip(art) {
        addFrameScript(2, [this] {
            stop();
            // The cast gives null when there is no parent clip, and then nothing starts.
            if (auto* screen = dynamic_cast<MovieClip*>(parent())) {
                screen->gotoAndStop(2);
            }
        });
    }
};

/// The level-complete panel: it comes in, cheers, and offers Next from its frame 13.
class LevelComplete : public MovieClip {
public:
    explicit LevelComplete(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] { moreGamesFrom(*this, this); });
        addFrameScript(2, [] { MusicController::getInstance().play("Xiao", 1); });
        addFrameScript(kEntranceLast, [this] {
            stop();
            // The button is armed only here, at the end of the entrance, so the player cannot go
            // on while the panel is still coming in.
            MovieClip& next = child("btnNext");
            next.addEventListener(MouseEvent::CLICK, this, &LevelComplete::onNext);
            next.addEventListener(MouseEvent::ROLL_OVER, this, [] { hoverSound(); });
        });
    }

private:
    void onNext() {
        // Once only: the next level removes this panel anyway.
        child("btnNext").removeEventListeners(this);
        if (HotelScreen* screen = screenAround(*this)) {
            screen->nextLv();
        }
    }
};

/// Shows the picture of a food in the trash picker: frames 2 to 5.
class TrashPicker : public MovieClip {
public:
    explicit TrashPicker(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] {
            stop();
            for (const char* side : {"left", "right"}) {
                MovieClip& food = child(side);
                food.stop();
                food.setButtonMode(true);
                // Makes the side clip itself the target of a tap, not a picture inside it; the
                // screen's onLaji tells the hands apart by the names left and right.
                food.setMouseChildren(false);
            }
            setVisible(false);
            // The picker's own area takes no taps, but its two sides still do.
            setMouseEnabled(false);
        });
    }
};

} // namespace

// Each frame is a state of the panel, and whoever wants to show one moves the panel to that frame.
// The two frames with buttons of their own arm them on arrival.
ResultPanel::ResultPanel(const ClipArt& art) : MovieClip(art) {
    addFrameScript(kNothing, [this] { stop(); });
    addFrameScript(kLevelComplete, [this] { stop(); });
    addFrameScript(kGameOver, [this] { armReplay(); });
    addFrameScript(kPaused, [this] { armResume(); });
}

void ResultPanel::armReplay() {
    stop();
    moreGamesFrom(*this, this);
    MovieClip& replay = child("btnPlay");
    replay.addEventListener(MouseEvent::CLICK, this, [this] {
        // Taken off first, while the button's frame still shows, so a second click cannot start
        // the level twice.
        child("btnPlay").removeEventListeners(this);
        gotoAndStop(kNothing);
        if (HotelScreen* screen = screenAround(*this)) {
            screen->initGame();
        }
    });
    replay.addEventListener(MouseEvent::ROLL_OVER, this, [] { hoverSound(); });
}

void ResultPanel::armResume() {
    stop();
    MovieClip& resume = child("pase");
    resume.setButtonMode(true);
    resume.addEventListener(MouseEvent::CLICK, this, [this] {
        if (HotelScreen* screen = screenAround(*this)) {
            // The clock restarts before the panel clears itself away.
            screen->goTime();
        }
        gotoAndStop(kNothing);
    });
}

TimeShop::TimeShop(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] {
        stop();
        setMouseEnabled(false);
        for (std::size_t i = 0; i < kOffers.size(); ++i) {
            MovieClip& button = child("m" + std::to_string(i));
            button.setButtonMode(true);
            // The offer is copied into the listener, since the loop variable is gone by the time
            // of a tap.
            button.addEventListener(MouseEvent::CLICK, this, [this, offer = kOffers[i]] {
                // The shop closes whatever comes of the purchase, so too few coins also leave it
                // shut.
                Hit();
                if (HotelScreen* screen = screenAround(*this)) {
                    screen->buyTime(offer.seconds, offer.price);
                }
            });
        }
        // The shop starts hidden, with its buttons off, until Show is called.
        Hit();
    });
}

// Works as a toggle: a call while the shop is open hides it.
void TimeShop::Show() {
    setButtonsTakePointer(true);
    setVisible(!visible());
}

void TimeShop::Hit() {
    setButtonsTakePointer(false);
    setVisible(false);
}

// Uses find, so a button that is not on the current frame is skipped.
void TimeShop::setButtonsTakePointer(bool takes) {
    for (std::size_t i = 0; i < kOffers.size(); ++i) {
        if (MovieClip* button = find("m" + std::to_string(i))) {
            button->setTakesPointer(takes);
        }
    }
}

// Acts on the press, not the click. The handler gets a pointer to the event, which is good only
// during the call.
void opensMoreGames(DisplayObject& button, Owner* owner) {
    button.addEventListener(MouseEvent::MOUSE_DOWN, owner,
                            [](Event& press) { gameHost().btnLinkHandler(&press); });
}

void bindPanels(SymbolClasses& classes) {
    classes.bind<ResultPanel>("TT1_1840");
    classes.bind<LevelComplete>("TT22_1841");
    classes.bind<TimeShop>("TT103_1838");
    classes.bind<TrashPicker>("TT20_1863");
    classes.bind<Countdown>("TT31_1857");
    classes.bind<Starter>("TT5_1866");
}

} // namespace pawkeep::hotel
