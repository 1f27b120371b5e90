#include "runtime/motion/tweens.h"
#include "runtime/time/timer.h"
#include "steps1/art_clips.h"
#include "steps1/care_scenes.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kLitter = 8;
constexpr int kToys = 5;
constexpr int kFinishedMs = 300;
constexpr int kLastFrame = 9;
constexpr const char* kPests[] = {"hita", "hitb"};
// A pest tapped before the swatter is taken darts up and aside, and comes back.
constexpr double kDodgeAwayX = 46;
constexpr double kDodgeUpY = -38;
constexpr double kDodgeOutSeconds = 0.12;
constexpr double kDodgeBackSeconds = 0.3;
// The swatter waggles at the same tap, to say what to take.
constexpr double kBeckonDegrees = 14;
constexpr double kBeckonSeconds = 0.12;
constexpr double kSettleSeconds = 0.5;

std::vector<std::string> targets(int count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string("hit") + static_cast<char>('a' + i));
    }
    return names;
}

} // namespace

CleaningScene::CleaningScene(const ClipArt& art)
    : CareScene(art, {.barScale = 40, .byChance = false},
                {"Chui", "Ca", "Ca3", "Dong", "Paipai", "Buzz"}) {
    script({
        {1,
         [this] {
             setUpHint();
             onGoToTimeline("aa");
             tipArr.clear();
         }},
        {2, [this] { lv7(targets(6), "Ca", true, 90); }},
        {3, [this] { onGoToTimeline("aa"); }},
        {4, [this] { lv7(targets(3), "Ca3", true, 60); }},
        {5, [this] { armItems(kLitter, true); }},
        {6,
         [this] {
             if (tishiBtn_) {
                 tishiBtn_->setVisible(true);
             }
             armItems(kToys, false);
         }},
        {7,
         [this] {
             endHint();
             onGoToTimeline("aa");
             letThePestsDodge();
         }},
        {8,
         [this] {
             endHint();
             for (const char* pest : kPests) {
                 child(pest).removeEventListeners(&dodging_);
             }
             lv1235();
         }},
        {kLastFrame,
         [this] {
             endHint();
             stop();
             showNext();
         }},
    });
}

void CleaningScene::armItems(int count, bool intoBucket) {
    stop();
    done_ = 0;
    total_ = count;
    for (int i = 1; i <= count; ++i) {
        const std::string item = "a" + std::to_string(i);
        const std::string slot = intoBucket ? "hit" : "b" + std::to_string(i);
        onOneTargetDownUp(item, Carry::byPress, "", slot,
                          [this, item, intoBucket] { intoBucket ? callOK(item) : callOK1(item); });
    }
}

void CleaningScene::callOK(std::string_view item) {
    playAfresh("Dong");
    child<DisplayObject>(std::string(item) + "_shadow").setAlpha(0);
    if (MovieClip* bucket = find("tong")) {
        bucket->gotoAndStop(1);
    }
    countDrop();
}

void CleaningScene::callOK1(std::string_view item) {
    child<DisplayObject>(std::string(item) + "_shadow").setAlpha(0);
    child("b" + std::string(item.substr(1))).gotoAndStop(2);
    countDrop();
}

void CleaningScene::countDrop() {
    pointAtAWaitingItem();
    if (++done_ == total_) {
        playOnAfter(kFinishedMs);
    }
}

// The hand starts on the first item, and goes on to one that still waits once that is put away.
void CleaningScene::pointAtAWaitingItem() {
    DisplayObject* hand = find<DisplayObject>("tip");
    if (hand == nullptr) {
        return;
    }
    for (int i = 1; i <= total_; ++i) {
        const DisplayObject* item = find<DisplayObject>("a" + std::to_string(i));
        if (item != nullptr && item->visible()) {
            hand->setPosition(item->position());
            return;
        }
    }
    hand->setVisible(false);
}

// Until the swatter is taken a tap on a pest cannot swat it: it is answered all the same.
void CleaningScene::letThePestsDodge() {
    double away = kDodgeAwayX;
    for (const char* name : kPests) {
        MovieClip& pest = child(name);
        pest.addEventListener(MouseEvent::MOUSE_DOWN, &dodging_,
                              [this, &pest, away] { dodge(pest, away); });
        away = -away;
    }
}

void CleaningScene::dodge(MovieClip& pest, double away) {
    playAfresh("Buzz");
    beckonWithTheTool();
    if (isTweening(pest)) {
        return;
    }
    const Point home = pest.position();
    tweenTo(&dodging_, pest, kDodgeOutSeconds,
            {.x = home.x + away,
             .y = home.y + kDodgeUpY,
             .ease = ease::quadOut,
             .onComplete = [this, &pest, home] {
                 tweenTo(&dodging_, pest, kDodgeBackSeconds,
                         {.x = home.x, .y = home.y, .ease = ease::sineInOut});
             }});
}

void CleaningScene::beckonWithTheTool() {
    MovieClip* tool = find("aa");
    if (tool == nullptr || isTweening(*tool)) {
        return;
    }
    tweenTo(&dodging_, *tool, kBeckonSeconds,
            {.rotation = kBeckonDegrees, .onComplete = [this, tool] {
                 tweenTo(&dodging_, *tool, kSettleSeconds,
                         {.rotation = 0, .ease = ease::elasticOut});
             }});
}

void CleaningScene::setUpHint() {
    Sprite* host = parent();
    tishiBtn_ = host != nullptr ? host->find<DisplayObject>("tishi") : nullptr;
    skipBtn_ = host != nullptr ? host->find<DisplayObject>("skipBtn") : nullptr;
    if (tishiBtn_) {
        tishiBtn_->addEventListener(MouseEvent::MOUSE_DOWN, &hint_, [this] { onTishi(); });
        tishiBtn_->setVisible(false);
    }
}

void CleaningScene::onTishi() {
    tishiBtn_->setVisible(false);
    if (skipBtn_) {
        skipBtn_->setVisible(false);
    }
    // The hint picture belongs to the frames of the toys: it is found when it is asked for.
    tishiMC_ = find("tishi");
    if (tishiMC_) {
        tishiMC_->gotoAndStop(2);
        ringWhatIsLeft();
        // What is done while the hint shows goes out of it at once.
        addEventListener(Event::ENTER_FRAME, &ringing_, [this] { ringWhatIsLeft(); });
    }
    clearTimer(hintTimer_);
    hintTimer_ = setTimeout(&hint_, tishiTime, [this] {
        hintTimer_ = 0;
        showTishi();
    });
}

// The hint's parts are named for what they show: `ring` and a letter rings the pest `hit` and that
// letter, and `toy` and a number marks the toy `a` and that number, with its place. Once that one
// is done, there is nothing there to show.
void CleaningScene::ringWhatIsLeft() {
    if (!tishiMC_) {
        return;
    }
    for (const Ref<DisplayObject>& part : tishiMC_->children()) {
        const std::string& name = part->name();
        if (name.starts_with("ring")) {
            const auto* pest = find<SwatTarget>("hit" + name.substr(4));
            part->setVisible(pest != nullptr && pest->alive());
        } else if (name.starts_with("toy")) {
            const auto* toy = find<DisplayObject>("a" + name.substr(3));
            part->setVisible(toy != nullptr && toy->visible());
        }
    }
}

void CleaningScene::showTishi() {
    ringing_.disown();
    if (tishiMC_) {
        tishiMC_->gotoAndStop(1);
    }
    for (const Handle<DisplayObject>& button : {skipBtn_, tishiBtn_}) {
        if (button) {
            button->setVisible(true);
        }
    }
}

// Each frame from the toys on has a hint of its own: one that was showing when the frame was left
// has gone with it, and the buttons come back at once.
void CleaningScene::endHint() {
    if (hintTimer_ != 0) {
        clearTimer(hintTimer_);
        showTishi();
    }
}

void CleaningScene::removeTishi() {
    clearTimer(hintTimer_);
    ringing_.disown();
    hint_.disown();
    dodging_.disown();
}

void CleaningScene::distory() {
    removeTishi();
    CareScene::distory();
}

} // namespace pawkeep
