/*
 * Runs a dialog with two panels, one asking whether to leave and one waiting for a tap to resume,
 * as a single clip that joins the stage when it opens. Key presses and a loss of focus both end in
 * open(), which adds the clip; the stage event then shows it, asks the host to fill the
 * publisher's strip and hides the banner. Both ways of closing end in closewin(), which takes the
 * clip off, and the removal event brings the banner back. One flag remembers sound stopped by a
 * loss of focus, so that closing starts it again.
 */
#include "shell/leave_ui.h"

#include "localization/localization.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/trace.h"

#include <utility>

namespace pawkeep {
namespace {

constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 480;
constexpr double kShareOfStage = 0.95;

// The publisher's strip, in the design of the dialog and in its own design.
constexpr Rect kStripBox{206, 300, 386, 148};
constexpr Rect kStripContents{20, 20, 742, 264};
constexpr Point kStripDesign{780, 300};
constexpr double kStripThumb = 242;

class Labelled : public MovieClip {
public:
    Labelled(const ClipArt& art, const char* field, std::string_view key, CaseMode toCase)
        : MovieClip(art) {
        // The script keeps a copy of the pointer and of the view, not of the characters, so both
        // must refer to text that outlives the clip. The callers below pass constants.
        addFrameScript(1, [=, this] {
            LocalizationGAMETITLE::instance().lcTxt(child<TextField>(field), key, 1, toCase);
        });
    }
};

} // namespace

void bindLeaveUiLabels(SymbolClasses& classes) {
    classes.bind<Labelled>("resume_gui_1901", "resume", TextKeys::IDS_TR_RESUME_THE_GAME,
                           CaseMode::caseUpFirst);
    classes.bind<Labelled>("ok_button_1902", "ok", TextKeys::IDS_TR_OK, CaseMode::caseUp);
    classes.bind<Labelled>("exit_container_1904", "exit", TextKeys::IDS_TR_EXIT_THE_GAME,
                           CaseMode::caseUpFirst);
    classes.bind<Labelled>("exit_yes_1905", "yes", TextKeys::IDS_TR_YES, CaseMode::caseUp);
    classes.bind<Labelled>("exit_no_1906", "no", TextKeys::IDS_TR_NO, CaseMode::caseUp);
}

LeaveUi::LeaveUi(LeaveHost& host, int uiWidth, int uiHeight) : MovieClip("LeaveUi"), host_(host) {
    setName("leaveui");
    setVisible(false);
    sizePanels(uiWidth, uiHeight);
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, this, &LeaveUi::checkKeypress);
    runtime().addEventListener(Event::DEACTIVATE, this, &LeaveUi::onDeactivate);
    runtime().addEventListener(Event::EXITING, this, [this] { host_.activateSound(false); });
    runtime().addEventListener(Event::ACTIVATE, this, [this] { backgroundMode_ = false; });
    addEventListener(Event::ADDED_TO_STAGE, this, &LeaveUi::addStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &LeaveUi::removeStage);
    child("resume_ui").addEventListener(MouseEvent::CLICK, this, &LeaveUi::resumeCallBack);
    child("leave_ui.leaveui_yes").addEventListener(MouseEvent::MOUSE_DOWN, this, [] {
        runtime().exit();
    });
    child("leave_ui.leaveui_no").addEventListener(MouseEvent::MOUSE_DOWN, this, &LeaveUi::closewin);
}

void LeaveUi::sizePanels(int width, int height) {
    if (width == 0) {
        // With both sizes 0 the width is 95% of the stage's, cut to a whole number. With only a
        // height, the design's proportions give the width: 240 gives 800 * 240 / 480 = 400.
        // Multiplying before dividing keeps the integer arithmetic from losing the fraction.
        width = height == 0 ? static_cast<int>(kShareOfStage * Stage::kWidth)
                            : kDesignWidth * height / kDesignHeight;
    }
    if (height == 0) {
        height = width * kDesignHeight / kDesignWidth;
    }
    // The factor 1.0 forces floating-point division: a width of 400 gives 0.5, where integers
    // would give 0. When the caller sets both sizes, the two ratios may differ and the panels are
    // stretched.
    ratio_ = {1.0 * width / kDesignWidth, 1.0 * height / kDesignHeight};
    for (const char* panel : {"resume_ui", "leave_ui"}) {
        child(panel).setScaleX(ratio_.x);
        child(panel).setScaleY(ratio_.y);
    }
    setPosition((Stage::kWidth - width) / 2.0, (Stage::kHeight - height) / 2.0);
}

void LeaveUi::addStage() {
    setVisible(true);
    host_.showPublisherStrip(*this, publisherStrip());
    host_.setBannerVisibility(false);
}

PublisherStrip LeaveUi::publisherStrip() const {
    // Two scales are chained: from the strip's own design into its box, then from the dialog's
    // design to its real size. At a ratio of 1, inner.x is 386 / 780, about 0.495, so the contents
    // start at about 9.9, are about 367 wide, and a thumb is about 120.
    const Point inner{kStripBox.width / kStripDesign.x * ratio_.x,
                      kStripBox.height / kStripDesign.y * ratio_.y};
    return {.box = {kStripBox.x * ratio_.x, kStripBox.y * ratio_.y, kStripBox.width * ratio_.x,
                    kStripBox.height * ratio_.y},
            .contents = {kStripContents.x * inner.x, kStripContents.y * inner.y,
                         kStripContents.width * inner.x, kStripContents.height * inner.y},
            .thumbSize = kStripThumb * inner.x};
}

void LeaveUi::removeStage() {
    setVisible(false);
    host_.setBannerVisibility(true);
}

void LeaveUi::checkKeypress(KeyboardEvent& event) {
    if (event.key() == Key::back) {
        // Keeps the platform's own response to the back key from running beside the dialog.
        event.preventDefault();
    }
    if (event.key() == Key::back || event.key() == Key::menu) {
        open(false);
    } else if (event.key() != Key::search) {
        host_.activateSound(false);
    }
}

void LeaveUi::onDeactivate() {
    backgroundMode_ = true;
    // A loss of focus during preloading or around an interstitial is expected, so it opens no
    // panel and leaves the sound alone.
    if (!host_.preloaderActive() && !host_.velmoraInterstitial()) {
        trace("[LEAVEUI] displayResumeUIonResumeUI");
        host_.activateSound(false);
        pausedSound_ = true;
        open(true);
    }
    // Cleared after the test above, whichever way it went, so that one setting of the flag excuses
    // one loss of focus and the next one opens the resume panel.
    host_.clearVelmoraInterstitial();
}

void LeaveUi::open(bool resume) {
    runtime().stage().addChild(*this);
    // The event goes out before the panels and resumeOn_ are switched, so a listener should go by
    // the event's name and not by resumeOn().
    dispatchEvent(resume ? RESUME_OPEN : LEAVE_OPEN);
    child("resume_ui").setVisible(resume);
    child("leave_ui").setVisible(!resume);
    resumeOn_ = resume;
}

void LeaveUi::resumeCallBack() {
    dispatchEvent(RESUME_CLOSE);
    closewin();
}

// The leave panel may have replaced a resume panel, whose pause must end too.
void LeaveUi::closewin() {
    removeFromParent();
    resumeOn_ = false;
    // Reading and clearing in one step answers a pause with a single restart. A dialog opened by a
    // key, with no pause before it, leaves the sound as it was.
    if (std::exchange(pausedSound_, false)) {
        host_.activateSound(true);
    }
}

} // namespace pawkeep
