#pragma once

#include "graphics/figure.h"
#include "graphics/filter.h"
#include "graphics/svg_file.h"
#include "graphics/text_layout.h"
#include "runtime/display/pose.h"
#include "runtime/motion/ease.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pawkeep {

struct Symbol;

struct Keyframe {
    int frame = 1;
    Pose pose;
    /// How the pose glides on to the next key's.
    Ease ease = ease::linear;
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

/// One thing that stands on some frames of a symbol. docs/art.md explains each field.
struct Placement {
    enum class Kind { picture, figure, text, clip };

    Kind kind = Kind::clip;
    /// "FILE:LINE: symbol NAME", for error messages.
    std::string where;
    std::string name;
    /// Empty for all frames.
    std::vector<FrameRange> frames;

    /// The picture's or the symbol's name.
    std::string source;
    /// A group's own symbol.
    std::shared_ptr<const Symbol> group;
    DrawablePtr figure;
    /// A text placement's text; shared, since most placements have none and copies don't change it.
    std::shared_ptr<const StyledText> text;
    Point textBox;

    Pose pose;
    std::vector<Keyframe> keys;
    Point pivot;
    Point origin;
    bool originAtCenter = false;
    std::optional<Point> fit;

    Palette palette;
    Color tint = Color::white();
    std::vector<Filter> filters;
    std::string mask;
    bool hidden = false;
    bool takesPointer = true;
    bool button = false;

    /// A number or a label; empty for the first frame.
    std::string firstFrame;
    bool playsFromFirstFrame = false;
    bool followsParent = false;

    bool shownOn(int frame) const;
    Pose poseOn(int frame) const;
    bool changesWithFrame() const { return !keys.empty() || !mask.empty() || followsParent; }
};

/// The description of a timeline clip.
struct Symbol {
    std::string name;
    /// Further names under which its C++ class is looked for, after its own.
    std::vector<std::string> classNames;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    bool stopsEverywhere = false;
    std::map<int, int> jumps;
    std::vector<Placement> placements;

    bool stopsAt(int frame) const { return stopsEverywhere || stops.contains(frame); }
    int frameAfter(int frame) const;
    std::string labelAt(int frame) const;
    /// The frame that a number or a label names.
    std::optional<int> frameNamed(const std::string& numberOrLabel) const;
};

} // namespace pawkeep
