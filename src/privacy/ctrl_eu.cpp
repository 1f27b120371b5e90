/*
 * Runs the consent script: it applies the top-level parameters, builds popups out of named groups,
 * runs the elements' onEf commands on each frame and reports the consent table to a server. parse
 * comes first, because makePopup does nothing before it. Opening or closing a popup raises
 * generation_, which stops a build that is still running further up the call stack. When a shown
 * popup leaves the player nothing to press and no onEf commands, the host is told, once for each
 * generation.
 */
#include "privacy/ctrl_eu.h"

#include "privacy/elements/element_factory.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/storage/stores.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

#include <algorithm>
#include <array>

namespace pawkeep {
namespace {

// The services get a handle and not the interpreter itself, so INS can find the entry and still
// answer null.
struct Instance {
    Handle<CtrlEU> ctrl;
};

/// Less of an element than this on the screen, across or down, is out of a finger's reach.
constexpr double kLeastReach = 8;

void traceFailure(std::string_view where, const script::Failure& failure) {
    trace("\t!!!\t[CtrlEU]:" + std::string(where) + failure.what());
}

// Measures just the part that lies on the stage. A button 100 wide whose left edge is at -95 has 5
// left on the stage and is out of reach, however tall it is.
bool reachable(const DisplayObject& element, const Matrix& onStage) {
    const Rect onScreen = element.boundsUnder(onStage).intersection(
        {0, 0, static_cast<double>(Stage::kWidth), static_cast<double>(Stage::kHeight)});
    return onScreen.width >= kLeastReach && onScreen.height >= kLeastReach;
}

} // namespace

/// The interpreter as the scripts' top-level parameters reach it.
class CtrlEU::Members : public script::Scriptable {
public:
    explicit Members(CtrlEU& ctrl) : ctrl_(ctrl) {}

    ConsentValue get(std::string_view member) override {
        if (member == "aspectStageWH") {
            return ctrl_.aspectStageWH;
        }
        if (member == "defaultSettingsData") {
            return ctrl_.defaultSettingsData;
        }
        if (std::optional<ConsentValue> value = getDisplayMember(ctrl_, member)) {
            return *value;
        }
        // This call must leave by an exception, since no value is returned after it; setTopLevel
        // catches the script::Failure and goes on with the next parameter.
        script::noMember(member);
    }

    void set(std::string_view member, const ConsentValue& value) override {
        if (member == "aspectStageWH") {
            ctrl_.aspectStageWH = numberOf(value);
        } else if (member == "defaultSettingsData") {
            ctrl_.defaultSettingsData = textOf(value);
        } else if (!setDisplayMember(ctrl_, member, value)) {
            script::noMember(member);
        }
    }

    script::Scriptable* object(std::string_view member) override {
        if (member == "btnMainPrivacy") {
            return &ctrl_.privacyMembers_;
        }
        if (member == "btnMainConsent") {
            return &ctrl_.consentMembers_;
        }
        if (member == "curPopUp") {
            return ctrl_.curPopUp_.get();
        }
        script::noMember(member);
    }

    bool isClip() const override { return true; }
    void goToFrame(const ConsentValue& frame, bool play) override {
        goToFrameOf(ctrl_, frame, play);
    }

private:
    CtrlEU& ctrl_;
};

CtrlEU::CtrlEU(CtrlEUHost& host, bool loadPrev)
    : host_(host), commands_(values_, *this), btnMainPrivacy_(makeClip("BtnMainPrivacy")),
      btnMainConsent_(makeClip("BtnMainConsent")), shade_(makeClip("McBgCover")),
      curPopUp_(make<OrvPopup>()), members_(std::make_unique<Members>(*this)),
      privacyMembers_(*btnMainPrivacy_), consentMembers_(*btnMainConsent_) {
    runtime().services().put<Instance>(std::make_shared<Instance>(Instance{this}));
    if (loadPrev) {
        // Without loadPrev the table gets no store, so nothing from this run is kept.
        values_.load(runtime().stores().open(ConsentValues::kStoreName));
        if (values_.storedScript()) {
            defaultSettingsData = *values_.storedScript();
        }
        // Whatever the table holds when the application leaves is what persists.
        for (const char* leaving : {Event::DEACTIVATE, Event::EXITING}) {
            runtime().addEventListener(leaving, this, [this] { values_.save(); },
                                       {.priority = 100});
        }
    }
    btnMainPrivacy_->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                      [this] { host_.openPrivacyPage(); });
    btnMainConsent_->addEventListener(MouseEvent::MOUSE_DOWN, this, &CtrlEU::showSettings);
    // At scale 0 the button has no width and cannot be seen until setConsentButtonScale widens it.
    btnMainConsent_->setScaleX(0);
    curPopUp_->setName("curPopUp");
    addChild(curPopUp_);
    // The row for "this" keeps an empty handle: element answers that name with the popup container
    // itself, and the loops over the table pass the row by because its handle is null.
    table_.push_back({"this", {}});
}

CtrlEU::~CtrlEU() = default;

CtrlEU* CtrlEU::INS() {
    const Instance* instance = runtime().services().find<Instance>();
    return instance == nullptr ? nullptr : instance->ctrl.get();
}

bool CtrlEU::showingPopup() const {
    // The shade's parent serves as the flag: makePopup adds the shade and closePopups removes it.
    return shade_->parent() == this;
}

script::Scriptable* CtrlEU::element(std::string_view name) {
    if (name == "this") {
        return curPopUp_.get();
    }
    const auto found = std::ranges::find(table_, name, &Entry::name);
    // Null means either an unknown name or a row whose element is gone.
    return found == table_.end() ? nullptr : found->element.get();
}

void CtrlEU::parse(std::string_view script) {
    // The script is remembered while int_agree has no value; after an answer, the stored script
    // stays as it was.
    if (isUnset(values_.get("int_agree"))) {
        defaultSettingsData = std::string(script);
        values_.rememberScript(defaultSettingsData);
    }
    parsed_ = true;
    const auto [topLevel, popupPart] = script::splitScript(script);
    try {
        for (const script::Parameter& parameter : script::readParameters(topLevel)) {
            // onStart runs where it stands in the script: parameters after it are not applied yet,
            // and popups_ still holds what it held before this parse.
            if (parameter.name == "onStart") {
                commands_.parseCmdList(parameter.value);
            } else {
                setTopLevel(parameter, popupPart);
            }
        }
        fitPopups();
        // A script without a readable popup part leaves the popups of an earlier script in place.
        if (popupPart.size() < 2) {
            return;
        }
        std::optional<std::vector<script::Group>> popups = script::readPopups(popupPart);
        if (!popups) {
            return;
        }
        popups_ = std::move(*popups);
        // A player who has answered is not asked again, but the popups stay ready for
        // showSettings. Otherwise the first one in the script opens.
        if (!isUnset(values_.get("int_agree")) || popups_.empty()) {
            return;
        }
        makePopup(popups_.front().name);
    } catch (const script::Failure& failure) {
        afterFailure(failure, "mainParse: ");
    }
}

void CtrlEU::setTopLevel(const script::Parameter& parameter, std::string_view popupPart) {
    // Caught here and not in parse, so that a bad parameter costs only itself and the rest of the
    // script still applies.
    try {
        script::Commands::setPath(*members_, parameter.name, parameter.value);
    } catch (const script::Failure&) {
        trace("\t!!!\t[CtrlEU]:mainParse: no parameter in element '" + std::string("'->") +
              std::string(popupPart.substr(0, 40)) + " " + parameter.name);
    }
}

void CtrlEU::fitPopups() {
    // Both early returns leave fitted_ false, so a later parse can still do the fitting.
    if (stage() == nullptr) {
        return;
    }
    const DeviceFacts& screen = runtime().system().facts();
    if (screen.screenWidth <= 0 || screen.screenHeight <= 0) {
        return;
    }
    // Applied once, so that a second script does not grow the popups again.
    if (!fitted_) {
        fitted_ = true;
        // With aspectStageWH 1.6 and a screen of 1200 by 1000, screenAspect is 1.2 and narrower is
        // 0.75. Starting from scale 1 and a popupScale of 1, scaleY becomes 0.75 and scaleX 0.75 *
        // 1.6 / 1.2 = 1. At a screenAspect of 2, narrower stays 1, scaleY is 1 and scaleX 0.8.
        const double screenAspect = static_cast<double>(screen.screenWidth) / screen.screenHeight;
        // On a screen narrower than the design stage the popups would run off its sides: both
        // axes shrink alike, so that what fits the design stage fits this screen too.
        const double narrower = std::min(1.0, screenAspect / aspectStageWH);
        // The order matters: scaleX is worked out from the new scaleY, replacing whatever it was,
        // and x from the new scaleX.
        curPopUp_->setScaleY(curPopUp_->scaleY() * host_.popupScale() * narrower);
        curPopUp_->setScaleX(curPopUp_->scaleY() * aspectStageWH / screenAspect);
        curPopUp_->setX(curPopUp_->x() * curPopUp_->scaleX());
    }
}

// Throws script::Failure for an unknown name or element kind; parse and showSettings catch it and
// pass it to afterFailure.
void CtrlEU::makePopup(const std::string& name) {
    if (!parsed_) {
        return;
    }
    if (Sprite* holder = parent()) {
        holder->setChildIndex(*this, holder->numChildren() - 1);
    }
    // The shade goes in first and the popup is added again after it, so that the popup lies above
    // its shade.
    addChild(shade_);
    addChild(curPopUp_);
    // One popup may open another without a close in between; the flag keeps passFrame from being
    // registered twice.
    if (!passing_) {
        passing_ = true;
        addEventListener(Event::ENTER_FRAME, this, &CtrlEU::passFrame);
    }
    // The old popup goes before the new name is looked up. An unknown name therefore leaves an
    // empty, shaded popup, which afterFailure recognises as a dead end.
    removeCurrentPopup();
    const int generation = ++generation_;
    const auto found = std::ranges::find(popups_, name, &script::Group::name);
    if (found == popups_.end()) {
        trace("\t!!!\t[CtrlEU]:findBody >> no key in arr " + name);
        throw script::Failure("no popup " + name);
    }
    // A copy, so that the build does not depend on popups_, which another parse would replace.
    const std::string body = found->body;
    for (const script::Group& group : script::readGroups(body)) {
        // If this build began as generation 4 and something it set off opened another popup,
        // generation_ is now 5. Going on would put elements of the old popup into the new one.
        if (generation != generation_) {
            return;
        }
        buildElement(group, generation);
    }
}

void CtrlEU::buildElement(const script::Group& group, int generation) {
    // The kind is the part before the first underscore, or the whole name when there is none.
    const std::string prefix = group.name.substr(0, group.name.find('_'));
    Ref<OrvEf> element = makeElement(prefix, *this);
    // Unlike a bad parameter, an unknown kind ends the whole build; the elements made so far stay.
    if (!element) {
        throw script::Failure("no element kind " + prefix + " for " + group.name);
    }
    element->setName(group.name);
    curPopUp_->addChild(element);
    // The row is in place before the parameters are applied, so that they can already refer to the
    // element by name. When a name comes twice, the row passes to the later element and forgets
    // the reach measured for the earlier one.
    const auto same = std::ranges::find(table_, group.name, &Entry::name);
    if (same != table_.end()) {
        same->element = element.get();
        same->reach.reset();
    } else {
        table_.push_back({group.name, element.get(), std::nullopt});
    }
    for (const script::Parameter& parameter : script::readParameters(group.body)) {
        if (generation != generation_) {
            return;
        }
        try {
            script::Commands::setPath(*element, parameter.name, parameter.value);
        } catch (const script::Failure&) {
            trace("\t!!!\t[CtrlEU]:no parameter in element '" + group.name + "'->" +
                  parameter.name);
        }
    }
}

void CtrlEU::removeCurrentPopup() {
    // The rows leave table_ before any element is disposed, so a dispose that reaches back into
    // the table finds none of them and cannot disturb the loop below.
    std::vector<Entry> gone;
    std::erase_if(table_, [&](const Entry& entry) {
        if (entry.name == "this") {
            return false;
        }
        gone.push_back(entry);
        return true;
    });
    // Elements are disposed before the container empties, while they can still reach the stage.
    for (const Entry& entry : gone) {
        if (OrvEf* element = entry.element.get()) {
            element->dispose();
        }
    }
    // The container is emptied but kept as a member, and the next makePopup fills it again.
    curPopUp_->dispose();
}

void CtrlEU::passFrame() {
    // Checked here, outside every run, once the popup's elements and start commands are done.
    if (!offersAWayOn()) {
        // No commands are missed by returning here, because an element with onEf commands would
        // have counted as a way on.
        reportDeadEnd();
        return;
    }
    // The commands may open or close a popup and so change table_ in the middle of the loop; the
    // loop walks a copy of the handles instead.
    std::vector<Handle<OrvEf>> snapshot;
    snapshot.reserve(table_.size());
    for (const Entry& entry : table_) {
        snapshot.push_back(entry.element);
    }
    try {
        for (const Handle<OrvEf>& each : snapshot) {
            OrvEf* element = each.get();
            // An earlier command in this same frame may have taken the element out of the table
            // while it still exists, and its commands must then not run. The null test is needed
            // as well, because a null element would match the empty row for "this".
            const bool stillShown = std::ranges::any_of(
                table_, [&](const Entry& kept) { return kept.element.get() == element; });
            if (element != nullptr && stillShown && !element->onEf().empty()) {
                commands_.parseCmdList(element->onEf());
            }
        }
    } catch (const script::Failure& failure) {
        // A failure ends this frame's run for the remaining elements; the next frame starts from
        // the first again.
        afterFailure(failure, "onEf: ");
    }
}

void CtrlEU::afterFailure(const script::Failure& failure, std::string_view where) {
    traceFailure(where, failure);
    // With no popup on the screen a failure is merely traced, since nothing is holding the player
    // up.
    if (showingPopup() && !offersAWayOn()) {
        reportDeadEnd();
    }
}

// Any one element will do. Those whose reach is known are asked first, and those that changed
// in the last look (the age keys hold a kitten that wags its tail) last, so that a frame seldom
// measures anything.
bool CtrlEU::offersAWayOn() {
    // Up to three passes, from cheap to costly, ending at the first way on. The first uses
    // remembered answers, the second also measures elements that are new or have changed once, and
    // the last measures whatever is still open.
    return std::ranges::any_of(std::array{Measuring::none, Measuring::settled, Measuring::all},
                               [this](Measuring measuring) {
                                   return std::ranges::any_of(table_, [&](Entry& entry) {
                                       return leadsOn(entry, measuring);
                                   });
                               });
}

bool CtrlEU::leadsOn(Entry& entry, Measuring measuring) const {
    const OrvEf* element = entry.element.get();
    if (element == nullptr) {
        return false;
    }
    // Commands that run on each frame can move things on without a press. They count even for a
    // hidden element, because passFrame runs them without looking at visibility.
    if (!element->onEf().empty()) {
        return true;
    }
    if (!element->offersPress() || !element->mouseEnabled()) {
        return false;
    }
    // Each container up to the interpreter must be visible too. Reaching null means that the
    // element does not hang below this interpreter, so the player cannot see it here.
    for (const DisplayObject* object = element; object != this; object = object->parent()) {
        if (object == nullptr || !object->visible()) {
            return false;
        }
    }
    // An element that this pass leaves unmeasured counts as no for now; a later pass asks again.
    return withinReach(entry, measuring).value_or(false);
}

/// Nothing when it would have to be measured and `measuring` leaves it.
std::optional<bool> CtrlEU::withinReach(Entry& entry, Measuring measuring) {
    // The caller has already checked that the handle is not null.
    const OrvEf& element = *entry.element;
    const Matrix onStage = element.stageMatrix();
    std::optional<Reach>& seen = entry.reach;
    // Both must match: the count covers changes within the element, the matrix a move or scaling
    // of anything above it.
    if (seen && seen->changes == element.changesInside() && seen->onStage == onStage) {
        return seen->within;
    }
    // A remembered reach that no longer matches means the element has changed since it was
    // measured. The first measurement stores false and the second true; from then on only the last
    // pass measures it again.
    const bool restless = seen.has_value();
    if (measuring == Measuring::none ||
        (measuring == Measuring::settled && seen && seen->restless)) {
        return std::nullopt;
    }
    seen = Reach{element.changesInside(), onStage, reachable(element, onStage), restless};
    return seen->within;
}

void CtrlEU::reportDeadEnd() {
    if (deadEndReported_ == generation_) {
        return;
    }
    // Noted before the host is called, so that a call back into here does not report the same
    // popup twice. passFrame comes here on each frame while the dead end lasts.
    deadEndReported_ = generation_;
    trace("\t!!!\t[CtrlEU]:the popup offers nothing to press");
    host_.onDeadEnd();
}

void CtrlEU::gotoGame() {
    // The host is told while the popup is still up, so showingPopup is true during this call.
    host_.allFormsClosed();
    closePopups();
}

void CtrlEU::closePopups() {
    // The frame listener must go along with the popup, or the next frame would find an empty table
    // and report a dead end.
    if (passing_) {
        passing_ = false;
        removeEventListener(Event::ENTER_FRAME, this, &CtrlEU::passFrame);
    }
    removeCurrentPopup();
    // Stops a build whose own commands led to this close.
    ++generation_;
    if (showingPopup()) {
        removeChild(*shade_);
    }
}

void CtrlEU::setConsentButtonScale(double scale) {
    btnMainConsent_->setScaleX(scale);
}

void CtrlEU::showSettings() {
    values_.set("int_from_menu", 1);
    // Variants are equal only when they hold the same type. get returns a whole number for an
    // "int" name, so comparing with a whole 1 works even if the entry was stored as a real.
    if (values_.get("int_fundingchoice") == ConsentValue(1)) {
        trace("[CtrlEU] show consent form from funding choice");
        host_.showConsentFormFromMenu();
        return;
    }
    trace("[CtrlEU] show consent form normal popup");
    try {
        makePopup(kSettingsPopup);
    } catch (const script::Failure& failure) {
        afterFailure(failure, "showSettings: ");
    }
}

void CtrlEU::makeCallbackToServer(bool checkCallBackVar) {
    // With the check on, the report goes out only while int_callback is 1; a missing entry reads
    // as not-a-number and sends nothing.
    if (checkCallBackVar && values_.rawNumber("int_callback") != 1) {
        return;
    }
    Query query;
    for (const auto& [name, value] : values_.reportFields()) {
        query.add(name, value);
    }
    const std::string encoded = query.encoded();
    const std::string url = host_.consentEndpoint() + (encoded.empty() ? "" : "?" + encoded);
    runtime().web().get(this, url, [this](const HttpReply& reply) {
        // Only a good reply clears int_callback, and the change is saved at once. After a failure
        // the entry keeps its value, so a later checked call can send the report again.
        if (reply.ok()) {
            values_.setRaw("int_callback", 0);
            values_.save();
        }
    });
}

} // namespace pawkeep
