#pragma once

#include "runtime/display/movie_clip.h"

#include <map>

namespace pawkeep {

/// The library artwork that popups name: the panels, buttons and flags, and two vector clips.
class OrvPicBase {
public:
    OrvPicBase();

    static OrvPicBase& INS();

    /// The picture of that name, or null for another name.
    Ref<MovieClip> getPic(std::string_view name) const;
    /// A new vector clip of that name on every call, or null for another name.
    Ref<MovieClip> getVec(std::string_view name) const;

private:
    /// Name to symbol.
    std::map<std::string, std::string, std::less<>> dicPic_;
    std::map<std::string, std::string, std::less<>> dicVec_;
};

/// Tints by a colour text, "#RRGGBB" or a number (0xRRGGBB or decimal): each channel's multiplier
/// becomes the colour's share, in hundredths.
void setColorHex(DisplayObject& object, std::string_view color);

} // namespace pawkeep
