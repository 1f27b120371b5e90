/*
 * Parks a gear clip and its menu in a corner of the stage and takes them away once the screen
 * beneath changes frame. The constructor only looks up the clips; the work waits for
 * ADDED_TO_STAGE, when place picks the corner, fills the menu with the buttons that PrivacyPolicy
 * lends and calls align. After that, watch runs on each frame until it removes the holder.
 */
#include "privacy/btn_config.h"

#include "privacy/privacy_policy.h"
#include "runtime/display/stage.h"

#include <cmath>

namespace pawkeep {
namespace {

constexpr double kFarAway = 5000;
constexpr int kBorderShift = 10;

// A point exactly on a middle line fails the three tests and counts as 1, top left.
int quadrantOf(Point origin) {
    const auto x = static_cast<int>(origin.x);
    const auto y = static_cast<int>(origin.y);
    constexpr int kMiddleX = Stage::kWidth / 2;
    constexpr int kMiddleY = Stage::kHeight / 2;
    if (x > kMiddleX && y < kMiddleY) {
        return 2;
    }
    if (x > kMiddleX && y > kMiddleY) {
        return 3;
    }
    if (x < kMiddleX && y > kMiddleY) {
        return 4;
    }
    return 1;
}

} // namespace

BtnConfig::BtnConfig(const ClipArt& art) : MovieClip(art) {
    getChildAt(1).setVisible(false);
    menu_ = getChildAt(0).asSprite()->asClip();
    btnConfig_ = getChildAt(1).asSprite()->asClip();
    addEventListener(Event::ADDED_TO_STAGE, this, &BtnConfig::place);
}

// Needs a parent that is a clip; place tests this before its first use.
MovieClip& BtnConfig::holder() const {
    return *parent()->asClip();
}

void BtnConfig::place() {
    if (placed_ || parent() == nullptr || parent()->asClip() == nullptr) {
        return;
    }
    // Set before the holder is moved below, so that a second ADDED_TO_STAGE finds the work done.
    placed_ = true;
    orientation_ = stage() != nullptr ? quadrantOf(localToGlobal({0, 0})) : 1;
    btnConfig_->addEventListener(MouseEvent::MOUSE_DOWN, this, &BtnConfig::toggleMenu);
    // The menu has two frames for each corner: orientation 1 starts at frame 1, 2 at 3 and 4 at 7.
    // The second of the pair is taken at the end of this method, when the consent button has a
    // width.
    menu_->gotoAndStop(1 + 2 * (orientation_ - 1));
    align();

    PrivacyPolicy& privacy = PrivacyPolicy::INS();
    const std::pair<const char*, MovieClip*> slots[] = {{"btnPrv", privacy.btnMainPrivacy()},
                                                        {"btnCns", privacy.btnMainConsent()}};
    for (const auto& [slotName, button] : slots) {
        MovieClip& slot = menu_->child(slotName);
        if (slot.numChildren() > 0) {
            slot.removeChild(slot.getChildAt(0));
        }
        if (button != nullptr) {
            slot.addChild(*button);
        }
    }

    MovieClip& held = holder();
    stg_ = held.parent() != nullptr ? held.parent()->asClip() : nullptr;
    if (MovieClip* screen = stg_.get()) {
        screen->addChild(held);
        stgFrm_ = screen->currentFrame();
    }
    addEventListener(Event::ENTER_FRAME, this, &BtnConfig::watch);
    if (const MovieClip* consent = privacy.btnMainConsent();
        consent != nullptr && consent->scaleX() > 0) {
        menu_->nextFrame();
    }
}

void BtnConfig::align() {
    const PrivacyPolicy& privacy = PrivacyPolicy::INS();
    MovieClip& held = holder();
    if (privacy.btnConfigMagnetCorner) {
        const double x = orientation_ == 1 || orientation_ == 4 ? -kFarAway : kFarAway;
        const double y = orientation_ <= 2 ? -kFarAway : kFarAway;
        held.setPosition(x, y);
    }
    held.setScale(privacy.btnConfigSize);
    // The border setting counts from 10. With a setting of 25, br is 15, and a gear 60 wide keeps
    // the origin at least 30 + 15 = 45 from the left and right edges.
    const int br = privacy.btnConfigBorder - kBorderShift;
    const Rect gear = btnConfig_->getBounds(*this);
    const int bw = static_cast<int>(gear.width / 2);
    const int bh = static_cast<int>(gear.height / 2);
    if (stage() == nullptr) {
        return;
    }
    Point origin = localToGlobal({0, 0});
    origin.x = std::min(std::max(origin.x, double(bw + br)), double(Stage::kWidth - (bw + br)));
    origin.y = std::min(std::max(origin.y, double(bh + br)), double(Stage::kHeight - (bh + br)));
    // The clamping is done in stage coordinates, but a position is relative to the holder, hence
    // the way back.
    setPosition(held.globalToLocal(origin));
}

void BtnConfig::watch() {
    const MovieClip* screen = stg_.get();
    if (stage() == nullptr || screen == nullptr || screen->currentFrame() != stgFrm_) {
        removeEventListener(Event::ENTER_FRAME, this, &BtnConfig::watch);
        if (parent() != nullptr) {
            holder().removeFromParent();
        }
    }
}

void BtnConfig::toggleMenu() {
    menu_->setVisible(!menu_->visible());
    btnConfig_->gotoAndStop(menu_->visible() ? 2 : 1);
}

} // namespace pawkeep
