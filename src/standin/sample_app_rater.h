#pragma once

#include "platform/app_rater.h"
#include "standin/foreground_screen.h"

namespace pawkeep {
class Store;
}

namespace pawkeep::standin {

/// An app rater whose counts live in the store "sample-rater". Once it has asked, in either way,
/// its conditions rest for the days before reminding; after a rating or a refusal, for good.
class SampleAppRater : public AppRater, public Owner {
public:
    struct Device {
        bool supported = true;
        bool reviewSupported = true;
        InstallerStore installer = InstallerStore::googlePlay;
    };

    Device& device() { return device_; }

    bool isSupported() const override { return device_.supported; }
    InstallerStore installerStore() const override { return device_.installer; }
    void listen(Events events) override { events_ = std::move(events); }

    void setApplicationId(const std::optional<std::string>& id, Implementation kind) override;
    void retrieveApplicationId() override;
    void setAutoPrompt(bool automatic) override { autoPrompt_ = automatic; }
    void setConditions(const Conditions& conditions) override { conditions_ = conditions; }
    void setTexts(const Texts& texts) override { texts_ = texts; }

    void applicationLaunched() override;
    void userDidSignificantEvent() override;
    bool hasMetConditions() const override;
    void reset() override;

    void showRateDialog() override;
    void openStorePage() override;
    bool isReviewSupported() const override { return device_.reviewSupported; }
    void requestReview() override;

private:
    void count(const std::string& key);
    void openDialog();
    void openReview();
    void closeReview();

    Device device_;
    std::string applicationId_;
    bool autoPrompt_ = true;
    Conditions conditions_;
    Texts texts_;
    Events events_;
    ForegroundScreen dialog_{ForegroundScreen::Focus::leftToGame};
    ForegroundScreen review_;
};

} // namespace pawkeep::standin
