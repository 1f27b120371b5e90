/*
 * Hides the game around an interstitial with a loading screen and a cover, and takes them away
 * again through chained timeouts and tweens. The curtain owns those pending steps, so `disown`
 * drops them; `showLoading` and `cover` do that first, or a fade left from an earlier showing
 * would act on the new objects. The steps run one way: the loading screen fades, `closeMcLoading`
 * removes it, and the cover fades a moment later.
 */
#include "ads/ad_curtain.h"

#include "ads/ad_log.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/motion/tweens.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"

#include <utility>

namespace pawkeep {
namespace {

constexpr double kDelayBeforeFade = 900;
constexpr double kFadeSeconds = 0.1;
constexpr double kForcedCloseDelay = 2000;

template <class T>
void takeOffStage(Handle<T>& handle) {
    // Empties the handle before the removal, so a repeated call finds nothing and does nothing.
    if (T* object = std::exchange(handle, {}).get()) {
        object->removeFromParent();
    }
}

void fadeOut(const Owner* owner, DisplayObject& object, Callback onComplete) {
    tweenTo(owner, object, kFadeSeconds,
            {.alpha = 0, .ease = ease::linear, .onComplete = std::move(onComplete)});
}

} // namespace

void AdCurtain::showLoading() {
    disown();
    takeOffStage(cover_);
    removeLoading();
    loading_ = runtime().stage().addChild(makeClip("Loading"));
    loading_->setName("loadingMessageAd");
    setProgress(0);
}

void AdCurtain::setProgress(double progress) {
    loading_->child("progress_bar.bar").setScaleX(progress);
}

void AdCurtain::cover() {
    adLog("Adding black transition scene");
    disown();
    takeOffStage(cover_);
    cover_ =
        runtime().stage().addChild(make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color{}));
    cover_->setName("adCover");
    if (!loading_) {
        return;
    }
    for (const Ref<DisplayObject>& each : loading_->children()) {
        DisplayObject& part = *each;
        // `typeid` compares exact types: a part of a class derived from either stays visible.
        if (typeid(part) == typeid(TextField) || typeid(part) == typeid(MovieClip)) {
            part.setVisible(false);
        }
    }
}

void AdCurtain::lift() {
    if (!loading_) {
        setTimeout(this, kDelayBeforeFade, [this] { fadeCover(); });
        return;
    }
    setTimeout(this, kDelayBeforeFade, [this] {
        adLog("start tweening");
        fadeLoadingNow();
        // A fallback for a fade that does not complete. Normally the loading screen goes at 900 +
        // 100 = 1000 ms and the cover at 1900 + 100 = 2000 ms, so this call, at 2900 ms, finds
        // both gone.
        setTimeout(this, kForcedCloseDelay, [this] {
            adLog("forcing close");
            closeMcLoading();
        });
    });
}

void AdCurtain::fadeLoading() {
    setTimeout(this, kDelayBeforeFade, [this] { fadeLoadingNow(); });
}

void AdCurtain::removeLoading() {
    takeOffStage(loading_);
}

void AdCurtain::closeMcLoading() {
    adLog("closeMcLoading called");
    // After a refusal no cover was put up, and `fadeCover` then only logs.
    setTimeout(this, kDelayBeforeFade, [this] {
        adLog("removing _transitionRec");
        fadeCover();
    });
    removeLoading();
}

void AdCurtain::fadeLoadingNow() {
    if (loading_) {
        fadeOut(this, *loading_, [this] { closeMcLoading(); });
    }
}

void AdCurtain::fadeCover() {
    if (cover_) {
        fadeOut(this, *cover_, [this] { takeOffStage(cover_); });
    } else {
        adLog("transitionRec doesnt exist");
    }
}

} // namespace pawkeep
