#include "steps1/care_scene.h"

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "steps1/art_clips.h"
#include "steps1/game_main1.h"
#include "steps1/tool.h"
#include "webgame/music_controller.h"
#include "webgame/shake_help.h"

#include <charconv>
#include <cmath>

namespace pawkeep {
namespace {

constexpr int kLayerScale = 40;
constexpr int kScrubScale = 40;
constexpr int kTapScale = 100;
constexpr double kRubPlayOnMs = 300;
constexpr double kScrubPlayOnMs = 250;
constexpr double kTapPlayOnMs = 300;
constexpr double kSpotsPlayOnMs = 500;
constexpr double kBuildFade = 0.02;
constexpr double kEraseFade = 0.08;
constexpr double kErasedAt = 0.2;
constexpr int kScrubChance = 4;
constexpr int kRubChance = 2;

void setDrag(DisplayObject& object) {
    object.startDrag(true);
}

MovieClip* clipOf(DisplayObject* object) {
    Sprite* sprite = object != nullptr ? object->asSprite() : nullptr;
    return sprite != nullptr ? sprite->asClip() : nullptr;
}

Stage& theStage() {
    return runtime().stage();
}

Point pointerAt() {
    return runtime().pointer().position();
}

} // namespace

CareScene::CareScene(const ClipArt& art, RubStyle rubStyle, std::vector<std::string> sounds)
    : MovieClip(art), rubStyle_(rubStyle), sounds_(std::move(sounds)) {}

void CareScene::script(std::initializer_list<Script> scripts) {
    for (const auto& [frame, call] : scripts) {
        addFrameScript(frame, call);
    }
}

void CareScene::playOnce(const std::string& name) {
    MusicController::getInstance().play(name, 1);
}

void CareScene::restart(const std::string& name) {
    MusicController::getInstance().stop(name);
    playOnce(name);
}

void CareScene::playOnAfter(double milliseconds) {
    setTimeout(&delays_, milliseconds, [this] { play(); });
}

void CareScene::showNext() {
    if (parent() != nullptr) {
        if (DisplayObject* next = parent()->find<DisplayObject>("nextBtn")) {
            next->setVisible(true);
        }
    }
}

void CareScene::follow(DisplayObject& clip, bool swings) {
    makeTransparent(clip);
    setDrag(clip);
    if (swings) {
        ShakeHelp::getInstance().setShakeData(clip);
    }
}

void CareScene::stopFollowing(DisplayObject& clip) {
    if (runtime().pointer().dragged() == &clip) {
        DisplayObject::stopDrag();
    }
}

void CareScene::updateBar(double value, double maximum, int scale) {
    Tool::on_scale_Change(find("loading"), value, maximum, scale);
}

void CareScene::distory() {
    stop();
    routine_.disown();
    carrying_.disown();
    delays_.disown();
    patches_.clear();
    ShakeHelp::getInstance().stop();
    DisplayObject::stopDrag();
    for (const std::string& sound : sounds_) {
        MusicController::getInstance().stop(sound);
    }
    runtime().pointer().show();
}

void CareScene::setMC(std::string_view name) {
    if (MovieClip* picture = find(name)) {
        picture->gotoAndStop(idc_);
        makeTransparent(*picture);
    }
}

void CareScene::setTipShadow(std::string_view objName, bool shown) {
    if (DisplayObject* tip = find<DisplayObject>("tip")) {
        tip->setVisible(shown);
    }
    if (DisplayObject* tip2 = find<DisplayObject>("tip2")) {
        tip2->setVisible(!shown);
    }
    if (DisplayObject* shadow = find<DisplayObject>(std::string(objName) + "_shadow")) {
        shadow->setVisible(shown);
    }
}

void CareScene::showTip(bool shown) {
    for (const std::string& name : tipArr) {
        if (DisplayObject* tip = find<DisplayObject>(name)) {
            tip->setVisible(shown);
        }
    }
}

// Taking up the tool.

void CareScene::onGoToTimeline(std::string_view btnName) {
    stop();
    MovieClip& tool = child(btnName);
    tool.setButtonMode(true);
    tool.addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this, &tool] {
        tool.removeEventListeners(&routine_);
        if (tool.totalFrames() > 1) {
            tool.gotoAndStop(2);
        }
        play();
    });
    if (MovieClip* gensui = follower()) {
        follow(*gensui, true);
        runtime().pointer().hide(this);
    }
}

// Carrying an item.

void CareScene::onOneTargetDownUp(std::string_view name, Carry carry, std::string_view gensuiName,
                                  std::string_view hit, Callback done) {
    const std::string target(hit.empty() ? "hit" : hit);
    joinChildren(child<DisplayObject>(target));
    stop();
    if (!gensuiName.empty()) {
        if (DisplayObject* art = find<DisplayObject>(gensuiName)) {
            makeTransparent(*art);
        }
    }
    MovieClip& item = child(name);
    const std::string tip = "t" + std::string(name);
    if (find<DisplayObject>(tip) != nullptr) {
        tipArr.push_back(tip);
    }
    joinChildren(item);
    item.setButtonMode(true);
    hitnames_[item.name()] = target;
    carryDone_[item.name()] = std::move(done);
    const char* pickUp = carry == Carry::byMove ? MouseEvent::MOUSE_MOVE : MouseEvent::MOUSE_DOWN;
    item.addEventListener(pickUp, &routine_, [this, &item, carry] {
        if (carry == Carry::byMove) {
            item.removeEventListeners(&routine_);
            ond2(item);
            child<DisplayObject>(hitnames_[item.name()])
                .addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onMOve2(); });
        } else if (!item_) {
            ond2(item);
            if (MovieClip* bucket = find("tong")) {
                bucket->gotoAndStop(2);
            }
            theStage().addEventListener(MouseEvent::MOUSE_UP, &carrying_, [this] { onu2(); });
            theStage().addEventListener(Event::ENTER_FRAME, &carrying_,
                                        [this] { onHitFunction(); });
        }
    });
    setTipShadow(name, true);
}

void CareScene::ond2(MovieClip& item) {
    item_ = item;
    int number = 0;
    const std::string& name = item.name();
    std::from_chars(name.data() + 1, name.data() + name.size(), number);
    setTipShadow(name, false);
    DisplayObject* art =
        number > 0 ? find<DisplayObject>("gensui" + std::to_string(number)) : nullptr;
    if (art == nullptr) {
        art = &item;
        makeTransparent(item);
        item.stop();
    }
    carried_ = *art;
    carriedAt_ = art->position();
    carriedDepth_ = getChildIndex(*art);
    addChild(*art);
    setDrag(*art);
    showTip(false);
}

void CareScene::onMOve2() {
    const std::string name = item_ ? item_->name() : std::string();
    child<DisplayObject>(hitnames_[name]).removeEventListeners(&routine_);
    if (carried_) {
        stopFollowing(*carried_);
        carried_->setVisible(false);
    }
    item_ = nullptr;
    if (Callback done = carryDone_[name]) {
        done();
    } else {
        gotoAndPlay(currentFrame() + 1);
    }
}

void CareScene::putBack() {
    stopFollowing(*carried_);
    carried_->setPosition(carriedAt_);
    if (carried_.get() == item_.get()) {
        setChildIndex(*item_, carriedDepth_);
        item_->setMouseEnabled(true);
    }
}

void CareScene::onHitFunction() {
    if (!item_ || !carried_) {
        return;
    }
    DisplayObject& target = child<DisplayObject>(hitnames_[item_->name()]);
    if (!target.hitTestPoint(pointerAt(), true)) {
        return;
    }
    MovieClip& item = *item_;
    target.setAlpha(1);
    setTipShadow(item.name(), true);
    carrying_.disown();
    item.removeEventListeners(&routine_);
    item.setVisible(false);
    putBack();
    showTip(false);
    item_ = nullptr;
    if (Callback done = carryDone_[item.name()]) {
        done();
    } else {
        gotoAndPlay(currentFrame() + 1);
    }
}

void CareScene::onu2() {
    carrying_.disown();
    if (item_ && carried_) {
        setTipShadow(item_->name(), true);
        putBack();
    }
    item_ = nullptr;
    if (MovieClip* bucket = find("tong")) {
        bucket->gotoAndStop(1);
    }
    showTip(true);
}

// Rubbing a layer in or away.

void CareScene::onlv23545(double cx, double cy, double s, std::string_view hitname,
                          std::string_view sou, std::string_view d1, std::string_view d2) {
    stop();
    sound_ = sou;
    step_ = s;
    layerAt_ = {cx, cy};
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    setDrag(gensui);
    runtime().pointer().hide(this);
    MovieClip& layer = child(hitname);
    layer_ = layer;
    layer.setAlpha(1);
    makeTransparent(layer);
    fadeIn_ = d1.empty() ? nullptr : find<DisplayObject>(d1);
    fadeOut_ = d2.empty() ? nullptr : find<DisplayObject>(d2);
    for (DisplayObject* fade : {fadeIn_.get(), fadeOut_.get()}) {
        if (fade != nullptr) {
            makeTransparent(*fade);
        }
    }
    theStage().addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onRub(); });
    patches_.clear();
    for (const Ref<DisplayObject>& patch : layer.children()) {
        if (isMose == 1) {
            patch->setAlpha(0);
        }
        patches_.emplace_back(*patch);
    }
    total_ = static_cast<int>(patches_.size());
    done_ = 0;
    updateRubBar();
}

void CareScene::onRub() {
    MovieClip* gensui = follower();
    DisplayObject* probe = gensui != nullptr ? gensui->find<DisplayObject>("hit") : nullptr;
    if (probe == nullptr) {
        return;
    }
    // A copy: finishing the layer empties the list.
    const std::vector<Handle<DisplayObject>> patches = patches_;
    for (const Handle<DisplayObject>& patch : patches) {
        if (!patch || !probe->hitTestPoint(layerAt_ + patch->position(), true)) {
            continue;
        }
        if (!MusicController::getInstance().isActive(sound_)) {
            playOnce(sound_);
        }
        if (rubPatch(*patch) && done_ >= total_) {
            stopFollowing(*gensui);
            gensui->setVisible(false);
            routine_.disown();
            patches_.clear();
            runtime().pointer().show();
            MusicController::getInstance().stop(sound_);
            playOnAfter(kRubPlayOnMs);
            return;
        }
        updateRubBar();
    }
}

bool CareScene::rubPatch(DisplayObject& patch) {
    const auto fade = [](const Handle<DisplayObject>& layer, double by) {
        if (layer) {
            layer->setAlpha(layer->alpha() + by);
        }
    };
    if (isMose == 1) {
        if (patch.alpha() == 1) {
            return false;
        }
        patch.setAlpha(patch.alpha() + step_);
        if (patch.alpha() < 1) {
            return false;
        }
        patch.setAlpha(1);
        ++done_;
        updateRubBar();
        fade(fadeOut_, -kBuildFade);
        fade(fadeIn_, kBuildFade);
        return true;
    }
    if (patch.alpha() == 0) {
        return false;
    }
    patch.setAlpha(patch.alpha() - step_);
    if (patch.alpha() > kErasedAt) {
        return false;
    }
    patch.setAlpha(0);
    patch.setVisible(false);
    ++done_;
    updateRubBar();
    fade(fadeOut_, -kEraseFade);
    fade(fadeIn_, kEraseFade);
    return true;
}

void CareScene::updateRubBar() {
    if (total_ == 0) {
        return;
    }
    double sum = 0;
    for (const Handle<DisplayObject>& patch : patches_) {
        sum += patch ? patch->alpha() : 0;
    }
    updateBar(isMose == 1 ? sum : total_ - sum, total_, kLayerScale);
}

// Scrubbing.

void CareScene::lv33(int cur, int tt, std::string_view sn) {
    stop();
    scrubFrom_ = cur;
    scrubTo_ = tt;
    sound_ = sn;
    child<DisplayObject>("g").setButtonMode(true);
    if (MovieClip* gensui = follower()) {
        follow(*gensui, true);
        runtime().pointer().hide(this);
        if (gensui->totalFrames() == 2) {
            theStage().addEventListener(Event::ENTER_FRAME, &routine_,
                                        [this] { watchScrubTool(); });
        }
    }
    updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    theStage().addEventListener(MouseEvent::MOUSE_MOVE, &routine_, [this] { onScrub(); });
}

void CareScene::watchScrubTool() {
    MovieClip* gensui = follower();
    const DisplayObject* area = find<DisplayObject>("g");
    if (gensui != nullptr && area != nullptr) {
        gensui->gotoAndStop(area->hitTestPoint(pointerAt(), true) ? 2 : 1);
    }
}

void CareScene::onScrub() {
    const int r = runtime().random().below(100);
    const DisplayObject* area = find<DisplayObject>("g");
    if (r % kScrubChance != 0 || area == nullptr || !area->hitTestPoint(pointerAt(), true)) {
        return;
    }
    if (!MusicController::getInstance().isActive(sound_)) {
        playOnce(sound_);
    }
    nextFrame();
    if (currentFrame() < scrubTo_) {
        updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    }
}

void CareScene::removelv3333() {
    runtime().pointer().show();
    updateBar(currentFrame() - scrubFrom_, scrubTo_ - scrubFrom_, kScrubScale);
    routine_.disown();
    MusicController::getInstance().stop(sound_);
    ShakeHelp::getInstance().stop();
    playOnAfter(kScrubPlayOnMs);
}

// Tapping the spots of a container.

void CareScene::on245() {
    stop();
    done_ = 0;
    MovieClip& container = child("conter");
    container.setAlpha(1);
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    setDrag(gensui);
    const int spots = idc_ > 2 ? 5 : 4;
    total_ = spots;
    for (int spot = 0; spot < spots; ++spot) {
        const std::string name = std::string("hit") + static_cast<char>('a' + spot);
        MovieClip& target = container.child(name);
        target.setButtonMode(true);
        joinChildren(target);
        target.addEventListener(MouseEvent::MOUSE_DOWN, &routine_, [this, &target, &container] {
            MovieClip* tool = follower();
            if (tool == nullptr || tool->currentFrame() != 1) {
                return;
            }
            restart("Jia");
            target.removeEventListeners(&routine_);
            target.setMouseEnabled(false);
            target.gotoAndStop(2);
            tool->gotoAndStop(2);
            if (DisplayObject* tip = container.find<DisplayObject>("t" + target.name())) {
                tip->setVisible(false);
            }
            if (++done_ == total_) {
                setTimeout(&delays_, kSpotsPlayOnMs, [this] {
                    if (MovieClip* gensui = follower()) {
                        stopFollowing(*gensui);
                        gensui->setVisible(false);
                    }
                    play();
                });
            }
        });
    }
}

// Tapping each target once.

void CareScene::lv6(std::string_view letters, bool isT, double timeN, std::string_view souj,
                    bool isMove) {
    stop();
    const std::string sound(souj);
    MovieClip& gensui = child("gensui");
    for (const char letter : letters) {
        MovieClip& target = child(std::string("hit") + letter);
        target.setButtonMode(true);
        joinChildren(target);
        target.gotoAndStop(1);
        const char* type = isMove ? MouseEvent::MOUSE_MOVE : MouseEvent::CLICK;
        target.addEventListener(type, &routine_, [this, &target, &gensui, isT, timeN, sound] {
            if (gensui.mouseEnabled()) {
                return;
            }
            gensui.setMouseEnabled(true);
            if (!sound.empty()) {
                restart(sound);
            }
            target.removeEventListeners(&routine_);
            if (isT) {
                target.gotoAndPlay(2);
                gensui.gotoAndPlay(2);
                gensui.setVisible(false);
            } else {
                target.gotoAndStop(2);
                gensui.gotoAndStop(2);
            }
            if (MovieClip* tip = find("t" + target.name())) {
                tip->stop();
                tip->setVisible(false);
            }
            setTimeout(&routine_, timeN, [this, &gensui] {
                makeTransparent(gensui);
                gensui.setVisible(true);
                ++done_;
                updateBar(done_, total_, kTapScale);
                if (done_ == total_) {
                    playOnAfter(kTapPlayOnMs);
                }
            });
        });
    }
    follow(gensui, true);
    runtime().pointer().hide(this);
    done_ = 0;
    total_ = static_cast<int>(letters.size());
    updateBar(done_, total_, kTapScale);
}

// Rubbing targets through their frames.

void CareScene::lv7(std::vector<std::string> arr, std::string_view souj, bool b, int maxn) {
    cap_ = maxn;
    stop();
    sound_ = souj;
    MovieClip& gensui = child("gensui");
    follow(gensui, b);
    runtime().pointer().hide(this);
    for (const std::string& name : arr) {
        MovieClip& target = child(name);
        target.setButtonMode(true);
        joinChildren(target);
        target.addEventListener(MouseEvent::MOUSE_MOVE, &routine_,
                                [this](Event& move) { onRubTarget(move); });
    }
    targets_ = std::move(arr);
    done_ = 0;
    total_ = static_cast<int>(targets_.size());
    updateRubTargetsBar();
}

void CareScene::onRubTarget(Event& move) {
    if (rubStyle_.byChance && runtime().random().below(100) % kRubChance != 0) {
        return;
    }
    MovieClip* target = clipOf(move.currentTarget<DisplayObject>());
    if (target == nullptr) {
        return;
    }
    MusicController& music = MusicController::getInstance();
    if (target->currentFrame() < target->totalFrames()) {
        if (!sound_.empty() && !music.isActive(sound_)) {
            playOnce(sound_);
        }
        target->nextFrame();
    } else {
        if (music.isActive(sound_)) {
            music.stop(sound_);
        }
        if (DisplayObject* tip = find<DisplayObject>("t" + target->name())) {
            tip->setVisible(false);
        }
        if (MovieClip* gensui = follower()) {
            gensui->gotoAndStop(1);
        }
        target->removeEventListeners(&routine_);
        target->setMouseEnabled(false);
        if (++done_ == total_) {
            targets_.clear();
            cap_ = 0;
            sound_.clear();
            routine_.disown();
            playOnAfter(kRubPlayOnMs);
            return;
        }
    }
    updateRubTargetsBar();
}

void CareScene::updateRubTargetsBar() {
    double value = 0;
    for (const std::string& name : targets_) {
        if (const MovieClip* target = find(name)) {
            value += target->currentFrame();
        }
    }
    updateBar(value, cap_, rubStyle_.barScale);
}

// Swatting two targets.

void CareScene::lv1235() {
    done_ = 0;
    total_ = 2;
    stop();
    MovieClip& gensui = child("gensui");
    makeTransparent(gensui);
    setDrag(gensui);
    for (const char* name : {"hita", "hitb"}) {
        MovieClip& target = child(name);
        joinChildren(target);
        target.setButtonMode(true);
        target.addEventListener(MouseEvent::MOUSE_DOWN, &routine_, [this, &target, &gensui] {
            if (gensui.currentFrame() != 1) {
                return;
            }
            restart("Paipai");
            gensui.gotoAndPlay(2);
            target.setMouseEnabled(false);
            target.removeEventListeners(&routine_);
            if (auto* pest = dynamic_cast<SwatTarget*>(&target)) {
                pest->die();
            }
            if (++done_ == total_) {
                setTimeout(&delays_, kSpotsPlayOnMs, [this] {
                    if (MovieClip* tool = follower()) {
                        stopFollowing(*tool);
                        tool->setVisible(false);
                    }
                    play();
                });
            }
        });
    }
}

} // namespace pawkeep
