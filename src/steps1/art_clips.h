#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A picture with a frame for each pet, or for each kind of pet, that shows the chosen one.
class PetPicture : public MovieClip {
public:
    enum class Frames {
        /// Frame n for pet n.
        perPet,
        /// Frame 1 for the dogs, 2 for the cats.
        perKind,
        /// Frame 1 for the third pet, 2 for the others.
        thirdApart,
    };
    PetPicture(const ClipArt& art, Frames frames, bool takesPointer);

    static int frameFor(Frames frames, int pet);
};

/// The stroke of a tool, placed on the tool's frame 2: at its last frame it stops and sets the tool
/// back on frame 1, ready again.
class ToolStroke : public MovieClip {
public:
    ToolStroke(const ClipArt& art, int lastFrame);
};

/// A pest to swat. Its child `mc` shows it alive on frame 1, with the wings `mc` inside, and struck
/// on frame 2.
class SwatTarget : public MovieClip {
public:
    explicit SwatTarget(const ClipArt& art);
    void die();
    bool alive() const;
};

/// The bath's spot container: it lets the pointer pass, but its spots take it.
class SpotContainer : public MovieClip {
public:
    explicit SpotContainer(const ClipArt& art);
};

} // namespace pawkeep
