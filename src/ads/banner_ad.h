#pragma once

#include "ads/ad_session.h"
#include "runtime/display/display_object.h"

#include <optional>

namespace pawkeep {

/// The wrapper's banner, with the two strips that back it on the stage. See `AdMobAsV3`.
class BannerAd : public Owner {
public:
    /// Screen pixels between the banner and the coloured line.
    static constexpr int SUB_BANNER_SPACE = 16;

    BannerAd(AdSession& session, std::string unit) : session_(session), unit_(std::move(unit)) {}

    /// Once the network is initialised.
    void setUp();

    void show(BannerView::Edge edge);
    void refresh();
    void setVisibility(bool visible);
    void toggleVisibility();
    void destroy();
    void destroyAfter(int milliseconds);
    BannerView* view() const { return view_.get(); }

private:
    void adopt(std::unique_ptr<BannerView> view);
    bool applyVisibility(bool visible);
    bool tell(void (BannerView::*operation)());
    void drawStrips();
    void addStrips();
    void removeStrips();

    AdSession& session_;
    std::string unit_;
    bool visible_ = true;
    std::optional<BannerView::Edge> edge_;
    std::vector<Ref<DisplayObject>> strips_;
    std::unique_ptr<BannerView> view_;
};

} // namespace pawkeep
