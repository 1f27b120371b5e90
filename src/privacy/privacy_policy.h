#pragma once

#include "privacy/ctrl_eu.h"
#include "privacy/platform_privacy.h"

#include <functional>

namespace pawkeep {

class PrivacyBottomBar;
class TextField;

/// The one object through which the privacy package is reached: it carries start-up's settings,
/// puts the consent interpreter on the root, fetches or replays the consent script, and is also the
/// panel that shows the privacy policy, with the EU notice bar in its keeping.
class PrivacyPolicy : public MovieClip, public CtrlEUHost {
public:
    static constexpr int POPUP_REQUST_DELAY = 150;
    static constexpr const char* TXT_PLEASE_CONNECT =
        "Please connect to Internet to read our Privacy Rules";
    static constexpr int MIN_TEXT_LEN = 3000;
    static constexpr const char* LINK_COLOR = "#FF9715";
    static constexpr const char* DIRECTORY = "privacyPolicyCorvanta";
    static constexpr int CALL_TRY_EVERY_SEC = 240;
    static constexpr int CALL_TRY_MAX = 5;

    explicit PrivacyPolicy(const ClipArt& art);
    ~PrivacyPolicy() override;

    /// Made on first access.
    static PrivacyPolicy& INS();

    double popupSize = 1;
    bool show_EUbar = false;
    std::function<void()> allFormsClosedFun;
    std::function<void()> severStringLoaded;
    bool btnConfigMagnetCorner = false;
    double btnConfigSize = 1;
    int btnConfigBorder = 5;
    /// The consent-settings button's way to the ad network's form; start-up sets it.
    std::function<void()> consentFormFromMenu;

    /// The privacy-policy page, opened by the privacy button and fetched for the panel.
    std::string TEXT_URL() const;

    void init(Sprite& root, int stgW, int stgH);
    ConsentValue getGlobalValue(std::string_view name) const;
    void setGlobalValue(std::string_view name, const ConsentValue& value);
    void makeCallbackToServer(bool checkCallBackVar = true);
    MovieClip* btnMainPrivacy() const;
    MovieClip* btnMainConsent() const;
    CtrlEU* ctrlEU() const { return ctrlEU_.get(); }
    const PlatformPrivacy& platform() const { return platform_; }
    /// Whether the forms-closed step has run in this run.
    bool settled() const { return settled_; }

    // The policy panel.
    void show(DisplayObject& dsp);
    void hide();
    void disposeScrolling();
    void disposeLoading();
    /// Puts a text into the panel; a page's reply is cleaned first.
    void updText(const std::optional<std::string>& text, bool clean);
    TextField& txt() const;
    /// A clip whose change of frame stops the retries.
    void watchForRetries(MovieClip* clip);

    // The EU notice bar.
    /// Asks the cookie-notice endpoint whether the bar is due, and shows it unless the user
    /// already agreed on this device.
    void EUzone(MovieClip& root, int barHeight = 0);
    void hideBar();
    void saveAgree();
    PrivacyBottomBar& bar() const { return *bar_; }

    // What the interpreter asks of its host.
    double popupScale() const override { return popupSize; }
    /// Also start-up's way in when a stored answer settles consent by itself.
    void allFormsClosed() override;
    void openPrivacyPage() override;
    std::string consentEndpoint() const override;
    void showConsentFormFromMenu() override;
    void onDeadEnd() override;

private:
    void requestScript();
    void waitForScript();
    void endWait();
    void useScript(const std::string& script);
    /// The default script, when the server's fails or is late, unless an answer stands already.
    void fallBackToDefault();
    void loadDefaultGlobVar();
    void replay();
    std::string address(std::string_view page) const;

    void requestPolicy();
    void retryPolicy();
    void scrollStep();
    void placeThumb();
    void pressPanel(MouseEvent& event);
    void learnMore();

    PlatformPrivacy platform_;
    Handle<Sprite> root_;
    Ref<CtrlEU> ctrlEU_;
    Owner scriptRequest_;
    std::optional<std::string> popupDataFromServer_;
    int popupRequestDelay_ = 0;
    bool waiting_ = false;
    bool settled_ = false;

    Owner policyRequest_;
    Owner retries_;
    int callDelay_ = CALL_TRY_EVERY_SEC;
    int callCount_ = 0;
    double txtYs_ = 0;
    double txtYm_ = 0;
    bool inited_ = false;
    bool press_ = false;
    double lastMouseY_ = 0;
    Handle<MovieClip> par_;
    int parFrm_ = 0;

    Ref<PrivacyBottomBar> bar_;
    Handle<MovieClip> barRoot_;
    int barHeight_ = 150;
    Owner barRequests_;
};

} // namespace pawkeep
