#include "hotel/sitter.h"

#include "hotel/tool.h"

#include <cmath>

namespace pawkeep::hotel {
namespace {

/// The share of her art's lag that is left after each frame.
constexpr double kLagKept = 0.5;
/// A lag below this is no lag, in stage units.
constexpr double kNoLag = 0.5;

} // namespace

PAnimate::PAnimate(const ClipArt& art) : MovieClip(art) {
    setTakesPointer(false);
    setZtai(kStanding);
    addEventListener(Event::ENTER_FRAME, this, &PAnimate::glide);
}

void PAnimate::stepTo(Point at) {
    lag_ = {lag_.x + x() - at.x, lag_.y + y() - at.y};
    setPosition(at);
    setArtMatrix(Matrix::translation(lag_.x, lag_.y));
}

void PAnimate::placeAt(Point at) {
    lag_ = {};
    setPosition(at);
    setArtMatrix(Matrix::translation(0, 0));
}

void PAnimate::glide() {
    if (lag_.x == 0 && lag_.y == 0) {
        return;
    }
    lag_ = {lag_.x * kLagKept, lag_.y * kLagKept};
    if (std::hypot(lag_.x, lag_.y) < kNoLag) {
        lag_ = {};
    }
    setArtMatrix(Matrix::translation(lag_.x, lag_.y));
}

void PAnimate::setZtai(int pose) {
    // The hands first, so that the new pose's cycle draws them from its first frame on.
    Tool::values().zuo = zuo;
    Tool::values().you = you;
    gotoAndStop(pose);
}

void PAnimate::setShou(int left, int right) {
    zuo = left;
    you = right;
}

HandCycle::HandCycle(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::FRAME_ENTERED, this, &HandCycle::showHands);
}

void HandCycle::showHands() {
    for (const auto& [name, frame] :
         {std::pair{"zuo", Tool::values().zuo}, {"you", Tool::values().you}}) {
        if (MovieClip* hand = find(name)) {
            hand->gotoAndStop(frame);
        }
    }
}

} // namespace pawkeep::hotel
