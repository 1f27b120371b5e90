#include "webgame/item_menu.h"

#include "runtime/motion/tweens.h"
#include "runtime/time/timer.h"
#include "webgame/game_host.h"

#include <charconv>

namespace pawkeep {
namespace {

constexpr double kSlideInDelayMs = 500;
constexpr double kStripSeconds = 1;
constexpr double kPageSeconds = 0.5;
constexpr int kRefreshFrame = 8;
constexpr int kMostItems = 9;

int numberIn(std::string_view name) {
    int number = 0;
    if (name.size() > 1) {
        std::from_chars(name.data() + 1, name.data() + name.size(), number);
    }
    return number;
}

} // namespace

ItemMenu::ItemMenu(MovieClip& main, Settings settings, ChoiceHandler onChoice)
    : settings_(std::move(settings)), onChoice_(std::move(onChoice)), strip_(main.child("panel")),
      container_(main.child("panel1")), page_(main.child("panel1.panel1")),
      drag_([this] { removeeventfun(); }, [this] { strfun(); }) {
    page_->gotoAndStop(settings_.waitingFrame);
    drag_.setScroller(*page_);
    setTimeout(this, kSlideInDelayMs, [this] { startf(); });
}

void ItemMenu::startf() {
    if (!strip_ || !container_) {
        return;
    }
    tweenTo(this, *strip_, kStripSeconds,
            {.x = settings_.stripX, .ease = ease::quadOut, .onComplete = [this] {
                 // Only while the menu is still shown.
                 if (!strip_ || strip_->stage() == nullptr) {
                     return;
                 }
                 for (int category = 1; category <= settings_.categories; ++category) {
                     DisplayObject& button =
                         strip_->child<DisplayObject>("panel.c" + std::to_string(category));
                     button.setButtonMode(true);
                     button.addEventListener(MouseEvent::CLICK, this, &ItemMenu::clickFunc1);
                 }
             }});
    container_->child<DisplayObject>("close_bt")
        .addEventListener(MouseEvent::MOUSE_DOWN, this, &ItemMenu::panelcloseFun1);
}

void ItemMenu::clickFunc1(Event& tap) {
    category_ = numberIn(tap.currentTarget<DisplayObject>()->name());
    if (page_->currentFrame() == category_) {
        return;
    }
    tweenTo(this, *container_, kPageSeconds,
            {.x = settings_.pageOutX, .ease = ease::quadIn, .onComplete = [this] {
                 tweenTo(this, *container_, kPageSeconds,
                         {.x = settings_.pageInX, .ease = ease::quadOut, .onComplete = [this] {
                              openPage();
                          }});
             }});
}

void ItemMenu::openPage() {
    page_->gotoAndStop(category_);
    drag_.setScroller(*page_);
    addeventfun();
}

void ItemMenu::panelcloseFun1() {
    tweenTo(this, *container_, kPageSeconds,
            {.x = settings_.pageOutX, .ease = ease::quadIn, .onComplete = [this] {
                 page_->gotoAndStop(page_->totalFrames());
             }});
}

void ItemMenu::strfun() {
    // After a drag, the page is drawn afresh so that its items answer taps again.
    if (category_ < 1 || category_ > settings_.categories) {
        return;
    }
    page_->gotoAndStop(kRefreshFrame);
    page_->gotoAndStop(category_);
    addeventfun();
}

std::vector<MovieClip*> ItemMenu::items() const {
    std::vector<MovieClip*> found;
    for (int item = 1; page_ && item <= kMostItems; ++item) {
        if (MovieClip* clip = page_->find("c" + std::to_string(item))) {
            found.push_back(clip);
        }
    }
    return found;
}

std::string ItemMenu::unlockKey(int category) const {
    return settings_.unlockPrefix + std::to_string(category);
}

void ItemMenu::drawLooks() {
    const int category = page_->currentFrame();
    const bool locked = gameHost().sharedObj().getInt(unlockKey(category)).value_or(0) == 0;
    for (MovieClip* item : items()) {
        item->gotoAndStop(locked && numberIn(item->name()) % 2 == 0 ? 2 : 1);
    }
}

void ItemMenu::armItems() {
    for (MovieClip* item : items()) {
        item->setButtonMode(true);
        item->addEventListener(MouseEvent::CLICK, this, &ItemMenu::dragFunc);
    }
}

void ItemMenu::addeventfun() {
    drawLooks();
    armItems();
}

void ItemMenu::removeeventfun() {
    for (MovieClip* item : items()) {
        item->removeEventListeners(MouseEvent::CLICK, this);
        item->setButtonMode(false);
    }
}

void ItemMenu::dragFunc(Event& tap) {
    auto* item = tap.currentTarget<MovieClip>();
    const int category = page_->currentFrame();
    if (item->currentFrame() == 1) {
        onChoice_(category, numberIn(item->name()));
    } else {
        requestUnlock(category);
    }
}

void ItemMenu::requestUnlock(int category) {
    GameHost& host = gameHost();
    if (!host.adsSupported() || host.sharedObj().getInt(unlockKey(category)).value_or(0) != 0) {
        return;
    }
    host.showRewardAd(this, [this, category](bool earned) {
        if (earned) {
            unlock(category);
        }
    });
}

void ItemMenu::unlock(int category) {
    Store& store = gameHost().sharedObj();
    store.setInt(unlockKey(category), 1);
    store.flush();
    if (page_ && page_->currentFrame() == category) {
        drawLooks();
    }
}

} // namespace pawkeep
