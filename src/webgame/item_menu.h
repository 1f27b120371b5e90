#pragma once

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
/// free, frame 2 locked); its frame 8 holds none, and its last frame shows while it is closed.
class ItemMenu : public Owner {
public:
    struct Settings {
        /// With a category's number after it, the key of its unlock in the root's store.
        std::string unlockPrefix;
        /// Items on each page.
        int items = 0;
        /// The categories that have lockable items: 1 to this.
        int lockedCategories = 3;
        double stripX = 0;
        double pageInX = 0;
        double pageOutX = 0;
    };

    /// Hears the tap on a free item: the page's frame, and the item's number from 1.
    using ChoiceHandler = std::function<void(int page, int item)>;

    ItemMenu(MovieClip& main, Settings settings, ChoiceHandler onChoice);

    /// The category tapped last; 0 before the first.
    int category() const { return category_; }
    /// Whether item k of the page shown now is locked.
    bool isLocked(int item) const;

private:
    void strfun();
    void startf();
    void clickFunc1(int category);
    void openPage();
    void panelcloseFun1();
    void dragFunc(int item);
    void requestUnlock();
    void unlock(int category);
    void removeeventfun();
    void addeventfun();

    void scrollfun();
    void drawLooks();
    void armItems();
    std::vector<MovieClip*> items() const;
    std::string unlockKey(int category) const;

    Settings settings_;
    ChoiceHandler onChoice_;
    Handle<MovieClip> strip_;
    Handle<MovieClip> container_;
    Handle<MovieClip> page_;
    PageDrag drag_;
    int category_ = 0;
};

} // namespace pawkeep
