/*
 * Gives clips of the game's art their small behaviours through frame scripts and direct calls:
 * choosing a pet's frame, ending a tool's stroke, stopping a swatted target.
 */
#include "steps1/art_clips.h"

#include "steps1/game_main1.h"
#include "steps1/tool.h"

namespace pawkeep {

PetPicture::PetPicture(const ClipArt& art, Frames frames, bool takesPointer) : MovieClip(art) {
    addFrameScript(1, [this, frames, takesPointer] {
        gotoAndStop(frameFor(frames, GameMain1::playerIndex()));
        if (!takesPointer) {
            makeTransparent(*this);
        }
    });
}

int PetPicture::frameFor(Frames frames, int pet) {
    switch (frames) {
    case Frames::perPet:
        return pet;
    case Frames::perKind:
        // Pets 1 and 2 share frame 1 and pet 3 gets frame 2; thirdApart below turns this round for
        // pet 3.
        return pet > 2 ? 2 : 1;
    case Frames::thirdApart:
        return pet == 3 ? 1 : 2;
    }
    return 1;
}

ToolStroke::ToolStroke(const ClipArt& art, int lastFrame) : MovieClip(art) {
    addFrameScript(lastFrame, [this] {
        stop();
        if (MovieClip* tool = parent() != nullptr ? parent()->asClip() : nullptr) {
            tool->gotoAndStop(1);
        }
    });
}

SwatTarget::SwatTarget(const ClipArt& art) : MovieClip(art) {
    joinChildren(*this);
}

void SwatTarget::die() {
    stop();
    if (MovieClip* body = find("mc")) {
        if (MovieClip* wings = body->find("mc")) {
            wings->stop();
        }
        body->gotoAndStop(2);
    }
}

bool SwatTarget::alive() const {
    const MovieClip* body = find("mc");
    // die() puts the body on frame 2, so frame 1 means alive. A target without an "mc" child
    // counts as alive.
    return body == nullptr || body->currentFrame() == 1;
}

SpotContainer::SpotContainer(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { setMouseEnabled(false); });
}

} // namespace pawkeep
