/*
 * Maps the names that popups use to library symbols and makes a clip for a known name, and turns a
 * colour text into a display object's tint.
 */
#include "privacy/elements/orv_pic_base.h"

#include "privacy/consent_value.h"
#include "runtime/runtime.h"

#include <cmath>

namespace pawkeep {
namespace {

constexpr double kChannel = 255;
constexpr double kHundredths = 100;

double share(std::uint32_t channel) {
    // Rounds to hundredths: 128 gives 50.2, then 50, then 0.5.
    return std::round(channel * kHundredths / kChannel) / kHundredths;
}

} // namespace

OrvPicBase::OrvPicBase()
    : dicPic_{{"BmpBgDark", "BmpBgDark"},     {"BmpBgHoney", "BmpBgHoney"},
              {"BmpBtnHoney", "BmpBtnHoney"}, {"BmpBtnYes", "BmpBtnYes"},
              {"BmpBtnNo", "BmpBtnNo"},       {"BmpBtnPlay", "BmpBtnPlay"},
              {"BmpBtnBack", "BmpBtnBack"},   {"BmpFlagUp", "BmpFlagUp"},
              {"BmpFlagDown", "BmpFlagDown"}},
      dicVec_{{"VecBgHoney", "VecBgHoney"}, {"VecBgBlue", "VecBgBlue"}} {}

OrvPicBase& OrvPicBase::INS() {
    return runtime().services().obtain<OrvPicBase>();
}

Ref<MovieClip> OrvPicBase::getPic(std::string_view name) const {
    // An unlisted name ends here as null, so callers must check before they add the clip.
    const auto found = dicPic_.find(name);
    return found == dicPic_.end() ? nullptr : makeClip(found->second);
}

Ref<MovieClip> OrvPicBase::getVec(std::string_view name) const {
    const auto found = dicVec_.find(name);
    return found == dicVec_.end() ? nullptr : makeClip(found->second);
}

void setColorHex(DisplayObject& object, std::string_view color) {
    std::string text(color);
    if (text.starts_with('#')) {
        // "#5B3A29" becomes "0x5B3A29", the form that a number text already has.
        text.replace(0, 1, "0x");
    }
    const auto value = static_cast<std::uint32_t>(wholePartOf(numberOfText(text)));
    const std::uint32_t red = (value >> 16U) & 0xFFU;
    const std::uint32_t green = (value >> 8U) & 0xFFU;
    const std::uint32_t blue = value & 0xFFU;
    // The new shares replace the old tint instead of multiplying it, so repeated calls don't
    // darken the object; its alpha is kept.
    object.setTint({share(red), share(green), share(blue), object.tint().alpha});
}

} // namespace pawkeep
