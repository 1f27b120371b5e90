/*
 * Turns the attributes of a source line into the fields of a Placement, with a usual value for
 * much of what may be absent. readPlacement() reads the common part, and the readers after it add
 * the origin, figure, text or playhead of one kind. readKeyframe() builds on the pose that is
 * already there, so it must come after readPlacement() and be called in frame order. The code
 * behind attributes.fail() relies on that call not returning.
 */
#include "runtime/symbols/placement_reader.h"

#include "graphics/unicode.h"

#include <limits>

namespace pawkeep {
namespace {

constexpr double kUsualFontSize = 28;
constexpr const char* kUsualTextColor = "#5B3A29";

// What is absent keeps its value in `pose`, which lets a keyframe start from the one before. `x`
// and `y` win over `at`: with at=10,20 and x=5 the result is 5, 20.
void readPose(Attributes& attributes, Pose& pose) {
    const Point at = attributes.pair("at").value_or(Point{pose.x, pose.y});
    const Point scale = attributes.pair("scale").value_or(Point{pose.scaleX, pose.scaleY});
    pose = {attributes.number("x").value_or(at.x),
            attributes.number("y").value_or(at.y),
            scale.x,
            scale.y,
            attributes.number("rotation").value_or(pose.rotation),
            attributes.number("alpha").value_or(pose.alpha)};
}

// `grid` holds the number of columns and the two steps; `cell` counts from 1, row by row. With 4
// columns, cell 6 lies in column 5 % 4 = 1 and row 5 / 4 = 1, so one step each way is added to the
// pose.
void readGrid(Attributes& attributes, Pose& pose) {
    const std::vector<std::string> grid = attributes.list("grid", 3);
    if (grid.empty()) {
        return;
    }
    const int columns = attributes.toWhole(grid[0]);
    // A grid without a `cell` gets 0 here, which the check below refuses.
    const int cell = attributes.toWhole(attributes.text("cell").value_or("0"));
    if (columns < 1 || cell < 1) {
        attributes.fail("a grid needs at least one column, and a cell from 1");
    }
    const int row = (cell - 1) / columns;
    pose.x += (cell - 1) % columns * attributes.toNumber(grid[1]);
    pose.y += row * attributes.toNumber(grid[2]);
}

// `1-5,8,10-` gives 1 to 5, 8 to 8, and 10 to the largest int. A lone number works because
// splitAt() then returns one piece, which is both front and back.
std::vector<FrameRange> readFrames(Attributes& attributes) {
    std::vector<FrameRange> ranges;
    if (const std::optional<std::string> frames = attributes.text("frames")) {
        for (const std::string& range : splitAt(',', *frames)) {
            const std::vector<std::string> ends = splitAt('-', range);
            const int last = ends.back().empty() ? std::numeric_limits<int>::max()
                                                 : attributes.toWhole(ends.back());
            ranges.push_back({attributes.toWhole(ends.front()), last});
        }
    }
    return ranges;
}

// Entries apply from left to right and later ones override: `name:color` after a palette's name
// changes a single colour of it.
Palette readPalette(Attributes& attributes, const Palettes& palettes) {
    Palette merged;
    // Without the attribute splitAt() still returns one empty piece, so empty entries are passed
    // over below.
    for (const std::string& entry : splitAt(',', attributes.text("palette").value_or(""))) {
        if (const std::size_t colon = entry.find(':'); colon != std::string::npos) {
            merged[entry.substr(0, colon)] = entry.substr(colon + 1);
        } else if (palettes.contains(entry)) {
            for (const auto& [name, color] : palettes.at(entry)) {
                merged[name] = color;
            }
        } else if (!entry.empty()) {
            attributes.fail("there is no palette '" + entry + "'");
        }
    }
    return merged;
}

// `glow` is a colour and a blur; `shadow` is the same followed by an x and y offset. With both,
// the glow comes first in the list.
std::vector<Filter> readFilters(Attributes& attributes) {
    std::vector<Filter> filters;
    const auto blurred = [&](const std::vector<std::string>& values) {
        const double blur = attributes.toNumber(values[1]);
        return Filter{
            .color = attributes.toColor(values[0]), .blurX = blur, .blurY = blur, .quality = 2};
    };
    if (const auto glow = attributes.list("glow", 2); !glow.empty()) {
        filters.push_back(blurred(glow));
    }
    if (const auto shadow = attributes.list("shadow", 4); !shadow.empty()) {
        Filter& filter = filters.emplace_back(blurred(shadow));
        filter.strength = 1;
        filter.offset = {attributes.toNumber(shadow[2]), attributes.toNumber(shadow[3])};
    }
    return filters;
}

Point readSize(Attributes& attributes) {
    const std::optional<Point> size = attributes.pair("size");
    if (!size) {
        attributes.fail("size=W,H is missing");
    }
    return *size;
}

// `none` gives an empty optional, which is how a figure goes without a fill or stroke. `usual` may
// be `none` itself.
std::optional<Color> readPaint(Attributes& attributes, const std::string& name, const char* usual) {
    const std::string value = attributes.text(name).value_or(usual);
    return value == "none" ? std::nullopt : std::optional(attributes.toColor(value));
}

TextAlign readAlign(Attributes& attributes) {
    const std::string side = attributes.text("align").value_or("left");
    if (side != "left" && side != "center" && side != "right") {
        attributes.fail("'align' is left, center or right");
    }
    return side == "left"    ? TextAlign::left
           : side == "right" ? TextAlign::right
                             : TextAlign::center;
}

} // namespace

void readPlacement(Attributes& attributes, const Palettes& palettes, Placement& placement) {
    placement.where = attributes.where();
    placement.name = attributes.text("name").value_or("");
    placement.frames = readFrames(attributes);
    readPose(attributes, placement.pose);
    // Must follow readPose(), which would otherwise replace the shift when `at`, `x` or `y` is
    // given.
    readGrid(attributes, placement.pose);
    placement.pivot = attributes.pair("pivot").value_or(Point{});
    placement.fit = attributes.pair("fit");
    placement.palette = readPalette(attributes, palettes);
    placement.tint = attributes.toColor(attributes.text("tint").value_or("#fff"));
    placement.filters = readFilters(attributes);
    placement.mask = attributes.text("mask").value_or("");
    placement.hidden = attributes.flag("hidden");
    placement.takesPointer = attributes.flag("pointer", true);
    placement.button = attributes.flag("button");
}

// A single number counts for both axes, as front() and back() are then the same piece: `5` is 5,
// 5. For `center`, makeDrawing() takes the point from the drawing's bounds.
void readOrigin(Attributes& attributes, Placement& placement) {
    const std::string origin = attributes.text("origin").value_or("0");
    placement.originAtCenter = origin == "center";
    if (!placement.originAtCenter) {
        const std::vector<std::string> parts = splitAt(',', origin);
        placement.origin = {attributes.toNumber(parts.front()), attributes.toNumber(parts.back())};
    }
}

void readFigure(Attributes& attributes, Figure::Kind kind, Placement& placement) {
    const Point size = readSize(attributes);
    // An ellipse lies around the origin and other figures start at it: a 40 by 20 ellipse has its
    // box corner at -20, -10.
    const Point corner = kind == Figure::Kind::ellipse ? size * -0.5 : Point{};
    placement.figure = drawableOf(Figure{.kind = kind,
                                         .box = {corner.x, corner.y, size.x, size.y},
                                         .fill = readPaint(attributes, "fill", "#fff"),
                                         .stroke = readPaint(attributes, "stroke", "none"),
                                         .lineWidth = attributes.number("line").value_or(1),
                                         .cornerRadius = attributes.number("radius").value_or(0)});
}

// makeObject() dereferences `placement.text`, so a placement of the text kind needs this call.
void readText(Attributes& attributes, Placement& placement) {
    placement.textBox = readSize(attributes);
    auto made = std::make_shared<StyledText>();
    StyledText& text = *made;
    text.text = validUtf8(attributes.text("text").value_or(""));
    text.format.size = attributes.number("font-size").value_or(kUsualFontSize);
    text.format.color =
        attributes.toColor(attributes.text("color").value_or(kUsualTextColor)).toRgb();
    text.format.bold = attributes.flag("bold", true);
    text.format.align = readAlign(attributes);
    text.wrap = attributes.flag("wrap");
    if (const auto outline = attributes.list("outline", 2); !outline.empty()) {
        text.outline = {attributes.toColor(outline[0]), attributes.toNumber(outline[1])};
    }
    placement.text = std::move(made);
}

// `start` makes the clip play and `show` alone makes it stop at a frame, as makeTimeline() carries
// out. With both, it plays from the frame that `show` names.
void readPlayhead(Attributes& attributes, Placement& placement) {
    const std::optional<std::string> start = attributes.text("start");
    placement.playsFromFirstFrame = start.has_value();
    placement.firstFrame = attributes.text("show").value_or(start.value_or(""));
    placement.followsParent = attributes.flag("follow");
}

// A key takes over the whole pose of the key before it, or the placement's if it is the first:
// after a key with alpha=0, one with only x=50 keeps alpha 0. The ease is not inherited and falls
// back to linear.
void readKeyframe(Attributes& attributes, Placement& placement) {
    Keyframe key{attributes.toWhole(attributes.argument(0)),
                 placement.keys.empty() ? placement.pose : placement.keys.back().pose};
    // Two keys on the same frame are let through; only going back fails.
    if (!placement.keys.empty() && key.frame < placement.keys.back().frame) {
        attributes.fail("keys must be in the order of their frames");
    }
    readPose(attributes, key.pose);
    const std::string easeName = attributes.text("ease").value_or("linear");
    key.ease = ease::named(easeName);
    if (key.ease == nullptr) {
        attributes.fail("there is no ease '" + easeName + "'");
    }
    attributes.requireAllTaken();
    placement.keys.push_back(key);
}

} // namespace pawkeep
