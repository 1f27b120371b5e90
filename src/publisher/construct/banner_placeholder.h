#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Marks where a banner goes on any screen: the banner takes its place and size.
/// A clip of the art; `VelMora` is the publisher client, `extension::Velmora` the device's side.
class Velmora : public MovieClip {
public:
    explicit Velmora(const ClipArt& art);

    static void hide();
    /// The placeholder that was registered under the clip's name, or null.
    static Velmora* getInstance(const DisplayObject& clip);
    void show();

private:
    void measureAndShow(bool registering);
};

} // namespace pawkeep
