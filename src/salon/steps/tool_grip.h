#pragma once

#include "runtime/display/display_object.h"

#include <memory>
#include <vector>

namespace pawkeep {

class MouseHideHelp;

/// Where a tool that hangs on the pointer may stand: its drawing stays wholly on the stage and
/// clear of the buttons in the stage's top corners and of More games, where the screen has it, in
/// the bottom-left one.
/// Elsewhere it follows the finger to the stage's edges, and between the top corners up to the
/// stage's top, so it still reaches the top of the pet.
class ToolReach {
public:
    /// The corners' buttons stand within this of each top corner, and More games as high above
    /// the bottom-left corner.
    static constexpr double kCornerButtons = 140;
    /// More games, with its caption, stands within this of the stage's left edge.
    static constexpr double kMoreGamesWidth = 250;

    /// Measures the tool as it stands, unturned, in its parent.
    explicit ToolReach(const DisplayObject& tool);
    /// Measures a tool made of layers that stand together, as they stand now, turned or not, on
    /// the stage: `keep` then takes and gives stage points.
    explicit ToolReach(const std::vector<const DisplayObject*>& layers);

    /// Where the tool's origin goes when the pointer would put it at `wanted`, both in the tool's
    /// parent's coordinates.
    Point keep(Point wanted) const;

private:
    /// `drawn` is the tool's drawing, with its origin at `origin`, in `parent`'s coordinates, or
    /// in the stage's when there is no parent; `moreGames` when More games stands beside it.
    ToolReach(const Sprite* parent, Rect drawn, Point origin, bool moreGames);

    /// Where the origin may go while the drawing stays on the stage.
    Rect onStage_;
    /// Left of this, or right of the next, the drawing would cover a corner's buttons unless the
    /// origin stands below `belowCorners_`.
    double leftCornerEnd_ = 0;
    double rightCornerStart_ = 0;
    double belowCorners_ = 0;
    /// Left of `moreGamesEnd_` and below `aboveMoreGames_`, the drawing would cover More games.
    double moreGamesEnd_ = 0;
    double aboveMoreGames_ = 0;
};

/// How a step holds its tool: it hangs on the pointer by its origin, within the tool's reach, and
/// takes no pointer itself, the system pointer is hidden, and while the pointer is over Next the
/// tool gives way. Nothing of this outlives `release`, however the step ends.
class ToolGrip {
public:
    ToolGrip();
    /// Ends the hidden pointer; a drag ends with its object.
    ~ToolGrip();
    ToolGrip(const ToolGrip&) = delete;
    ToolGrip& operator=(const ToolGrip&) = delete;

    /// Drags the tool within its reach; it gives way over the Next button, when there is one.
    void hold(DisplayObject& tool, DisplayObject* nextButton);
    /// For layers that the step moves itself; the system pointer stays in sight.
    void guard(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton);
    /// Lets go of the tool, shows the pointer and stops guarding. A second call does nothing.
    void release();
    /// Lets go and hides the tool, as when the work is over.
    void putAway();

private:
    /// Over Next the layers give way; away from it the pointer hides behind the follower, if any.
    void guardNext(const std::vector<DisplayObject*>& layers, DisplayObject& nextButton,
                   DisplayObject* follower);

    Owner owner_;
    Handle<DisplayObject> tool_;
    std::unique_ptr<MouseHideHelp> guard_;
};

} // namespace pawkeep
