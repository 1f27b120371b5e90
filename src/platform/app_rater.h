#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pawkeep {

/// The store from which the application was installed.
enum class InstallerStore { unidentified, amazon, googlePlay, appStore };

/// The phone's app-rater extension. A service of the runtime.
class AppRater {
public:
    enum class Implementation { android, ios };

    /// What must have passed before it is time to ask. A negative number asks for nothing.
    struct Conditions {
        int launches = 0;
        int significantEvents = 0;
        int days = 0;
        /// After the player has put the question off.
        int daysBeforeReminding = 0;
    };

    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    struct Events {
        /// The three choices of its dialog.
        std::function<void()> rate = [] {};
        std::function<void()> later = [] {};
        std::function<void()> decline = [] {};
        std::function<void()> dialogDisplayed = [] {};
        /// Says nothing of whether the player was shown anything, or gave a rating.
        std::function<void()> reviewCompleted = [] {};
    };

    virtual ~AppRater() = default;

    virtual bool isSupported() const = 0;
    virtual InstallerStore installerStore() const = 0;
    virtual void listen(Events events) = 0;

    virtual void setApplicationId(const std::optional<std::string>& id, Implementation kind) = 0;
    virtual void retrieveApplicationId() = 0;
    virtual void setAutoPrompt(bool automatic) = 0;
    virtual void setConditions(const Conditions& conditions) = 0;
    virtual void setTexts(const Texts& texts) = 0;

    virtual void applicationLaunched() = 0;
    virtual void userDidSignificantEvent() = 0;
    virtual bool hasMetConditions() const = 0;
    virtual void reset() = 0;

    virtual void showRateDialog() = 0;
    virtual void openStorePage() = 0;
    virtual bool isReviewSupported() const = 0;
    /// The store's own sheet, which takes the focus.
    virtual void requestReview() = 0;
};

} // namespace pawkeep
