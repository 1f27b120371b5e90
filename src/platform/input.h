#pragma once

namespace pawkeep {

enum class Key { back, menu, search, other };

enum class Cursor { arrow, hand, hidden };

/// Where a back end delivers what the player and the device do. Coordinates are the stage's.
class InputSink {
public:
    virtual ~InputSink() = default;

    /// A finger has no hover, so a back end delivers a touch as a move and then a press.
    virtual void pointerMove(double x, double y) = 0;
    virtual void pointerPress(double x, double y) = 0;
    virtual void pointerRelease(double x, double y) = 0;

    virtual void keyPress(Key key) = 0;

    /// The application gained or lost the focus. Repeating the present state does nothing.
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// The network came or went.
    virtual void networkChanged() = 0;
};

} // namespace pawkeep
