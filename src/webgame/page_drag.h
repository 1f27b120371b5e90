#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/motion/drag_scroller.h"

namespace pawkeep {

/// Lets the pointer drag and fling a tall page up and down behind a window 375 high, and tells the
/// page's owner when its items must not, and may again, take taps.
class PageDrag : public Owner {
public:
    /// `moved` runs on every move over the pressed page; `settled` 100 ms after every release.
    PageDrag(Callback moved, Callback settled);

    /// Puts the page at (0, 0) and makes it draggable. Call it again when the page's content
    /// changes.
    void setScroller(MovieClip& page);

    /// Glides the page that far along y, within its bounds.
    void glideBy(double distance) { scroller_.glideBy(distance); }
    /// How far down the page has been scrolled: from 0, its top, to 100, its end.
    double percent() const { return scroller_.percent(); }

private:
    void onTouchDown(MouseEvent& event);
    void onTouchMove(MouseEvent& event);
    void onTouchUp(MouseEvent& event);

    Callback moved_;
    Callback settled_;
    Handle<MovieClip> page_;
    DragScroller scroller_;
};

} // namespace pawkeep
