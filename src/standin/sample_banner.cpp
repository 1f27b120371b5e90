/*
 * Fetches a banner through the ad network and keeps its clip on the stage only while it is both
 * loaded and shown. Loading and showing may come in either order, since both end in updateStage.
 * After destroy, show and hide throw until load is called again.
 */
#include "standin/sample_banner.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"

#include <cmath>

namespace pawkeep::standin {

SampleBanner::SampleBanner(SampleAdNetwork& network)
    : network_(network), clip_(makeClip("SampleBanner")) {
    clip_->setName("sampleBanner");
}

SampleBanner::~SampleBanner() {
    clip_->removeFromParent();
}

void SampleBanner::load(const AdRequest& request) {
    // Only the ban is lifted here: destroy left shown_ false, so a reloaded banner stays off the
    // stage until show.
    destroyed_ = false;
    network_.fetch(this, unit_, request, [this](auto error) {
        if (error) {
            events_.error(*error);
            return;
        }
        loaded_ = true;
        events_.loaded();
        updateStage();
    });
}

void SampleBanner::place(Edge edge) {
    const DisplayObject& ground = clip_->child("ground");
    clip_->setPosition((Stage::kWidth - ground.width()) / 2,
                       edge == Edge::top ? 0 : Stage::kHeight - ground.height());
}

void SampleBanner::destroy() {
    // Must run before destroyed_ is set, because setShown throws on a destroyed banner.
    setShown(false);
    disown();
    loaded_ = false;
    destroyed_ = true;
}

BannerView::Size SampleBanner::size() const {
    // Turns stage units into screen pixels, each axis by its own ratio: a ground half as wide as
    // the stage gives half of screenWidth.
    const DeviceFacts& facts = runtime().system().facts();
    const DisplayObject& ground = clip_->child("ground");
    return {static_cast<int>(std::lround(ground.width() * facts.screenWidth / Stage::kWidth)),
            static_cast<int>(std::lround(ground.height() * facts.screenHeight / Stage::kHeight))};
}

void SampleBanner::setShown(bool shown) {
    if (destroyed_) {
        throw std::runtime_error("the banner view has been destroyed");
    }
    shown_ = shown;
    updateStage();
}

void SampleBanner::updateStage() {
    if (loaded_ && shown_) {
        runtime().stage().addChild(clip_);
    } else {
        clip_->removeFromParent();
    }
}

} // namespace pawkeep::standin
