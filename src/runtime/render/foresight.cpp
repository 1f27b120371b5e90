#include "runtime/render/foresight.h"

#include "runtime/display/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_library.h"

#include <algorithm>

namespace pawkeep {
namespace {

/// A playing clip reaches this many frames ahead within half a second.
constexpr int kPlayingAhead = 12;
/// Clips within clips that are looked into.
constexpr int kDeepest = 3;
constexpr std::size_t kMostRemembered = 20000;

/// How a placement moves what it shows, as the object made from it would.
Matrix placedMatrix(const Placement& placement, int frame) {
    const Ref<Sprite> probe = make<Sprite>();
    probe->drive(placement.poseOn(frame));
    probe->setPivot(placement.pivot);
    return probe->matrix();
}

} // namespace

bool Foresight::look(const MovieClip& clip, const DrawState& state) {
    const Matrix& m = state.matrix;
    const std::uint64_t key = Fingerprint()
                                  .add(reinterpret_cast<std::uintptr_t>(&clip), clip.currentFrame())
                                  .add(m.a, m.b, m.c, m.d, state.tint.toPixel())
                                  .value();
    if (seen_.contains(key)) {
        return true;
    }
    SymbolLibrary& library = runtime().library();
    if (!library.has(clip.symbolName())) {
        return true;
    }
    const Symbol& symbol = library.symbol(clip.symbolName());
    const int last =
        std::min(symbol.frames, clip.currentFrame() + (clip.isPlaying() ? kPlayingAhead : 1));
    bool ordered = true;
    for (const Placement& placement : symbol.placements) {
        if (placement.shownOn(clip.currentFrame())) {
            continue;
        }
        for (int frame = clip.currentFrame() + 1; frame <= last; ++frame) {
            if (placement.shownOn(frame)) {
                ordered = foresee(placement, frame, {}, state, 0) && ordered;
                break;
            }
        }
    }
    if (ordered) {
        if (seen_.size() >= kMostRemembered) {
            seen_.clear();
        }
        seen_.insert(key);
    }
    return ordered;
}

// What is filtered, masked, fitted or hidden is left to its own frame, and so is what has not been
// read or measured yet: that is the loading screen's idle work, and must not delay a frame.
bool Foresight::foresee(const Placement& placement, int frame, const Palette& outerPalette,
                        const DrawState& state, int depth) {
    if (placement.kind == Placement::Kind::text || placement.hidden || placement.fit ||
        !placement.filters.empty() || !placement.mask.empty()) {
        return true;
    }
    Palette palette = placement.palette;
    palette.insert(outerPalette.begin(), outerPalette.end());
    DrawState inner = state;
    inner.matrix = state.matrix * placedMatrix(placement, frame);
    inner.tint = state.tint * placement.tint;
    SymbolLibrary& library = runtime().library();
    try {
        if (placement.kind != Placement::Kind::clip) {
            const DrawablePtr drawable = library.drawableIfMeasured(placement, palette);
            return drawable == nullptr || maker_.foresee(drawable, inner);
        }
        const Symbol* symbol = library.symbolIfRead(placement);
        if (depth >= kDeepest || symbol == nullptr) {
            return true;
        }
        const int first = placement.firstFrame.empty() ? 1 : library.firstFrameOf(placement);
        bool ordered = true;
        for (const Placement& each : symbol->placements) {
            if (each.shownOn(first)) {
                ordered = foresee(each, first, palette, inner, depth + 1) && ordered;
            }
        }
        return ordered;
    } catch (const SymbolError&) {
        // The frame that shows it reports the fault.
        return true;
    }
}

} // namespace pawkeep
