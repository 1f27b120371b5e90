#include "webgame/item_menu.h"

#include "runtime/motion/tweens.h"
#include "runtime/storage/store.h"
#include "runtime/time/timer.h"
#include "webgame/game_host.h"
#include "webgame/instance_number.h"
#include "webgame/music_name_defined.h"

namespace pawkeep {
namespace {

constexpr double kSlideInDelayMs = 500;
constexpr double kStripSeconds = 1;
constexpr double kPageSeconds = 0.5;
constexpr int kRefreshFrame = 8;
constexpr int kFreeLook = 1;
constexpr int kLockedLook = 2;

} // namespace

ItemMenu::ItemMenu(MovieClip& main, Settings settings, ChoiceHandler onChoice)
    : settings_(std::move(settings)), onChoice_(std::move(onChoice)), strip_(main.child("panel")),
      container_(main.child("panel1")), page_(main.child("panel1.panel1")),
      drag_([this] { removeeventfun(); }, [this] { addeventfun(); }) {
    if (settings_.lockedCategories == 0) {
        settings_.lockedCategories = settings_.categories;
    }
    page_->gotoAndStop(settings_.waitingFrame);
    drag_.setScroller(*page_);
    setTimeout(this, kSlideInDelayMs, [this] { strfun(); });
}

void ItemMenu::strfun() {
    if (!strip_ || !container_) {
        return;
    }
    tweenTo(this, *strip_, kStripSeconds,
            {.x = settings_.stripX, .onComplete = [this] { startf(); }});
    container_->child<DisplayObject>("close_bt")
        .addEventListener(MouseEvent::MOUSE_DOWN, this, &ItemMenu::panelcloseFun1);
}

void ItemMenu::startf() {
    // Only while the menu is still shown.
    if (!strip_ || strip_->stage() == nullptr) {
        return;
    }
    for (int category = 1; category <= settings_.categories; ++category) {
        auto* button = strip_->find<DisplayObject>("panel.c" + std::to_string(category));
        if (button == nullptr) {
            return;
        }
        button->setButtonMode(true);
        button->addEventListener(MouseEvent::CLICK, this, &ItemMenu::clickFunc1);
        // What the waiting page shows of the category is as good as its button.
        if (auto* invitation = page_->find<DisplayObject>("k" + std::to_string(category))) {
            invitation->setButtonMode(true);
            invitation->addEventListener(MouseEvent::CLICK, this, &ItemMenu::clickFunc1);
        }
    }
}

void ItemMenu::clickFunc1(Event& tap) {
    category_ = numberAfter(tap.currentTarget<DisplayObject>()->name(), 1);
    if (page_->currentFrame() == category_) {
        return;
    }
    tweenTo(
        this, *container_, kPageSeconds,
        {.x = settings_.pageOutX, .ease = settings_.slideOut, .onComplete = [this] { slideIn(); }});
}

void ItemMenu::slideIn() {
    // The chosen page rides in on its container. A later tap while the container slid out has
    // replaced the category: its page is the one shown.
    tweenTo(this, *container_, kPageSeconds, {.x = settings_.pageInX});
    openPage();
}

void ItemMenu::openPage() {
    page_->gotoAndStop(category_);
    drag_.setScroller(*page_);
    drawLooks();
    armItems();
}

void ItemMenu::panelcloseFun1() {
    tweenTo(this, *container_, kPageSeconds,
            {.x = settings_.pageOutX, .ease = settings_.slideOut, .onComplete = [this] {
                 page_->gotoAndStop(page_->totalFrames());
             }});
}

void ItemMenu::addeventfun() {
    // After a release on the page, the page is drawn afresh so that its items answer taps again.
    if (category_ < 1 || category_ > settings_.categories) {
        return;
    }
    // The detour makes the items anew: a padlock that was shaking shakes on in its new self.
    const int shakeFrame = shakingLock_ ? shakingLock_->currentFrame() : 1;
    page_->gotoAndStop(kRefreshFrame);
    page_->gotoAndStop(category_);
    drawLooks();
    armItems();
    if (shakeFrame > 1) {
        if (auto* lock = page_->find<MovieClip>(shakingItem_ + ".lock")) {
            lock->gotoAndPlay(shakeFrame);
            shakingLock_ = *lock;
        }
    }
}

void ItemMenu::removeeventfun() {
    for (MovieClip* item : items()) {
        item->removeEventListeners(MouseEvent::CLICK, this);
        item->setButtonMode(false);
    }
}

void ItemMenu::drawLooks() {
    const int category = page_->currentFrame();
    // A category whose key is missing is free.
    const bool locked =
        hasLocks(category) && gameHost().sharedObj().getInt(unlockKey(category)) == 0;
    for (MovieClip* item : items()) {
        item->gotoAndStop(locked && numberAfter(item->name(), 1) % 2 == 0 ? kLockedLook
                                                                          : kFreeLook);
        // A padlock promises a video only where one can play.
        if (auto* badge = item->find<DisplayObject>("lock.swing.video")) {
            badge->setVisible(gameHost().adsSupported());
        }
    }
}

void ItemMenu::armItems() {
    if (!hasLocks(page_->currentFrame())) {
        return;
    }
    for (MovieClip* item : items()) {
        item->setButtonMode(true);
        item->addEventListener(MouseEvent::CLICK, this, &ItemMenu::dragFunc);
    }
}

bool ItemMenu::hasLocks(int category) const {
    return category >= 1 && category <= settings_.lockedCategories;
}

void ItemMenu::dragFunc(Event& tap) {
    auto* item = tap.currentTarget<MovieClip>();
    // The page's own category, not the strip's last tap: a page still sliding away for the next
    // category shows, and unlocks, its own items.
    const int category = page_->currentFrame();
    if (item->currentFrame() == kFreeLook) {
        onChoice_(category, numberAfter(item->name(), 1));
    } else {
        requestUnlock(category, *item);
    }
}

void ItemMenu::requestUnlock(int category, MovieClip& item) {
    GameHost& host = gameHost();
    if (host.sharedObj().getInt(unlockKey(category)).value_or(0) != 0) {
        return;
    }
    // The host answers from inside the call when no advertisement can play now.
    asking_ = true;
    host.showRewardAd(this, [this, category, tapped = Handle<MovieClip>(item)](bool earned) {
        if (earned) {
            unlock(category);
        } else if (asking_ && tapped) {
            refuse(*tapped);
        }
    });
    asking_ = false;
}

void ItemMenu::refuse(MovieClip& item) {
    if (auto* lock = item.find<MovieClip>("lock")) {
        lock->gotoAndPlay("shake");
        shakingLock_ = *lock;
        shakingItem_ = item.name();
    }
    gameHost().playSound(MusicNameDefined::LOCKED);
}

void ItemMenu::unlock(int category) {
    Store& store = gameHost().sharedObj();
    store.setInt(unlockKey(category), 1);
    store.flush();
    if (page_ && page_->currentFrame() == category) {
        drawLooks();
    }
}

std::vector<MovieClip*> ItemMenu::items() const {
    std::vector<MovieClip*> found;
    for (int item = 1; page_ && item <= settings_.items; ++item) {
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
