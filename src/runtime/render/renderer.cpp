#include "runtime/render/renderer.h"

#include "runtime/display/stage.h"
#include "runtime/render/band_drawing.h"
#include "runtime/render/changed_areas.h"
#include "runtime/render/draw_list_builder.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <thread>

namespace pawkeep {
namespace {

const Color kGround = Color::rgb(0xFFFAF0);
/// Threads that draw beside the main one. Seven did no better at p99 than three on the benchmark,
/// and the raster threads want cores too.
constexpr std::size_t kMostDrawingHelpers = 3;

std::size_t drawingHelpers() {
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    return std::min(cores - 1, kMostDrawingHelpers);
}

} // namespace

struct Renderer::State {
    State(int width, int height)
        : picture(width, height), builder(width, height), crew(drawingHelpers()) {}

    PixelRect whole() const { return {0, 0, picture.width(), picture.height()}; }

    std::vector<PixelRect> render(bool sharp) {
        DrawList list = builder.build(runtime().stage(), runtime().frameCount(), sharp);
        std::vector<PixelRect> changed = shown ? changedAreas(*shown, list) : std::vector{whole()};
        drawInBands(list, picture, changed, kGround, crew);
        shown = std::move(list);
        builder.cache().trim();
        return changed;
    }

    Raster picture;
    DrawListBuilder builder;
    std::optional<DrawList> shown;
    WorkCrew crew;
};

Renderer::Renderer(int width, int height) : state_(std::make_unique<State>(width, height)) {}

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
    drawItems(state_->shown.value_or(DrawList{}), canvas, state_->whole(), kGround);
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
    }
    return packed;
}

Raster drawStage() {
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    renderer.renderSharp();
    return renderer.picture();
}

} // namespace pawkeep
