#pragma once

#include "privacy/consent_value.h"
#include "privacy/platform_privacy.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

#include <optional>

namespace pawkeep {

class StartupHost;

/// Carries the application from the root's first frame to the moment when consent is settled,
/// and then answers what the other services ask about consent. The root adds it as a child; from
/// the next frame on it sets up the privacy facade, whose consent script runs its popups or goes
/// straight on, then the ad network's consent form and the advertising identifier, and at last
/// sends "CONSENT_ACQUIRE".
class BootUp : public MovieClip {
    struct Token {};

public:
    static constexpr const char* CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = Stage::kWidth;
    static constexpr int STAGE_HEIGHT = Stage::kHeight;

    /// Makes it on the first call; every call returns the same one.
    static Ref<BootUp> init();
    /// Throws "Call init method first" before `init`.
    static BootUp& instance();
    static bool exists();

    /// Only `init` can make one: anyone else gets "Instantiate with init() first".
    explicit BootUp(std::optional<Token> token);

    bool isInit() const { return isInit_; }
    bool isIBA() const;
    bool isCoppa() const { return isSet("int_coppa"); }
    bool isCoppaEU() const { return isSet("int_coppa_eu"); }
    bool isCoppaWR() const { return isSet("int_coppa_wr"); }
    bool isFundingChoice() const { return isSet("int_fundingchoice"); }
    bool isSkipFundingChoice() const { return isSet("int_skip_fundingchoice"); }
    bool isUniqueIdAnalyticsAllowed() const { return isSet("int_unique_id_analytics_allowed"); }
    std::string getContentRating() const;
    /// Null while unset; "EU" means that the GDPR applies.
    std::optional<std::string> approximativeRegion() const;
    int agree() const;
    std::string os() const;
    const std::optional<std::string>& advertiserId() const { return advertiserId_; }
    /// "" before start-up has taken it; null where the application services are missing.
    const std::optional<std::string>& trackingId() const { return trackingId_; }

    /// Puts the settings button into a holder clip.
    void addConfigBtn(MovieClip& holder);
    static void log_trace(std::string_view msg);

    /// The consent popups have closed ("goto=game"), or an answer was stored.
    void hndFormsClosed();
    /// Whether the stored consent value of that name is true.
    static bool isSet(std::string_view name);

private:
    static std::optional<int> intValue(std::string_view name);
    StartupHost* host() const;

    void initRoot();
    void hndSeverStringLoaded();
    void requestIDFA();
    void startApp();
    void forcePublisherFlags();
    void traceTcfKeys(std::string_view header) const;
    void traceConsentValues() const;
    void showConsentFormFromMenu();
    void reloadRights();

    bool isInit_ = false;
    bool IBA_ = true;
    std::optional<std::string> advertiserId_;
    std::optional<std::string> trackingId_ = "";
    bool bootUpStarted_ = true;
    bool startAppStarted_ = false;
    bool requestedIDFA_ = false;
    bool listensForMenuForm_ = false;
    std::optional<PlatformPrivacy> platform_;
};

} // namespace pawkeep
