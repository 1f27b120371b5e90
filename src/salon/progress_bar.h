#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// A step's progress bar. The step owns the count; the fill `mcMask` follows it on a damped
/// spring, and the whole bar pops in and shrinks away.
class ProgressBar : public MovieClip {
public:
    explicit ProgressBar(const ClipArt& art);

    /// Lets the next `show` run. Every step calls it when it starts.
    void init() { m_hasShow = false; }

    int total() const { return m_total; }
    /// Sets the count to 0; the fill stays where it is.
    void setTotal(int total);
    int value() const { return m_currentValue; }
    /// 0 also empties the fill at once.
    void setValue(int value);
    bool hasDone() const { return m_currentValue >= m_total; }

    /// Once after each `init`: grows in from nothing.
    void show();
    /// Shrinks away from full width, and stays visible at no width.
    void hide();

    /// The filled share: 0 empty, 1 full.
    double fill() const;

private:
    void spring();

    DisplayObject& mcMask;
    int m_total = 0;
    int m_currentValue = 0;
    double m_accel = 0.8;
    double m_convert = 0.5;
    double m_xs = 0;
    bool m_hasShow = false;
};

} // namespace pawkeep
