#pragma once

#include "runtime/motion/ease.h"
#include "webgame/page_drag.h"

#include <functional>
#include <vector>

namespace pawkeep {

/// A dress-up menu: a strip of category buttons that slides in, and a sliding, scrolling page of
/// items for each category. Even-numbered items are locked until a rewarded advertisement has been
/// watched for their category, and stay free from then on. It works from its construction until it
/// is destroyed; its art must live that long.
///
/// The art, in the clip given: `panel.panel` with the buttons `c1`...; `panel1` with `close_bt` and
/// the page clip `panel1`. The page clip's frame k holds the items `c1`... of category k (frame 1
/// free, frame 2 locked, with a padlock `lock` that shakes from its label "shake" and whose badge
/// `swing.video` shows only where advertisements are supported); its frame 8 holds none, and its
/// last frame shows while it is closed. On the frame shown until a category is chosen, `k1`...
/// where the art has them stand for the categories and open them as their buttons do.
class ItemMenu : public Owner {
public:
    struct Settings {
        /// With a category's number after it, the key of its unlock in the root's store.
        std::string unlockPrefix;
        /// The strip's buttons, as far as the art has them.
        int categories = 0;
        /// The page clip's frame until a category is chosen.
        int waitingFrame = 0;
        double stripX = 0;
        double pageInX = 0;
        double pageOutX = 0;
        /// Items on each page.
        int items = 9;
        /// The categories 1 to this have lockable items, and their items take taps; 0 for all.
        int lockedCategories = 0;
        Ease slideOut = ease::quadIn;
    };

    /// Hears the tap on a free item: the page's frame and the item's number, both from 1.
    using ChoiceHandler = std::function<void(int category, int item)>;

    ItemMenu(MovieClip& main, Settings settings, ChoiceHandler onChoice);

private:
    void strfun();
    void startf();
    void clickFunc1(Event& tap);
    void slideIn();
    void openPage();
    void panelcloseFun1();
    void dragFunc(Event& tap);
    void requestUnlock(int category, MovieClip& item);
    /// Answers a tap on a locked item while no advertisement can play: the padlock shakes.
    void refuse(MovieClip& item);
    void unlock(int category);
    void removeeventfun();
    void addeventfun();

    void drawLooks();
    void armItems();
    bool hasLocks(int category) const;
    std::vector<MovieClip*> items() const;
    std::string unlockKey(int category) const;

    Settings settings_;
    ChoiceHandler onChoice_;
    Handle<MovieClip> strip_;
    Handle<MovieClip> container_;
    Handle<MovieClip> page_;
    PageDrag drag_;
    /// The category tapped last; 0 before the first.
    int category_ = 0;
    /// Set while the host is asked for an advertisement.
    bool asking_ = false;
    /// The padlock shaken last, and the name of its item.
    Handle<MovieClip> shakingLock_;
    std::string shakingItem_;
};

} // namespace pawkeep
