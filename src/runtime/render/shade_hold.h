#pragma once

#include "runtime/render/draw_item.h"
#include "runtime/render/work_crew.h"

#include <optional>

namespace pawkeep {

/// Holds what lies under a still shade (a colour over the whole screen, through which what lies
/// below shows), with the shade, flattened in one picture, so that a frame draws it as one copy.
/// The held picture is brought up to date where what lies under changes in a way that shows; where
/// it changes behind an opaque picture above the shade it may be left behind until that part shows
/// again.
class ShadeHold {
public:
    ShadeHold(int width, int height) : screen_{0, 0, width, height} {}

    /// What to draw in place of a frame's list: one item for the shade and all below it, then
    /// what lies above. It draws the same pixels as the list.
    struct Frame {
        DrawList items;
        /// Where the held picture was brought up to date, to be drawn anew beside the parts
        /// whose items changed.
        std::vector<PixelRect> caughtUp;
        /// The shade's place in the frame's list.
        std::size_t shade = 0;
    };

    /// Nothing until the same shade is in two frames' lists.
    std::optional<Frame> hold(const DrawList& list, std::optional<Color> ground, WorkCrew& crew);

    /// Brings what is behind the times up to date, and from then on the held picture is no longer
    /// caught up: what lies under the shade stands as it is now, as in the list of the last
    /// frame. Only while one is held.
    void freeze(std::optional<Color> ground, WorkCrew& crew);
    /// A frame's list with the held picture in place of the shade and all below it.
    DrawList over(DrawList above) const;
    void letGo();

private:
    /// A part of the held picture that is behind the times, and what hid it when last looked at.
    struct Stale {
        PixelRect area;
        std::optional<std::uint64_t> hiddenBy;
    };
    struct Held {
        /// The shade's fingerprint.
        std::uint64_t shade = 0;
        /// What the picture shows, but for the stale parts.
        DrawList under;
        std::shared_ptr<Sheet> picture;
        std::uint64_t fingerprint = 0;
        std::vector<Stale> stale;
    };

    std::optional<std::size_t> shadeIn(const DrawList& list) const;
    void start(std::uint64_t shade, DrawList under, std::optional<Color> ground, WorkCrew& crew);
    std::vector<PixelRect> catchUp(DrawList under, std::span<const DrawItem> above,
                                   std::optional<Color> ground, WorkCrew& crew);
    void addStale(const PixelRect& area);

    PixelRect screen_;
    std::optional<Held> held_;
    /// The fingerprint of the shade seen in the last frame, when none was held.
    std::optional<std::uint64_t> seen_;
    std::uint64_t holds_ = 0;
};

} // namespace pawkeep
