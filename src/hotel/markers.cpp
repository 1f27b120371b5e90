/*
 * Turns taps on the floor markers into queued walks and shows which stations are open. A marker
 * finds its station by name among its siblings and reaches the screen through its parent, so it
 * must sit directly on a MarkerHost.
 */
#include "hotel/markers.h"

#include "hotel/sitter.h"
#include "hotel/walker.h"
#include "runtime/trace.h"
#include "webgame/music_controller.h"

namespace pawkeep::hotel {
namespace {

constexpr int kQueued = 1;
constexpr int kIdle = 2;
/// A station of more frames than this is animated while it is open.
constexpr int kStillFrames = 4;

const Filter kGlow{.color = Color::white(), .blurX = 15, .blurY = 15};

} // namespace

CButton::CButton(const ClipArt& art) : MovieClip(art) {
    setButtonMode(true);
    setMouseChildren(false);
}

Mao::Mao(const ClipArt& art) : Station(art) {
    // Only the pen's marker takes taps.
    setTakesPointer(false);
    addFrameScript(1, [this] { stop(); });
}

TIP::TIP(const ClipArt& art) : MovieClip(art) {
    setButtonMode(true);
    setMouseChildren(false);
    gotoAndStop(kIdle);
    addEventListener(MouseEvent::CLICK, this, &TIP::onClick);
    addEventListener(MouseEvent::ROLL_OVER, this, &TIP::glow);
    addEventListener(MouseEvent::ROLL_OUT, this, &TIP::unglow);
}

void TIP::setTipName(std::string name) {
    tipname_ = std::move(name);
    trace("[hotel] " + this->name() + " serves " + tipname_);
}

// Looked up afresh on each call, so setTipName must have run before setSelecte or a tap.
MovieClip& TIP::sub() const {
    return parent()->child(tipname_);
}

void TIP::setSelecte(bool open) {
    setTakesPointer(open);
    setButtonMode(open);
    MovieClip& station = sub();
    if (!open) {
        station.gotoAndStop(Station::kClosed);
    } else if (station.totalFrames() <= kStillFrames) {
        // A still station shows its open frame, while an animated one plays from it. One that
        // already stands on its last frame is not played again.
        station.gotoAndStop(Station::kOpen);
    } else if (station.currentFrame() != station.totalFrames()) {
        station.gotoAndPlay(Station::kOpen);
    }
}

void TIP::onClick() {
    MarkerHost& screen = host();
    // Comes before the checks, so even a tap that queues nothing closes the picker.
    screen.hideTrashPicker();
    Game& walker = screen.game();
    if (!walker.player().visible()) {
        return;
    }
    if (name() == kDoorMarker && !screen.isNpc()) {
        // Nobody waits to be served: the door shakes its head.
        screen.refuse(sub());
        return;
    }
    // Succeeds only if the marker was queued, which makes this tap a cancel.
    if (walker.unqueue(name())) {
        MusicController::getInstance().play("Quxiao", 1);
        gotoAndStop(kIdle);
        return;
    }
    MusicController::getInstance().play("Dianji", 1);
    gotoAndStop(kQueued);
    walker.queue(name(), point_);
    walker.onGo();
}

void TIP::glow() {
    // The pointer may roll over a marker before it has a name, and sub would then have nothing to
    // find.
    if (!tipname_.empty()) {
        sub().setFilters({kGlow});
    }
}

void TIP::unglow() {
    if (!tipname_.empty()) {
        sub().setFilters({});
    }
}

MarkerHost& TIP::host() const {
    return *dynamic_cast<MarkerHost*>(parent());
}

} // namespace pawkeep::hotel
