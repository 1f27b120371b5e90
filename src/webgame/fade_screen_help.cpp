/*
 * Covers the set container with a white veil and fades it out, so the scene appears from white.
 * setStage has to come before start, which otherwise does nothing.
 */
#include "webgame/fade_screen_help.h"

#include "runtime/display/shape.h"
#include "runtime/motion/tweens.h"
#include "runtime/runtime.h"

namespace pawkeep {
namespace {

// The veil runs from -5000 to 5000 both ways, covering the view wherever the container's origin
// lies within it.
constexpr double kReach = 5000;
constexpr double kSeconds = 1.5;

struct FadeStage {
    Handle<Sprite> container;
};

} // namespace

void FadeScreenHelp::setStage(Sprite& container) {
    runtime().services().obtain<FadeStage>().container = container;
}

Sprite* FadeScreenHelp::stage() {
    return runtime().services().obtain<FadeStage>().container.get();
}

void FadeScreenHelp::start() {
    Sprite* container = stage();
    if (container == nullptr) {
        return;
    }
    const Ref<Shape> veil =
        make<Shape>(Rect{-kReach, -kReach, 2 * kReach, 2 * kReach}, Color::white());
    // Lets presses reach the scene during the fade.
    veil->setMouseEnabled(false);
    container->addChild(veil);
    Shape& shown = *veil;
    // The veil owns its own tween and takes itself off the container at the end, so no veils pile
    // up.
    tweenTo(&shown, shown, kSeconds,
            {.alpha = 0, .onComplete = [&shown] { shown.removeFromParent(); }});
}

} // namespace pawkeep
