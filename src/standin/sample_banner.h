#pragma once

#include "runtime/display/movie_clip.h"
#include "standin/sample_ad_network.h"

namespace pawkeep::standin {

/// The sample banner, named "sampleBanner" on the stage. It leads nowhere, so it never reports
/// being opened or closed. After `destroy` it refuses everything until it is loaded again.
class SampleBanner : public BannerView, public Owner {
public:
    explicit SampleBanner(SampleAdNetwork& network);
    ~SampleBanner() override;

    void listen(Events events) override { events_ = std::move(events); }
    /// The sample comes in one size, which follows the screen's.
    void setAdaptiveSize() override {}
    void setUnitId(const std::string& unit) override { unit_ = unit; }
    void load(const AdRequest& request) override;
    void place(Edge edge) override;
    void show() override { setShown(true); }
    void hide() override { setShown(false); }
    void destroy() override;
    Size size() const override;

private:
    void setShown(bool shown);
    void updateStage();

    SampleAdNetwork& network_;
    Ref<MovieClip> clip_;
    std::string unit_;
    Events events_;
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace pawkeep::standin
