#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Where the publisher's banner strip goes in the leave dialog, in the dialog's own coordinates:
/// the strip's box, the box of its contents inside it, and the size of its pictures.
struct PublisherStrip {
    Rect box;
    Rect contents;
    double thumbSize = 0;
};

/// What the leave dialog needs of the root.
class LeaveHost {
public:
    virtual ~LeaveHost() = default;

    /// While either is set, a loss of focus is expected.
    virtual bool preloaderActive() const = 0;
    virtual bool velmoraInterstitial() const = 0;
    virtual void clearVelmoraInterstitial() = 0;
    virtual void activateSound(bool action) = 0;
    virtual void setBannerVisibility(bool visible) = 0;
    /// Shows the publisher's horizontal banner strip in the dialog, each time it comes up.
    virtual void showPublisherStrip(Sprite& /*dialog*/, const PublisherStrip& /*strip*/) {}
};

/// Asks whether to leave at the back and menu keys, and waits for a tap after a loss of focus.
class LeaveUi : public MovieClip {
public:
    static constexpr const char* RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr const char* LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr const char* RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";

    /// A size of 0 follows from the other, or from the stage's width.
    explicit LeaveUi(LeaveHost& host, int uiWidth = 0, int uiHeight = 0);

    /// The resume panel is up.
    bool resumeOn() const { return resumeOn_; }
    /// The application has lost the focus.
    bool backgroundMode() const { return backgroundMode_; }
    /// The strip's place at the dialog's size: the box at (206, 300), 386 by 148, of the design,
    /// with its contents laid out in a design of 780 by 300 scaled into it.
    PublisherStrip publisherStrip() const;

private:
    void sizePanels(int width, int height);
    void addStage();
    void removeStage();
    void checkKeypress(KeyboardEvent& event);
    void onDeactivate();
    void open(bool resume);
    void resumeCallBack();
    void closewin();

    LeaveHost& host_;
    /// Its size over the size in which it is drawn.
    Point ratio_;
    bool resumeOn_ = false;
    bool backgroundMode_ = false;
    bool pausedSound_ = false;
};

class SymbolClasses;

/// Binds the dialog's panels and buttons, each of which writes its own label.
void bindLeaveUiLabels(SymbolClasses& classes);

} // namespace pawkeep
