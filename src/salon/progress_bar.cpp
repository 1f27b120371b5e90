/*
 * Shows progress by scaling a mask that springs towards the current share of the total on each
 * frame. A new value just moves the target, except that 0 also empties the mask at once; showing
 * and hiding scale the whole bar and leave the mask alone.
 */
#include "salon/progress_bar.h"

#include "runtime/motion/tweens.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr double kPopSeconds = 10.0 / 24;
/// An empty bar aims a little above nothing.
constexpr double kFloorPercent = 0.1;

} // namespace

ProgressBar::ProgressBar(const ClipArt& art)
    : MovieClip(art), mcMask(child<DisplayObject>("mcMask")) {
    mcMask.setScaleX(0);
    addEventListener(Event::ENTER_FRAME, this, &ProgressBar::spring);
}

void ProgressBar::setTotal(int total) {
    m_currentValue = 0;
    m_total = total;
}

void ProgressBar::setValue(int value) {
    m_currentValue = value;
    if (value == 0) {
        mcMask.setScaleX(0);
    }
}

void ProgressBar::show() {
    if (m_hasShow) {
        return;
    }
    m_hasShow = true;
    setVisible(true);
    setScaleX(0);
    tweenTo(this, *this, kPopSeconds, {.scaleX = 1, .ease = ease::elasticOut});
}

void ProgressBar::hide() {
    setVisible(true);
    setScaleX(1);
    tweenTo(this, *this, kPopSeconds, {.scaleX = 0});
}

double ProgressBar::fill() const {
    return mcMask.scaleX();
}

void ProgressBar::spring() {
    // A bar without a total has nothing to fill.
    const double target = m_total > 0 ? 100.0 * m_currentValue / m_total : 0;
    // `m_xs` is a speed in percent per frame that carries over from the frame before, so the mask
    // swings to its target. With value 1 of total 4 that target is 25.
    m_xs = m_xs * m_accel + (std::max(kFloorPercent, target) - 100 * mcMask.scaleX()) * m_convert;
    mcMask.setScaleX(mcMask.scaleX() + m_xs / 100);
}

} // namespace pawkeep
