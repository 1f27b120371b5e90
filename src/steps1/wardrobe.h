#pragma once

#include "runtime/display/movie_clip.h"
#include "webgame/elastic_btn_helps.h"

#include <array>
#include <memory>
#include <vector>

namespace pawkeep {

/// Puts layer `LV<layer>` of a picture on a frame. The bed's back, `LV20`, always goes with its
/// front, `LV2`, so that no half of an old bed stays behind.
void dressLayer(Sprite& picture, int layer, int frame);

using HoverEffects = std::vector<std::unique_ptr<ElasticBtnHelps>>;

/// The wardrobe's list of items: one page for each category, then the closed list.
class WardrobePage : public MovieClip {
public:
    explicit WardrobePage(const ClipArt& art);

    /// Lets the items `a1`... of the holder swell under the pointer.
    void init(Sprite& holder);
    void remove();

private:
    HoverEffects btnArr_;
};

/// The wardrobe of the dressing screen: the pet's picture `Show` and a tray `List` of free items.
/// A tap on an item dresses its layer, a second tap takes it off.
class Wardrobe : public MovieClip {
public:
    static constexpr std::array<int, 5> dataArr{7, 7, 7, 7, 4};

    explicit Wardrobe(const ClipArt& art);

    Sprite& picture() const { return child("Show"); }
    /// Every category's layer back on its default frame.
    void onReset();
    /// Ends the effects and hands the outfit on to the show.
    void distory();

private:
    void init();
    void onDown(Event& tap);
    void onListClick1(MouseEvent& press);
    void attachItems();
    void turnSubPage(int step);
    MovieClip* subPage() const;

    int currID_ = 1;
    int idc_ = 1;
    Handle<WardrobePage> m_list_;
    HoverEffects ccarr_;
};

/// A layer with a partner `LV25` beside it, which always shows the same frame.
class PartnerLayer : public MovieClip {
public:
    PartnerLayer(const ClipArt& art, bool stopsAtFirst);
};

} // namespace pawkeep
