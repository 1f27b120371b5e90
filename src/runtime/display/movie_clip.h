#pragma once

#include "graphics/svg_file.h"
#include "runtime/callback.h"
#include "runtime/display/sprite.h"

#include <cstdint>
#include <map>

namespace pawkeep {

struct Symbol;

/// What a clip is made from. A class that is bound to a symbol takes one and hands it on.
struct ClipArt {
    const Symbol& symbol;
    Palette palette;
};

/// A sprite with a timeline. Frames count from 1.
class MovieClip : public Sprite {
public:
    /// An empty clip of one frame.
    MovieClip();
    /// Its first frame's children exist as soon as this has run.
    explicit MovieClip(const ClipArt& art);
    /// For a class that code makes itself. Throws when the library has no such symbol.
    explicit MovieClip(std::string_view symbolName);

    const std::string& symbolName() const;
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The nearest label at or before the frame shown; empty when there is none.
    std::string currentLabel() const;
    bool hasLabel(std::string_view label) const;
    /// Throws for a label that it does not have.
    int frameOf(std::string_view label) const;

    bool isPlaying() const { return playing_; }
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    /// Going to a frame is immediate: its placements are made, the new children's first scripts
    /// run, and then its own. The frame already shown runs no script. Numbers are clamped.
    void gotoAndStop(int frame) { go(frame, false); }
    void gotoAndPlay(int frame) { go(frame, true); }
    void gotoAndStop(std::string_view label) { go(frameOf(label), false); }
    void gotoAndPlay(std::string_view label) { go(frameOf(label), true); }
    void nextFrame() { gotoAndStop(frame_ + 1); }

    /// Runs each time the frame is entered, in place of an earlier script of that frame. Until the
    /// clip first joins the stage no script runs; then the script of the frame shown does.
    void addFrameScript(int frame, Callback script) { scripts_[frame] = std::move(script); }
    void addFrameScript(std::string_view label, Callback script);

    /// Whether the next display frame will move it, and that move.
    bool isMoving() const { return playing_ && totalFrames() > 1; }
    void advance();

    MovieClip* asClip() override { return this; }
    std::string describe() const override;

private:
    /// One of the symbol's placements, as it stands now.
    struct Slot {
        bool shown = false;
        /// Null when code has destroyed it.
        Handle<DisplayObject> object;
    };

    void setPlaying(bool playing);
    void go(int frame, bool playing);
    void enter(int frame);
    void removeEndedPlacements();
    std::vector<Ref<DisplayObject>> makeNewPlacements();
    void updatePlacements();
    DisplayObject* placed(std::size_t slot) const;
    int depthFor(std::size_t slot) const;
    void runFirstScript() override;
    void runScript();

    const Symbol& symbol_;
    Palette palette_;
    std::vector<Slot> slots_;
    std::map<int, Callback> scripts_;
    int frame_ = 1;
    /// The display frame in which it last entered a frame: it moves only once in each.
    std::int64_t enteredAt_ = -1;
    bool playing_ = true;
    bool scriptDue_ = false;
    bool hasJoinedStage_ = false;
    /// Every placement spans every frame and has been made: no frame ends or starts one.
    bool placedForGood_ = false;
};

/// Makes a symbol's clip, of the C++ class that is bound to it. Throws when there is no such
/// symbol.
Ref<MovieClip> makeClip(std::string_view symbolName);

/// The same when its class must be a T.
template <class T>
Ref<T> makeClip(std::string_view symbolName) {
    Ref<T> clip = std::dynamic_pointer_cast<T>(makeClip(symbolName));
    if (!clip) {
        throw std::logic_error("another class is bound to the symbol " + std::string(symbolName));
    }
    return clip;
}

} // namespace pawkeep
