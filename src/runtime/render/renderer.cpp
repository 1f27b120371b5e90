#include "runtime/render/renderer.h"

#include "runtime/display/stage.h"
#include "runtime/render/band_drawing.h"
#include "runtime/render/changed_areas.h"
#include "runtime/render/draw_list_builder.h"
#include "runtime/render/shade_hold.h"
#include "runtime/render/turned_sheets.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace pawkeep {
namespace {

const Color kGround = Color::rgb(0xFFFAF0);
/// Threads that draw beside the main one. Seven did no better at p99 than three on the benchmark,
/// and the raster threads want cores too.
constexpr std::size_t kMostDrawingHelpers = 3;
/// Frames without a touch, a move or a key after which the screen waits for the child.
constexpr std::int64_t kWaitingAfter = Stage::kFrameRate;

std::size_t drawingHelpers() {
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    return std::min(cores - 1, kMostDrawingHelpers);
}

} // namespace

struct Renderer::State {
    explicit State(Raster target)
        : picture(std::move(target)), builder(picture.width(), picture.height()),
          shade(picture.width(), picture.height()), turned(picture.bytes()),
          crew(drawingHelpers()) {}

    PixelRect whole() const { return {0, 0, picture.width(), picture.height()}; }

    std::vector<PixelRect> render(bool sharp) {
        const bool wasHeld = builder.holding();
        if (wasHeld) {
            if (std::optional<DrawList> above =
                    sharp ? std::nullopt : builder.buildAbove(runtime().frameCount())) {
                return renderAbove(std::move(*above));
            }
            // The shade has changed or gone, or a picture to keep is wanted: all of it is
            // built again, and drawn where it differs from what stood still.
            builder.letGo();
            shade.letGo();
        }
        if (shown && !wasHeld && builder.wouldRepeat(sharp)) {
            builder.skip();
            return {};
        }
        DrawList list = builder.build(runtime().stage(), runtime().frameCount(), sharp);
        std::optional<ShadeHold::Frame> held = shade.hold(list, kGround, crew);
        std::vector<PixelRect> changed = changedSince(list, held);
        const bool alone = drawnAlone(changed);
        turned.lay(held ? held->items : list, alone);
        drawInBands(held ? held->items : list, picture, changed, kGround, crew, alone);
        shown = std::move(list);
        // In the window, what lies under a still shade stands still from now on, as it is in the
        // held picture, and only what lies above the shade is built: the child waits for that.
        if (held && !sharp && builder.holdUnder(*shown, held->shade)) {
            shade.freeze(kGround, crew);
            heldItems = held->shade + 1;
        }
        shownHeld = held ? std::optional(std::move(held->items)) : std::nullopt;
        builder.cache().trim();
        return changed;
    }

    // `shown` stays what the picture shows, item by item, to compare with once the hold goes.
    std::vector<PixelRect> renderAbove(DrawList above) {
        DrawList items = shade.over(above);
        std::vector<PixelRect> changed = changedAreas(*shownHeld, items);
        const bool alone = drawnAlone(changed);
        turned.lay(items, alone);
        drawInBands(items, picture, changed, kGround, crew, alone);
        shown->resize(heldItems);
        shown->insert(shown->end(), std::make_move_iterator(above.begin()),
                      std::make_move_iterator(above.end()));
        shownHeld = std::move(items);
        builder.cache().trim();
        return changed;
    }

    // Both lists draw the same pixels, so the full ones compare wherever the held picture is not
    // the same in both frames.
    std::vector<PixelRect> changedSince(const DrawList& list,
                                        const std::optional<ShadeHold::Frame>& held) const {
        if (!shown) {
            return {whole()};
        }
        if (!held) {
            return changedAreas(*shown, list);
        }
        const bool stillHeld =
            shownHeld && shownHeld->front().fingerprint == held->items.front().fingerprint;
        std::vector<PixelRect> changed =
            stillHeld ? changedAreas(*shownHeld, held->items) : changedAreas(*shown, list);
        changed.insert(changed.end(), held->caughtUp.begin(), held->caughtUp.end());
        return changed;
    }

    // A frame that answers the child's touch is drawn as soon as the machine can; one that the
    // screen draws by itself while the child looks on, at the least cost.
    static bool drawnAlone(const std::vector<PixelRect>& changed) {
        return runtime().framesSinceInput() > kWaitingAfter && worthDrawingAlone(changed);
    }

    const DrawList& drawn() const {
        static const DrawList none;
        return shownHeld ? *shownHeld : shown ? *shown : none;
    }

    Raster picture;
    DrawListBuilder builder;
    ShadeHold shade;
    /// One screen's worth of turned poses.
    TurnedSheets turned;
    std::optional<DrawList> shown;
    /// What was drawn in place of `shown`, when a shade was held.
    std::optional<DrawList> shownHeld;
    /// While what lies under the shade stands still: how many of `shown`'s items it is, the
    /// shade last.
    std::size_t heldItems = 0;
    WorkCrew crew;
};

Renderer::Renderer(int width, int height) : Renderer(Raster(width, height)) {}

Renderer::Renderer(Raster target) : state_(std::make_unique<State>(std::move(target))) {}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::render() {
    return state_->render(false);
}

std::vector<PixelRect> Renderer::renderSharp() {
    return state_->render(true);
}

Raster Renderer::redrawnWhole() const {
    Raster fresh(picture().width(), picture().height());
    Canvas canvas(fresh);
    drawItems(state_->drawn(), canvas, state_->whole(), kGround);
    return fresh;
}

const Raster& Renderer::picture() const {
    return state_->picture;
}

std::size_t Renderer::cachedBytes() const {
    return state_->builder.cache().bytes();
}

std::optional<std::size_t> Renderer::packUnused(std::chrono::steady_clock::time_point deadline) {
    RasterCache& cache = state_->builder.cache();
    const std::optional<std::size_t> packed = cache.packUnused(deadline);
    if (packed) {
        cache.markUnused();
        state_->turned.forgetUnused();
    }
    return packed;
}

Raster drawStage() {
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    renderer.renderSharp();
    return renderer.picture();
}

} // namespace pawkeep
