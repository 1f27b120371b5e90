/*
 * Runs the dressing screen of PhotoMain, from its entry to the step into the show. The item menu
 * reports a pick to dress, which changes a layer of the Wardrobe's picture, and savefunn then
 * copies the layers' frames into dvar_. The show dresses its own picture from dvar_, since the
 * Wardrobe is let go in onShow.
 */
#include "runtime/time/timer.h"
#include "steps1/photo_main.h"
#include "steps1/tool.h"
#include "steps1/wardrobe.h"
#include "webgame/item_menu.h"

namespace pawkeep {
namespace {

constexpr double kShowButtonDelayMs = 200;
constexpr int kDecorationCategories = 5;

ItemMenu::Settings decorationMenu() {
    return {.unlockPrefix = "recipe1item",
            .categories = kDecorationCategories,
            .waitingFrame = 11,
            .stripX = 430,
            .pageInX = 425,
            .pageOutX = 1500};
}

} // namespace

void PhotoMain::enterDressing() {
    menu_ = std::make_unique<ItemMenu>(*this, decorationMenu(),
                                       [this](int category, int item) { dress(category, item); });
    // Records the starting look, so that the show has frames to use even if nothing is picked.
    savefunn();

    stop();
    m_step_ = child<Wardrobe>("stepMC1");
    DisplayObject& show = child<DisplayObject>("showBtn");
    DisplayObject& reset = child<DisplayObject>("btnReset");
    for (DisplayObject* button : {&show, &reset, find<DisplayObject>("btnMore")}) {
        if (button != nullptr) {
            hoverSound(*button, frameButtons_);
        }
    }
    show.setVisible(false);
    // A pick made within these 200 ms shows the button sooner, through dress.
    setTimeout(&frameButtons_, kShowButtonDelayMs, [this] { child("showBtn").setVisible(true); });
    reset.addEventListener(MouseEvent::CLICK, &frameButtons_, [this] {
        if (m_step_) {
            m_step_->onReset();
        }
    });
    show.addEventListener(MouseEvent::CLICK, &frameButtons_, [this] { onShow(); });
    wireLeaving();
}

void PhotoMain::dress(int category, int item) {
    if (m_step_) {
        // Menu categories count from 1 and layers from 0: category 1 dresses layer 0, and category
        // 5 dresses layer 4, the last.
        dressLayer(m_step_->picture(), category - 1, item);
    }
    child("showBtn").setVisible(true);
    savefunn();
}

void PhotoMain::savefunn() {
    const Sprite& picture = child<Wardrobe>("stepMC1").picture();
    for (int layer = 0; layer < kLayers; ++layer) {
        // A layer that is not found keeps the frame it had in dvar_.
        if (const MovieClip* clip = picture.find("LV" + std::to_string(layer))) {
            dvar_[layer] = clip->currentFrame();
        }
    }
}

void PhotoMain::onShow() {
    // The show puts its own buttons under this same owner, so the dressing screen's listeners and
    // timer have to go before the frame changes.
    frameButtons_.disown();
    if (m_step_) {
        m_step_->distory();
    }
    m_step_ = nullptr;
    menu_.reset();
    // Comes last because frame 6 runs enterShow, which takes over from here.
    gotoAndStop(currentFrame() + 1);
}

} // namespace pawkeep
