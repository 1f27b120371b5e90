#pragma once

#include "publisher/construct/banner_pictures.h"
#include "publisher/utils/replies.h"
#include "runtime/display/movie_clip.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pawkeep {

/// Where a banner goes in its parent, and where its thumbnails go inside it.
struct BannerGeometry {
    /// "horizontal" or "vertical".
    std::string type;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double contX = 0;
    double contY = 0;
    double contWidth = 0;
    double contHeight = 0;
    /// 0: computed.
    double thumbSize = 0;
};

/// The banner's state: the set on the screen, the set that waits for the next showing, and both
/// layouts.
class PublisherBanner : public Owner {
public:
    PublisherBanner();
    ~PublisherBanner() override;

    void setWaitingSet(const BannerSet& set);
    void makeBackgrounds(const std::optional<std::string>& imageH,
                         const std::optional<std::string>& imageV);
    void show(const BannerGeometry& geometry, Sprite& parent);
    void hide();
    void iconLoadedUpdBanner();

    void setVersion(int version) { bannerVersion_ = version; }
    void setAlign(int align) { bannerAlign_ = align; }
    int version() const { return bannerVersion_; }

private:
    void tick();
    void buildVersion1();
    void buildVersion2();
    void makeBannerClip();
    void showNextBannerIcon(int add, bool fx = true);
    void carousel();
    void reportGame(const BannerGame& game);
    void removeContainer();

    std::optional<BannerSet> dataNextLoaded_;
    std::vector<Ref<Frame1>> iconsNext_;
    std::optional<BannerSet> dataLoaded_;
    std::vector<Ref<Frame1>> icons_;
    int bannerVersion_ = 2;
    int bannerAlign_ = 0;
    BannerGeometry params_;
    Handle<Sprite> parent_;
    Ref<Sprite> container_;
    Ref<Sprite> thumbs_;
    Ref<Background> backgroundH_;
    Ref<Background> backgroundV_;
    Ref<MovieClip> bannerMc_;
    int iconInxNow_ = 0;
    double carouselTime_ = 0;
    double carouselPause_ = 0;
    std::set<std::pair<std::string, std::string>> bannerAlreadySendedImpressions_;
};

} // namespace pawkeep
