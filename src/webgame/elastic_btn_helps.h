#pragma once

#include "runtime/display/display_object.h"

namespace pawkeep {

/// Lets one button swell while the pointer is over it.
class ElasticBtnHelps : public Owner {
public:
    /// The button's present scale counts as its normal one.
    void setData(DisplayObject& button);
    /// A tween that is running finishes on its own.
    void dispose() { disown(); }
};

} // namespace pawkeep
