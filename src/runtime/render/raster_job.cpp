/*
 * Turns raster orders into filled sheets. Each order is cut into bands, which are drawn in
 * parallel straight into their part of the sheet, and the sheet's opaque rows are measured once
 * the bands are done. Faults are kept band by band and gathered at the end, so one failing drawing
 * does not stop the others.
 */
#include "runtime/render/raster_job.h"

#include "graphics/all_cores.h"
#include "runtime/callback.h"

#include <algorithm>
#include <stdexcept>

namespace pawkeep {
namespace {

/// A large picture is cut into bands of about this many pixels. Each band reads the drawing anew.
constexpr int kBandPixels = 130000;

// Bands of one job cover separate rows of the same sheet, so they can write without a lock. The
// job is held by pointer and has to outlive the band.
struct Band {
    const RasterJob* job;
    PixelRect area;
    std::optional<std::runtime_error> fault;

    void run() {
        const RasterOrder& order = job->order;
        try {
            Raster pixels = order.drawable->rasterise(order.matrix, area);
            if (pixels.empty()) {
                return;
            }
            if (order.tint != Color::white()) {
                applyTint(pixels, order.tint);
            }
            // The band's area is in the order's coordinates, so the canvas is given the order's
            // origin.
            Canvas(job->sheet->pixels, order.area.x, order.area.y)
                .copy(area, pixels, area.x, area.y);
        } catch (const std::runtime_error& error) {
            fault = error;
        }
    }
};

void addBands(const RasterJob& job, std::vector<Band>& bands) {
    const PixelRect& whole = job.order.area;
    const bool divisible = job.order.drawable->threading() == Drawable::Threading::inPieces;
    // At a width of 1000 a band has 130 rows, and a height of 300 gives bands of 130, 130 and 40.
    // The lower bound of one row keeps the loop moving for areas wider than `kBandPixels`.
    const int rows = divisible ? std::max(kBandPixels / whole.width, 1) : whole.height;
    for (int y = whole.y; y < whole.bottom(); y += rows) {
        bands.push_back({&job, whole.intersection({whole.x, y, whole.width, rows})});
    }
}

} // namespace

// The area counts as well as the matrix, since two parts of the same drawing need separate sheets.
std::uint64_t RasterOrder::key() const {
    return Fingerprint()
        .add(drawable->id(), tint.red, tint.green, tint.blue)
        .add(matrix)
        .add(area)
        .value();
}

void runRasterJobs(const std::vector<RasterJob>& jobs) {
    for (const std::runtime_error& fault : fillSheets(jobs)) {
        reportUncaught(fault);
    }
}

std::vector<std::runtime_error> fillSheets(const std::vector<RasterJob>& jobs) {
    std::vector<Band> own;
    std::vector<Band> shared;
    for (const RasterJob& job : jobs) {
        // The raster has to be there before any band runs, as the bands draw into it.
        job.sheet->pixels = Raster(job.order.area.width, job.order.area.height);
        addBands(job, job.order.drawable->threading() == Drawable::Threading::ownThreadOnly
                          ? own
                          : shared);
    }
    onAllCores(
        shared.size(), [&](std::size_t index) { shared[index].run(); },
        [&] { std::ranges::for_each(own, &Band::run); });

    for (const RasterJob& job : jobs) {
        job.sheet->opaqueRows = job.sheet->pixels.opaqueRows();
        job.sheet->opaque = job.sheet->opaqueRows.height == job.sheet->pixels.height();
    }
    std::vector<std::runtime_error> faults;
    for (const std::vector<Band>* bands : {&own, &shared}) {
        // A drawing cut into several bands can give one fault for each band that failed.
        for (const Band& band : *bands) {
            if (band.fault) {
                faults.push_back(*band.fault);
            }
        }
    }
    return faults;
}

} // namespace pawkeep
