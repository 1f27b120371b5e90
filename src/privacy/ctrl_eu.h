#pragma once

#include "privacy/consent_values.h"
#include "privacy/display_members.h"
#include "privacy/elements/orv_ef.h"
#include "privacy/script_commands.h"
#include "privacy/script_reader.h"

#include <memory>

namespace pawkeep {

/// What the consent interpreter needs of the privacy facade that made it.
class CtrlEUHost {
public:
    virtual ~CtrlEUHost() = default;

    /// Multiplies the popups' height at their fit.
    virtual double popupScale() const = 0;
    /// The script has closed its popups ("goto=game").
    virtual void allFormsClosed() = 0;
    virtual void openPrivacyPage() = 0;
    /// The address of the consent endpoint, without a query.
    virtual std::string consentEndpoint() const = 0;
    /// The consent-settings button, while the ad network's form gathers consent.
    virtual void showConsentFormFromMenu() = 0;
    /// A run has failed and left the shade up with nothing on it.
    virtual void onDeadEnd() = 0;
};

/// The consent interpreter: the table of consent values, the script parser and its command
/// language, and the display of the popups with the corner's two buttons.
class CtrlEU : public MovieClip, public script::Scene, public CommandRunner {
public:
    /// The script that stands in when no other can be had: the most restrictive setting.
    static constexpr const char* kDefaultScript =
        "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; "
        "str_country=null; int_agree=null; int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; "
        "int_parental_check=0; int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;'";
    static constexpr const char* kSettingsPopup = "popup_parents_flag";

    CtrlEU(CtrlEUHost& host, bool loadPrev = true);
    ~CtrlEU() override;

    /// The interpreter last built; null when there is none.
    static CtrlEU* INS();

    ConsentValue getVal(std::string_view name) const { return values_.get(name); }
    void setVal(std::string_view name, const ConsentValue& value) { values_.set(name, value); }
    ConsentValues& values() { return values_; }

    /// Reads a whole script: applies its top-level settings, runs its start commands and shows
    /// its first popup unless `int_agree` is set.
    void parse(std::string_view script);
    /// Runs a command text. Throws a `script::Failure`.
    void parseCmdList(std::string_view text) { commands_.parseCmdList(text); }
    void runCommands(std::string_view text) override { parseCmdList(text); }
    void pressFailed(const script::Failure& failure) override { afterFailure(failure, "press: "); }

    /// Sends the consent report; with the check, only while `int_callback` is 1.
    void makeCallbackToServer(bool checkCallBackVar = true);

    MovieClip& btnMainPrivacy() const { return *btnMainPrivacy_; }
    MovieClip& btnMainConsent() const { return *btnMainConsent_; }
    OrvPopup& curPopUp() const { return *curPopUp_; }
    /// Whether a popup is up, with the shade behind it.
    bool showingPopup() const;

    double aspectStageWH = 1;
    std::string defaultSettingsData = kDefaultScript;

    /// The consent-settings button's press.
    void showSettings();
    /// Takes the popups down: the per-frame pass, the elements and the shade.
    void closePopups();

    script::Scriptable* element(std::string_view name) override;
    void gotoPopup(const std::string& name) override { makePopup(name); }
    void gotoGame() override;
    void gotoPrivacy() override { host_.openPrivacyPage(); }
    void setConsentButtonScale(double scale) override;

private:
    class Members;
    /// Whether an element was within reach, and what it had last been looked at as: its bounds
    /// are the same while nothing in it changes and it stands where it stood.
    struct Reach {
        std::uint64_t changes = 0;
        Matrix onStage;
        bool within = false;
        /// It had changed since it was looked at before.
        bool restless = false;
    };
    /// Which elements a look for a way on measures.
    enum class Measuring { none, settled, all };
    struct Entry {
        std::string name;
        Handle<OrvEf> element;
        std::optional<Reach> reach;
    };

    void makePopup(const std::string& name);
    void removeCurrentPopup();
    void buildElement(const script::Group& group, int generation);
    void fitPopups();
    void passFrame();
    void setTopLevel(const script::Parameter& parameter, std::string_view popupPart);
    /// A run that ended in a failure may have left nothing but the shade.
    void afterFailure(const script::Failure& failure, std::string_view where);
    /// Whether the shown popup can still move on: something shown to press that leads on, or a
    /// per-frame text that may move on by itself.
    bool offersAWayOn();
    bool leadsOn(Entry& entry, Measuring measuring) const;
    static std::optional<bool> withinReach(Entry& entry, Measuring measuring);
    /// Tells the host, once for each popup shown, that the popup offers no way on.
    void reportDeadEnd();

    CtrlEUHost& host_;
    ConsentValues values_;
    script::Commands commands_;
    Ref<MovieClip> btnMainPrivacy_;
    Ref<MovieClip> btnMainConsent_;
    Ref<MovieClip> shade_;
    Ref<OrvPopup> curPopUp_;
    std::unique_ptr<Members> members_;
    ClipMembers privacyMembers_;
    ClipMembers consentMembers_;
    std::vector<Entry> table_;
    std::vector<script::Group> popups_;
    bool parsed_ = false;
    bool passing_ = false;
    bool fitted_ = false;
    /// Counts the popups shown, so that building stops when one replaces another.
    int generation_ = 0;
    int deadEndReported_ = -1;
};

} // namespace pawkeep
