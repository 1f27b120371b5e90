#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/tools/house_fly.h"

#include <memory>

namespace pawkeep {

/// The flies still to be swatted, shared by the step and its swatter.
using FlyList = std::vector<Handle<HouseFly>>;

/// The fly swatter. A swing plays from frame 1; on the frame labelled "hit" each fly under the
/// striking face `gr` is swatted, and the swatter sends `CHANGE` for it.
class Beat : public MovieClip {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* kHitLabel = "hit";

    explicit Beat(const ClipArt& art);

    void setHouseFly(std::shared_ptr<FlyList> flies) { flies_ = std::move(flies); }
    /// Plays one swing, from the start: an earlier swing that has not struck yet never does.
    void startSkill();

private:
    void strike();

    std::shared_ptr<FlyList> flies_ = std::make_shared<FlyList>();
};

} // namespace pawkeep
