#include "hotel/door_clips.h"

#include "hotel/tool.h"
#include "runtime/symbols/symbol_classes.h"
#include "webgame/music_controller.h"

namespace pawkeep::hotel {
namespace {

constexpr int kIdleLast = 5;
constexpr int kVisitWaits = 43;
constexpr int kVisitPays = 44;
constexpr int kVisitTurns = 45;
/// The frame of the visit's coin after which the owner at frame 44 turns to go.
constexpr int kCoinShown = 19;
constexpr int kVisitLast = 81;
constexpr int kClosingLast = 5;

/// A clip inside the door that moves the door on at one of its frames.
class DoorStage : public MovieClip {
public:
    DoorStage(const ClipArt& art, int lastFrame, int doorFrame) : MovieClip(art) {
        addFrameScript(lastFrame, [this, doorFrame] {
            stop();
            if (auto* door = ancestor<Toola11>()) {
                if (doorFrame == Toola11::kVisit) {
                    door->gotoAndStop(Toola11::kVisit);
                    return;
                }
                door->dispatchEvent(Toola11::PLAYER_INIT);
                if (door->currentFrame() == Toola11::kClosing) {
                    door->gotoAndStop(Toola11::kEmptyDoor);
                }
            }
        });
    }
};

/// An owner walks in, waits, and walks away again from "likai".
class Visit : public MovieClip {
public:
    explicit Visit(const ClipArt& art) : MovieClip(art) {
        addFrameScript(kVisitWaits, [this] {
            stop();
            signal(Toola11::PLAYER_OVER);
        });
        addFrameScript(kVisitPays, [this] {
            stop();
            child("jinbi").addEventListener(Event::FRAME_ENTERED, this, &Visit::onCoin);
        });
        addFrameScript(kVisitTurns, [this] { signal(Toola11::PLAYER_OUT); });
        addFrameScript(kVisitLast, [this] {
            stop();
            if (auto* door = ancestor<Toola11>()) {
                door->gotoAndStop(Toola11::kClosing);
            }
        });
    }

private:
    void onCoin(Event& event) {
        auto* coin = event.currentTarget<MovieClip>();
        if (coin->currentFrame() >= kCoinShown) {
            coin->removeEventListeners(Event::FRAME_ENTERED, this);
            play();
        }
    }

    void signal(const char* type) {
        if (auto* door = ancestor<Toola11>()) {
            door->dispatchEvent(type);
        }
    }
};

/// Shows, from its first frame, the frame that one of the shared values names.
class ShowsValue : public MovieClip {
public:
    ShowsValue(const ClipArt& art, int Tool::*value) : MovieClip(art) {
        addFrameScript(1, [this, value] {
            const int frame = Tool::values().*value;
            // No pet at all is shown as none.
            setVisible(frame > 0);
            gotoAndStop(std::max(frame, 1));
        });
    }
};

/// The coins that fly up when an owner pays; it rests, unseen, on its first frame.
class CoinClip : public MovieClip {
public:
    explicit CoinClip(const ClipArt& art) : MovieClip(art) {
        addFrameScript(1, [this] {
            stop();
            setTakesPointer(false);
        });
        addFrameScript(2, [] { MusicController::getInstance().playAfresh("Jinde"); });
    }
};

} // namespace

Toola11::Toola11(const ClipArt& art) : Station(art) {
    addFrameScript(1, [this] { stop(); });
}

void Toola11::setMC(int type, int stat) {
    if (MovieClip* figure = find("mc.mc")) {
        figure->gotoAndStop(type);
        figure->child("mc").gotoAndStop(stat);
    }
}

void bindDoorClips(SymbolClasses& classes) {
    classes.bind<Toola11>("Toola11");
    classes.bind<DoorStage>("TT105_1627", kIdleLast, Toola11::kVisit);
    classes.bind<Visit>("TT105copy3_1629");
    classes.bind<DoorStage>("TT105copy2_1701", kClosingLast, Toola11::kEmptyDoor);
    classes.bind<ShowsValue>("TT2_1630", &Tool::human);
    classes.bind<ShowsValue>("TT79_1631", &Tool::ztai);
    classes.bind<ShowsValue>("TT80_1646", &Tool::ztai);
    classes.bind<ShowsValue>("TT107_1642", &Tool::chongwu);
    classes.bind<CoinClip>("TT198_1699");
}

} // namespace pawkeep::hotel
