/*
 * Places bubbles at random on a clip of the game's stage, drags its sponge with the pointer, and
 * advances both by one stroke per call.
 */
#include "support/reference_scene.h"

#include <cmath>

namespace pawkeep::test {

ReferenceScene::ReferenceScene(TestGame& game, int bubbles)
    : game_(game), clip_(game.stage().addChild(makeClip("ReferenceScene"))) {
    Random& random = runtime().random();
    for (int count = 0; count < bubbles; ++count) {
        MovieClip& bubble = clip_.child("bubbles").addChild(makeClip("ReferenceBubble"));
        bubble.setX(490 + 300 * random.next());
        bubble.setY(200 + 440 * random.next());
        bubble.setScale(0.5 + random.next());
    }
    clip_.child("sponge").startDrag(true);
}

void ReferenceScene::scrub() {
    // Stroke 6 makes time 1, which puts the pointer near 766, 480 and turns the sponge about 13.5
    // degrees.
    const double time = ++strokes_ / 6.0;
    game_.move({640 + 150 * std::sin(time), 420 + 200 * std::sin(time / 3.3)});
    clip_.child("sponge").setRotation(25 * std::cos(time));
}

} // namespace pawkeep::test
