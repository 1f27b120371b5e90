#include "hotel/ui_bar.h"

#include "hotel/hotel_store.h"
#include "hotel/panels.h"
#include "hotel/rules/levels.h"
#include "runtime/text/text_field.h"
#include "webgame/game_host.h"

#include <algorithm>

namespace pawkeep::hotel {

UIbar::UIbar(const ClipArt& art) : MovieClip(art) {
    child("loading").stop();
    opensMoreGames(child("more"), this);
    reset();
}

void UIbar::setLV(int lv) {
    lv_ = lv;
    HotelStore::instance().saveLevel(lv);
    child<TextField>("lv").setText(twoDigits(lv) + "/" + std::to_string(kLevelCount));
    mirror();
}

void UIbar::setMeny(int coins) {
    meny_ = coins;
    child<TextField>("jinbi").setText(std::to_string(coins));
    mirror();
}

void UIbar::setScore(int score) {
    score_ = score;
    child<TextField>("scoret").setText(std::to_string(score));
}

void UIbar::setTime(std::string time) {
    time_ = std::move(time);
    child<TextField>("timetxt").setText(time_);
}

void UIbar::setTot(int tot) {
    tot_ = tot;
    curr_ = 0;
    showTasks();
}

void UIbar::setCurr(int curr) {
    curr_ = curr;
    showTasks();
}

bool UIbar::isWin() const {
    return child("loading").currentFrame() == kFullFrame;
}

void UIbar::reset() {
    const HotelRecord record = HotelStore::instance().read();
    setLV(record.lv);
    setMeny(record.goldNum);
    setTime("00:00");
    setScore(record.fenshu);
    child("loading").gotoAndStop(1);
}

// The menu's tile shows what the hotel keeps: coins earned in a level count only once it is won,
// so a game closed before then must not show them on the menu.
void UIbar::mirror() {
    if (auto* host = runtime().services().find<GameHost>()) {
        host->storeFun1(lv_, HotelStore::instance().read().goldNum);
    }
}

void UIbar::showTasks() {
    const int percent = tot_ > 0 ? curr_ * kFullFrame / tot_ : kFullFrame;
    child("loading").gotoAndStop(std::clamp(percent, 1, kFullFrame));
}

} // namespace pawkeep::hotel
