#include "webgame/item_menu.h"

#include "runtime/motion/tweens.h"
#include "runtime/storage/store.h"
#include "runtime/time/timer.h"
#include "webgame/game_host.h"

namespace pawkeep {
namespace {

constexpr double kEntryDelayMs = 500;
constexpr double kStripSeconds = 1;
constexpr double kSlideSeconds = 0.5;
constexpr int kWaitingFrame = 5;
constexpr int kRebuildFrame = 8;
/// The strip holds at most this many category buttons.
constexpr int kMostCategories = 5;
constexpr int kFreeLook = 1;
constexpr int kLockedLook = 2;

} // namespace

ItemMenu::ItemMenu(MovieClip& main, Settings settings, ChoiceHandler onChoice)
    : settings_(std::move(settings)), onChoice_(std::move(onChoice)), strip_(main.child("panel")),
      container_(main.child("panel1")), page_(main.child("panel1.panel1")),
      drag_([this] { removeeventfun(); }, [this] { addeventfun(); }) {
    setTimeout(this, kEntryDelayMs, [this] { strfun(); });
    page_->gotoAndStop(kWaitingFrame);
    scrollfun();
}

bool ItemMenu::isLocked(int item) const {
    const int page = page_->currentFrame();
    const bool lockable = page >= 1 && page <= settings_.lockedCategories && item % 2 == 0;
    return lockable && gameHost().sharedObj().getInt(unlockKey(category_)) == 0;
}

void ItemMenu::strfun() {
    tweenTo(this, *strip_, kStripSeconds,
            {.x = settings_.stripX, .onComplete = [this] { startf(); }});
    container_->child("close_bt")
        .addEventListener(MouseEvent::MOUSE_DOWN, this, &ItemMenu::panelcloseFun1);
}

void ItemMenu::startf() {
    for (int category = 1; category <= kMostCategories; ++category) {
        MovieClip* button = strip_->find("panel.c" + std::to_string(category));
        if (button == nullptr) {
            return;
        }
        button->setButtonMode(true);
        button->addEventListener(MouseEvent::CLICK, this,
                                 [this, category] { clickFunc1(category); });
    }
}

void ItemMenu::clickFunc1(int category) {
    category_ = category;
    if (page_->currentFrame() == category) {
        return;
    }
    tweenTo(this, *container_, kSlideSeconds,
            {.x = settings_.pageOutX, .onComplete = [this] { openPage(); }});
}

void ItemMenu::openPage() {
    tweenTo(this, *container_, kSlideSeconds, {.x = settings_.pageInX});
    page_->gotoAndStop(category_);
    scrollfun();
    drawLooks();
    armItems();
}

void ItemMenu::panelcloseFun1() {
    tweenTo(this, *container_, kSlideSeconds, {.x = settings_.pageOutX, .onComplete = [this] {
                                                   page_->gotoAndStop(page_->totalFrames());
                                               }});
}

void ItemMenu::dragFunc(int item) {
    const MovieClip* tapped = page_->find("c" + std::to_string(item));
    if (tapped == nullptr) {
        return;
    }
    if (tapped->currentFrame() == kFreeLook) {
        onChoice_(page_->currentFrame(), item);
    } else if (gameHost().adsSupported() &&
               gameHost().sharedObj().getInt(unlockKey(category_)).value_or(0) == 0) {
        requestUnlock();
    }
}

void ItemMenu::requestUnlock() {
    const int category = category_;
    gameHost().showRewardAd(this, [this, category](bool earned) {
        if (earned) {
            unlock(category);
        }
    });
}

void ItemMenu::unlock(int category) {
    Store& store = gameHost().sharedObj();
    store.setInt(unlockKey(category), 1);
    store.flush();
    drawLooks();
}

void ItemMenu::removeeventfun() {
    for (MovieClip* item : items()) {
        item->setButtonMode(false);
        item->removeEventListeners(MouseEvent::CLICK, this);
    }
}

void ItemMenu::addeventfun() {
    if (category_ == 0) {
        return;
    }
    page_->gotoAndStop(kRebuildFrame);
    page_->gotoAndStop(category_);
    drawLooks();
    armItems();
}

void ItemMenu::scrollfun() {
    drag_.setScroller(*page_);
}

void ItemMenu::drawLooks() {
    for (int item = 1; item <= settings_.items; ++item) {
        if (MovieClip* clip = page_->find("c" + std::to_string(item))) {
            clip->gotoAndStop(isLocked(item) ? kLockedLook : kFreeLook);
        }
    }
}

void ItemMenu::armItems() {
    if (page_->currentFrame() > settings_.lockedCategories) {
        return;
    }
    for (int item = 1; item <= settings_.items; ++item) {
        if (MovieClip* clip = page_->find("c" + std::to_string(item))) {
            clip->setButtonMode(true);
            clip->addEventListener(MouseEvent::CLICK, this, [this, item] { dragFunc(item); });
        }
    }
}

std::vector<MovieClip*> ItemMenu::items() const {
    std::vector<MovieClip*> found;
    for (int item = 1; item <= settings_.items; ++item) {
        if (MovieClip* clip = page_->find("c" + std::to_string(item))) {
            found.push_back(clip);
        }
    }
    return found;
}

std::string ItemMenu::unlockKey(int category) const {
    return settings_.unlockPrefix + std::to_string(category);
}

} // namespace pawkeep
