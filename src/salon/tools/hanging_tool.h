#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/tools/held_tool.h"
#include "webgame/game_step.h"
#include "webgame/swing.h"

#include <string>

namespace pawkeep {

/// A grooming tool that hangs from the pointer and swings behind it, from its making until it
/// leaves the stage, and sounds as it is rubbed briskly.
class HangingTool : public MovieClip, public IDispose, public IHeldTool {
public:
    struct Rules {
        Swing::Gains swing;
        /// Below this speed (signed, so any move to the left counts) it rests on frame 1.
        bool restsWhenSlow = false;
        /// Empty for a tool that makes no sound of its own.
        std::string sound;
        /// It sounds on every this many counted frames.
        int soundEvery = 1;
        /// Counts every held frame over the pet; otherwise only the brisk held frames.
        bool countsFramesOverPet = false;
        /// Written each time it sounds; empty for none.
        std::string soundTrace;
    };

    HangingTool(const ClipArt& art, Rules rules);

    void setIsMouseDown(bool down) override { held_ = down; }
    /// Whether it is over the pet.
    void setHasTest(bool over) { overPet_ = over; }

    /// Ends its own work; it does this itself when it leaves the stage.
    void dispose() override;

protected:
    /// Runs on each display frame after the swing.
    virtual void onFrame() {}

private:
    void onAdded();
    void onEnterFrame();
    void countRub(bool brisk);

    const Rules rules_;
    Owner work_;
    Swing swing_;
    Point previous_;
    int soundCounter_ = 0;
    bool held_ = false;
    bool overPet_ = false;
};

class Sponge : public HangingTool {
public:
    explicit Sponge(const ClipArt& art);
};

class Towel : public HangingTool {
public:
    explicit Towel(const ClipArt& art);
};

class Brush : public HangingTool {
public:
    explicit Brush(const ClipArt& art);
};

} // namespace pawkeep
