/*
 * Registers two listeners that tween a button's scale up on entering and back on leaving.
 */
#include "webgame/elastic_btn_helps.h"

#include "runtime/motion/tweens.h"

namespace pawkeep {
namespace {

constexpr double kSwollen = 1.1;
constexpr double kSeconds = 1;

} // namespace

void ElasticBtnHelps::setData(DisplayObject& button) {
    dispose();
    // Read once, here: a button at scale 1 swells to 1.1. Calling this while it is swollen would
    // make 1.1 the normal scale and 1.21 the swollen one.
    const Point normal{button.scaleX(), button.scaleY()};
    const auto scaleOn = [&](const char* type, Point scale) {
        button.addEventListener(type, this, [&button, scale] {
            tweenTo(&button, button, kSeconds,
                    {.scaleX = scale.x, .scaleY = scale.y, .ease = ease::elasticOut});
        });
    };
    scaleOn(MouseEvent::MOUSE_OVER, normal * kSwollen);
    scaleOn(MouseEvent::MOUSE_OUT, normal);
}

} // namespace pawkeep
