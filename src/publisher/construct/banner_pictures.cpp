/*
 * Puts downloaded pictures into a banner: a game's icon that reacts to a tap, and a background
 * stretched to a fixed size. Both start loading in their constructor with themselves as owner, and
 * fill an inner holder sprite when the picture arrives. An icon then tells the hub's banner that
 * it has arrived, while a tap on it reports the click and opens the store link.
 */
#include "publisher/construct/banner_pictures.h"

#include "publisher/construct/banner.h"
#include "publisher/utils/picture_fetch.h"
#include "publisher/velmora.h"
#include "runtime/display/shape.h"
#include "runtime/runtime.h"

namespace pawkeep {
namespace {

constexpr double kBackgroundLong = 780;
constexpr double kBackgroundShort = 300;

void log(std::string_view line) {
    VelMora::debugLog(std::string(line));
}

/// Calls back with the picture once it has come; a failure is only traced, and not tried again.
void loadThumb(const Owner* owner, const std::string& url,
               std::function<void(std::shared_ptr<const Raster>)> onArrival) {
    log("load " + url);
    fetchPicture(owner, url,
                 [onArrival = std::move(onArrival)](std::shared_ptr<const Raster> picture,
                                                    const std::string& /*bytes*/,
                                                    const std::string& error) {
                     if (picture) {
                         onArrival(std::move(picture));
                     } else {
                         log("Error: " + error);
                     }
                 });
}

} // namespace

Frame1::Frame1(BannerGame game, int masterId, double size)
    : game_(std::move(game)), masterId_(masterId), size_(size), holder_(make<Sprite>()) {
    setName("icon_" + game_.gameId);
    holder_->setButtonMode(true);
    addChild(holder_);
    addEventListener(MouseEvent::MOUSE_UP, this, &Frame1::click);
    loadThumb(this, VelMora::hub().path().icon(game_.icon),
              [this](std::shared_ptr<const Raster> picture) { arrived(std::move(picture)); });
}

void Frame1::arrived(std::shared_ptr<const Raster> picture) {
    picture_ = make<Bitmap>(std::move(picture));
    holder_->addChild(picture_);
    // Applies the size kept so far, since a setSize call made before the arrival could only store
    // its value. The banner is told afterwards, when the icon already has its final size.
    setSize(size_);
    VelMora::hub().banner->iconLoadedUpdBanner();
}

void Frame1::setSize(double size) {
    size_ = size;
    if (picture_) {
        picture_->setWidth(size);
        picture_->setHeight(size);
    }
}

void Frame1::click() {
    VelMoraHub& hub = VelMora::hub();
    hub.dispatch(VelMora::BANNER_CLICKED);
    hub.send(bannerClickRequest(hub.path(), hub.requestValues(), game_, masterId_),
             "the banner click");
    runtime().system().openLink(game_.marketUrl);
}

Background::Background(bool horizontal, const std::string& pictureName) : holder_(make<Sprite>()) {
    const double width = horizontal ? kBackgroundLong : kBackgroundShort;
    const double height = horizontal ? kBackgroundShort : kBackgroundLong;
    // The outline is fully transparent and serves only to give the sprite an extent, 780 by 300
    // when horizontal and 300 by 780 otherwise, while the holder is still empty.
    addChild(make<Shape>(Figure{.box = {0, 0, width, height},
                                .fill = std::nullopt,
                                .stroke = Color::rgb(0, 0),
                                .lineWidth = 0.1}));
    addChild(holder_);
    loadThumb(this, VelMora::hub().path().icon(pictureName),
              [this, width, height](std::shared_ptr<const Raster> picture) {
                  const Ref<Bitmap> shown = make<Bitmap>(std::move(picture));
                  shown->setWidth(width);
                  shown->setHeight(height);
                  // Empties only the holder; the outline is a child of the background itself and
                  // stays.
                  holder_->removeChildren();
                  holder_->addChild(shown);
              });
}

} // namespace pawkeep
