#pragma once

#include "publisher/utils/replies.h"
#include "runtime/display/sprite.h"

#include <memory>
#include <string>

namespace pawkeep {

class Raster;

/// One game's icon of the banner: opens its store page when tapped.
class Frame1 : public Sprite {
public:
    Frame1(BannerGame game, int masterId, double size);

    const std::string& game_id() const { return game_.gameId; }
    const std::string& campaign_id() const { return game_.campaignId; }
    /// Sizes its picture, now or when it comes.
    void setSize(double size);

private:
    void arrived(std::shared_ptr<const Raster> picture);
    void click();

    BannerGame game_;
    int masterId_;
    double size_;
    Ref<Sprite> holder_;
    Ref<DisplayObject> picture_;
};

/// A version-1 banner's background: measures its size before its picture has come.
class Background : public Sprite {
public:
    Background(bool horizontal, const std::string& pictureName);

private:
    Ref<Sprite> holder_;
};

} // namespace pawkeep
