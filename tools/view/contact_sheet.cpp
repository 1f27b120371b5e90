/*
 * Lays out frames of symbols as a captioned grid in one raster. `makeCells` prepares a stopped
 * clip for each picture, and one box and zoom then serve all cells. `photograph` puts the clips on
 * the stage one after another, so the runtime must already be running.
 */
#include "contact_sheet.h"

#include "graphics/canvas.h"
#include "graphics/text_layout.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

// Limits only the automatic choice; frames named in the request are all shown.
constexpr int kMostFrames = 48;
constexpr int kCaptionHeight = 20;
constexpr int kGap = 4;
constexpr double kMargin = 8;
constexpr double kLargestZoom = 2;
constexpr Rect kStage{0, 0, Stage::kWidth, Stage::kHeight};

struct Cell {
    std::string caption;
    Ref<MovieClip> clip;
};

std::vector<int> framesToShow(const SheetRequest& request, int total) {
    std::vector<int> frames = request.frames;
    const int count = frames.empty() ? std::min(total, kMostFrames) : 0;
    for (int index = 0; index < count; ++index) {
        // Frames count from 1. With 100 frames and 48 pictures, the first indexes give 1, 3 and 5,
        // and the last gives 98.
        frames.push_back(1 + index * total / count);
    }
    return frames;
}

std::vector<Cell> makeCells(const SheetRequest& request) {
    std::vector<Cell> cells;
    for (const std::string& name : request.symbols) {
        const int total = makeClip(name)->totalFrames();
        for (const int frame : framesToShow(request, total)) {
            // Each cell needs its own clip, since a clip stands at one frame at a time.
            const Ref<MovieClip> clip = makeClip(name);
            clip->gotoAndStop(frame);
            const std::string number = total > 1 ? " " + std::to_string(clip->currentFrame()) : "";
            cells.push_back({name + number + " " + clip->currentLabel(), clip});
        }
    }
    return cells;
}

/// One box for all, so that sizes and positions can be compared.
Rect sharedBox(const std::vector<Cell>& cells) {
    Rect box;
    for (const Cell& cell : cells) {
        box = box.united(cell.clip->localBounds());
    }
    return box.grown(kMargin);
}

void drawCaption(Canvas& canvas, const std::string& caption, const PixelRect& area) {
    const Raster letters = TextLayout::make({.text = caption})
                               ->rasterise(Matrix::translation(area.x + 2, area.y + 2), area);
    canvas.blend(area, letters, area.x, area.y, 1);
}

// The result refers to the renderer's picture, so the caller copies it into the sheet before
// photographing the next cell.
const Raster& photograph(Renderer& renderer, const Cell& cell, const Rect& box, int after) {
    // Moves the corner of the box to the origin and stretches the box over the whole stage. The
    // picture has the proportions of the box, which evens out the unequal scales.
    cell.clip->setArtMatrix(Matrix::scaling(kStage.width / box.width, kStage.height / box.height) *
                            Matrix::translation(-box.x, -box.y));
    runtime().stage().addChild(cell.clip);
    for (int frame = 0; frame < after; ++frame) {
        runtime().frame();
    }
    renderer.renderSharp();
    // The clip must leave before the next one is added, or both would be in the next picture.
    cell.clip->removeFromParent();
    return renderer.picture();
}

} // namespace

Raster contactSheet(const SheetRequest& request) {
    const std::vector<Cell> cells = makeCells(request);
    const auto count = static_cast<int>(cells.size());
    const Rect box = request.onStage ? kStage : sharedBox(cells);
    // Makes the grid about as wide as it is high, ignoring gaps and captions: 12 cells of 300 by
    // 100 give the root of 4, so 2 columns and 6 rows.
    const auto squarish = static_cast<int>(std::ceil(std::sqrt(count * box.height / box.width)));
    const int columns = std::clamp(request.columns > 0 ? request.columns : squarish, 1, count);
    // A width of 1600 in 4 columns leaves 396 for each picture. A box 100 wide could then grow
    // 3.96 times, but is held to 2.
    const double room = std::max(1.0 * request.width / columns - kGap, 1.0);
    const double zoom = std::min(room / box.width, request.onStage ? 1 : kLargestZoom);
    const PixelRect picture = Rect{0, 0, box.width * zoom, box.height * zoom}.outerPixels();
    const int rowHeight = picture.height + kCaptionHeight;

    // Adding `columns - 1` rounds the rows up: 10 cells in 4 columns take 3 rows.
    Raster sheet(columns * (picture.width + kGap), (count + columns - 1) / columns * rowHeight,
                 Color::rgb(0xE6DED2).toPixel());
    Canvas canvas(sheet);
    Renderer renderer(picture.width, picture.height);
    for (int index = 0; index < count; ++index) {
        const int x = index % columns * (picture.width + kGap);
        const int y = index / columns * rowHeight;
        canvas.copy({x, y, picture.width, picture.height},
                    photograph(renderer, cells[index], box, request.after), x, y);
        drawCaption(canvas, cells[index].caption,
                    {x, y + picture.height, picture.width, kCaptionHeight});
    }
    return sheet;
}

} // namespace pawkeep
