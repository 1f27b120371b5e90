/*
 * Turns a placed clip of the art into a request for a banner. On reaching the stage it measures
 * itself, picks the vertical or horizontal design, scales that design's content box to the
 * measured size and passes the result to VelMora; on leaving the stage it hides the banner. The
 * first showing also records the clip under its parent's name, which is how getInstance finds it
 * later.
 */
#include "publisher/construct/banner_placeholder.h"

#include "publisher/construct/banner.h"
#include "publisher/velmora.h"
#include "runtime/runtime.h"

#include <cmath>
#include <map>

namespace pawkeep {
namespace {

struct PlaceholderShape {
    double bannerWidth, bannerHeight, contX, contY, contWidth, contHeight, thumbSize;
};

constexpr PlaceholderShape kVertical{300, 780, 18, 28, 264, 742, 242};
constexpr PlaceholderShape kHorizontal{780, 300, 20, 20, 742, 264, 242};

std::map<std::string, Handle<Velmora>>& registered() {
    struct Registry {
        std::map<std::string, Handle<Velmora>> byParent;
    };
    return runtime().services().obtain<Registry>().byParent;
}

} // namespace

Velmora::Velmora(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { measureAndShow(true); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [] { Velmora::hide(); });
}

void Velmora::measureAndShow(bool registering) {
    // Measured before the scale is reset, because the scale is part of the size. The button child
    // then takes over that size while the clip itself stays at scale 1.
    const double measuredWidth = width();
    const double measuredHeight = height();
    setScale(1);
    DisplayObject& button = child<DisplayObject>("velmora_btn");
    button.setWidth(measuredWidth);
    button.setHeight(measuredHeight);
    button.setVisible(false);
    const bool horizontal = measuredWidth > measuredHeight;
    const PlaceholderShape& shape = horizontal ? kHorizontal : kVertical;
    // A clip of 390 by 150 is horizontal and gives 0.5 for both ratios, so contX is 10, contWidth
    // 371 and thumbSize 121. A square clip counts as vertical.
    const double rw = button.width() / shape.bannerWidth;
    const double rh = button.height() / shape.bannerHeight;
    VelMora::show({.type = horizontal ? "horizontal" : "vertical",
                   .x = 0,
                   .y = 0,
                   .width = width(),
                   .height = height(),
                   .contX = std::floor(shape.contX * rw),
                   .contY = std::floor(shape.contY * rh),
                   .contWidth = std::floor(shape.contWidth * rw),
                   .contHeight = std::floor(shape.contHeight * rh),
                   .thumbSize = std::floor(shape.thumbSize * rh)},
                  *this);
    if (registering && parent() != nullptr) {
        // A later placeholder whose parent has the same name replaces this entry.
        registered()[parent()->name()] = this;
    }
}

void Velmora::show() {
    measureAndShow(false);
}

void Velmora::hide() {
    try {
        VelMora::hide();
    } catch (const std::exception&) {
    }
}

Velmora* Velmora::getInstance(const DisplayObject& clip) {
    const auto found = registered().find(clip.name());
    return found != registered().end() ? found->second.get() : nullptr;
}

} // namespace pawkeep
