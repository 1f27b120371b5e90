#pragma once

#include "salon/tools/hanging_tool.h"

namespace pawkeep {

/// The hair dryer. Its sound loops from its making until it leaves the stage; `circle` is the
/// unseen stream of hot air.
class Dryer : public HangingTool {
public:
    static constexpr const char* kSound = "dryer";

    explicit Dryer(const ClipArt& art);

    MovieClip& circle() const { return circle_; }
    /// Also stops its sound.
    void dispose() override;

private:
    MovieClip& circle_;
};

/// A wet tuft of fur, which stands up as it dries.
class Fur : public MovieClip, public IDispose {
public:
    /// The drying frames that one tuft counts.
    static constexpr int MULTI_TIME = 8;

    explicit Fur(const ClipArt& art);

    /// Whether the dryer blows on it: it fades in while it does, and out otherwise.
    void setShowDry(bool drying) { drying_ = drying; }
    /// Whether it has counted all its drying frames.
    bool hasFly() const { return dried_ >= MULTI_TIME; }
    /// Counts one drying frame, whatever is written.
    void setHasFly(bool /*ignored*/) { ++dried_; }
    void dispose() override { work_.disown(); }

private:
    void onEnterFrame();

    Owner work_;
    int dried_ = 0;
    bool drying_ = false;
};

} // namespace pawkeep
