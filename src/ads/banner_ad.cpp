/*
 * Runs the banner view and draws two strips on the stage beside it, a backing and a coloured line.
 * The view arrives asynchronously through `adopt`, and until then, or without a unit, `view_` is
 * null and the operations skip it. `show` loads and places a banner; the loaded callback then
 * draws the strips from the banner's real size and the remembered edge. The strips are kept when
 * they leave the stage, so that a hidden banner can get them back.
 */
#include "ads/banner_ad.h"

#include "ads/ad_log.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/while_alive.h"

namespace pawkeep {
namespace {

constexpr int kLinePixels = 8;
constexpr unsigned kLineColor = 0xF4DE28;
constexpr int kShortestDestroyDelay = 1000;

Ref<DisplayObject> strip(const char* name, double top, double height, const Color& color) {
    Ref<DisplayObject> shape = make<Shape>(Rect{0, top, Stage::kWidth, height}, color);
    shape->setName(name);
    return shape;
}

} // namespace

void BannerAd::setUp() {
    // Without a unit no view is requested, and `view_` stays null for good.
    if (!unit_.empty()) {
        session_.network().createBannerView(
            whileAlive(this, [this](std::unique_ptr<BannerView> view) { adopt(std::move(view)); }));
    }
}

void BannerAd::adopt(std::unique_ptr<BannerView> view) {
    view_ = std::move(view);
    view_->setAdaptiveSize();
    view_->setUnitId(unit_);
    view_->listen(
        {.loaded = [this] { drawStrips(); },
         .error = [](int code) { adLog("Error receiving banner ad, error code: ", code); },
         .opened = [] { adLog("Banner Opened"); },
         .closed = [] { adLog("Banner Closed."); }});
}

void BannerAd::show(BannerView::Edge edge) {
    if (!session_.showAds()) {
        return;
    }
    if (unit_.empty()) {
        adLog("[WARNING] no banner Id set in constructor!");
    } else if (view_) {
        view_->load(session_.buildAdRequest());
        view_->place(edge);
        adLog(edge == BannerView::Edge::top ? "->display ad top..."
                                            : "->display ad bottom center...");
        // Remembered for `drawStrips`, which has no other way to know where the banner sits.
        edge_ = edge;
        view_->show();
    }
}

void BannerAd::refresh() {
    adLog("Refreshing banner ad.");
    if (view_) {
        view_->load(session_.buildAdRequest());
    }
}

void BannerAd::setVisibility(bool visible) {
    // Stores the wish even if the view cannot obey, whereas `toggleVisibility` flips the flag only
    // on success. A failed toggle can thus be repeated and asks for the same state again.
    visible_ = visible;
    applyVisibility(visible);
}

void BannerAd::toggleVisibility() {
    if (applyVisibility(!visible_)) {
        visible_ = !visible_;
    }
}

bool BannerAd::applyVisibility(bool visible) {
    adLog("Toggle visibility.");
    // The strips go up before the view is asked, and come down again if it refuses. Before the
    // first banner has loaded there are none, and this adds nothing.
    if (visible) {
        addStrips();
    }
    const bool obeyed = tell(visible ? &BannerView::show : &BannerView::hide);
    if (!obeyed) {
        adLog("cant change visibility - do you have an ad loaded?");
    }
    if (!visible || !obeyed) {
        removeStrips();
    }
    return obeyed;
}

/// False when there is no view, or when it refuses.
bool BannerAd::tell(void (BannerView::*operation)()) {
    if (!view_) {
        return false;
    }
    // Turns an exception from the view into false, so that callers such as `destroy` still finish
    // their own clean-up.
    try {
        (*view_.*operation)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void BannerAd::destroy() {
    adLog("Destroying ad.**");
    tell(&BannerView::destroy);
    // Until the next `show`, no edge is set, and `drawStrips` treats that as the bottom. The event
    // below is sent even when there was no view to destroy.
    edge_.reset();
    removeStrips();
    session_.send(AdEvents::DESTROY_BANNER);
    adLog("->ad destroyed");
}

void BannerAd::destroyAfter(int milliseconds) {
    // A delay of 999 destroys at once; 1000 starts the timer.
    if (milliseconds < kShortestDestroyDelay) {
        destroy();
        adLog("failed starting timerHandlerEndDestroyBannerStart function because the delay is "
              "below 1 second");
        return;
    }
    adLog("start, timerHandlerEndDestroyBannerStart function");
    const auto end = [this] {
        adLog("end, timerHandlerEndDestroyBanner function");
        session_.send(AdEvents::TIMER_ENDED);
        destroy();
    };
    session_.startWait(milliseconds, 1, end, end);
}

void BannerAd::drawStrips() {
    adLog("Banner Received");
    const BannerView::Size size = view_->size();
    adLog("Banner Dimensions: ", size.width, " x ", size.height);
    // Must come before `strips_` is replaced, or the old strips would stay on the stage with
    // nothing left here to remove them.
    removeStrips();

    // Banner sizes are in screen pixels and the stage has its own units. At 0.5 units per pixel, a
    // banner 100 pixels high gets a backing of (100 + 16) * 0.5 = 58 units and a line of 8 * 0.5 =
    // 4.
    const double unitsPerPixel =
        static_cast<double>(Stage::kHeight) / runtime().system().facts().screenHeight;
    const double backing = (size.height + SUB_BANNER_SPACE) * unitsPerPixel;
    const double line = kLinePixels * unitsPerPixel;
    const bool atTop = edge_ == BannerView::Edge::top;
    const double backingTop = atTop ? 0 : Stage::kHeight - backing;
    const double lineTop = atTop ? backing : backingTop - line;
    strips_ = {strip("bannerBacking", backingTop, backing, Color{}),
               strip("bannerLine", lineTop, line, Color::rgb(kLineColor))};
    addStrips();
}

void BannerAd::addStrips() {
    for (const Ref<DisplayObject>& each : strips_) {
        runtime().stage().addChild(each);
    }
}

void BannerAd::removeStrips() {
    for (const Ref<DisplayObject>& each : strips_) {
        each->removeFromParent();
    }
}

} // namespace pawkeep
