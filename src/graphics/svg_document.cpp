#include "graphics/svg_document.h"

#include "graphics/cairo_tools.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace pawkeep {
namespace {

[[noreturn]] void fail(const std::string& name, GError* error) {
    const std::string message = name + ": " + (error != nullptr ? error->message : "unreadable");
    g_clear_error(&error);
    throw std::runtime_error(message);
}

std::string styleSheet(const Palette& palette, bool showAlternatives) {
    std::string sheet = showAlternatives ? ".alt{display:inline!important}" : "";
    for (const auto& [name, color] : palette) {
        for (const char* rule : {"{fill:", "-line{stroke:", "-stop{stop-color:"}) {
            sheet.append(".").append(name).append(rule).append(color).append("!important}");
        }
    }
    return sheet;
}

} // namespace

struct SvgDocument::Parsed {
    GObjectPtr<RsvgHandle> handle;
    /// Showing the view box in a viewport equal to it leaves every coordinate as the file has it.
    RsvgRectangle viewport{};
};

SvgDocument::SvgDocument(const std::filesystem::path& file, const Palette& palette,
                         bool showAlternatives)
    : name_(file.string()), parsed_(std::make_unique<Parsed>()) {
    GError* error = nullptr;
    parsed_->handle.reset(rsvg_handle_new_from_file(name_.c_str(), &error));
    if (!parsed_->handle) {
        fail(name_, error);
    }
    const std::string sheet = styleSheet(palette, showAlternatives);
    if (!sheet.empty() && rsvg_handle_set_stylesheet(parsed_->handle.get(),
                                                     reinterpret_cast<const guint8*>(sheet.data()),
                                                     sheet.size(), &error) == FALSE) {
        fail(name_, error);
    }
    gboolean hasViewBox = FALSE;
    RsvgRectangle& box = parsed_->viewport;
    rsvg_handle_get_intrinsic_dimensions(parsed_->handle.get(), nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &box);
    if (hasViewBox == FALSE) {
        throw std::runtime_error(name_ + ": the svg element has no viewBox");
    }
    viewBox_ = {box.x, box.y, box.width, box.height};
}

SvgDocument::~SvgDocument() = default;

Rect SvgDocument::bounds(const std::string& part) const {
    const std::scoped_lock lock(turn_);
    const std::string id = "#" + part;
    if (!part.empty() && rsvg_handle_has_sub(parsed_->handle.get(), id.c_str()) == FALSE) {
        throw std::runtime_error(name_ + ": no element has the id '" + part + "'");
    }
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(parsed_->handle.get(),
                                           part.empty() ? nullptr : id.c_str(), &parsed_->viewport,
                                           &ink, nullptr, &error) == FALSE) {
        fail(name_, error);
    }
    return Rect{ink.x, ink.y, ink.width, ink.height}.intersection(viewBox_);
}

void SvgDocument::paint(cairo_t* cairo, const std::string& part) const {
    const std::scoped_lock lock(turn_);
    const std::string id = "#" + part;
    GError* error = nullptr;
    if (rsvg_handle_render_layer(parsed_->handle.get(), cairo, part.empty() ? nullptr : id.c_str(),
                                 &parsed_->viewport, &error) == FALSE) {
        fail(name_, error);
    }
}

} // namespace pawkeep
