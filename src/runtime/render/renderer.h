#pragma once

#include "graphics/pixel_rect.h"
#include "graphics/raster.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace pawkeep {

/// Draws the running application's stage, stretched over a picture of a fixed size.
class Renderer {
public:
    Renderer(int width, int height);
    /// Draws into `target`'s pixels, which may be borrowed: the window's own, so that nothing is
    /// copied to show a frame. What was in them is not looked at.
    explicit Renderer(Raster target);
    ~Renderer();

    /// Brings the picture up to date and says which parts it drew: none for a still screen.
    std::vector<PixelRect> render();
    /// The same for a picture that is kept: what is in motion is as sharp as the rest.
    std::vector<PixelRect> renderSharp();
    /// The last frame once more, drawn from nothing.
    Raster redrawnWhole() const;

    const Raster& picture() const;
    std::size_t cachedBytes() const;

    /// Packs, until the deadline, the cached rasters that no frame has used since the last round
    /// of packing was done. Once none is left, the number packed in the round, and the next call
    /// starts a new one; nothing while some are left.
    std::optional<std::size_t> packUnused(std::chrono::steady_clock::time_point deadline);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The stage as it looks now, one pixel a unit.
Raster drawStage();

} // namespace pawkeep
