#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/time/scheduler.h"

#include <array>
#include <memory>

namespace pawkeep {

class ItemMenu;
class Wardrobe;

/// The photo game's main clip: chooser, cleaning, bath, feeding, dressing and the show, one frame
/// each. It moves on from its step frames 1 to 4 over the step bus, and from 5 to 6 by itself.
class PhotoMain : public MovieClip {
public:
    static constexpr int kLayers = 5;

    explicit PhotoMain(const ClipArt& art);
    ~PhotoMain() override;

    /// The step counter: the number sent with the last NEXT_GAME.
    int souce() const { return souce_; }

private:
    // Step frames.
    void enterChooser();
    void UIinit();
    void wireStepButton(const char* name);
    void wireLeaving();
    void leaveStep();
    void exitFun();
    void moreFun(Event& press);
    void tearDownScene();

    // The dressing screen.
    void enterDressing();
    void dress(int category, int item);
    void savefunn();
    void onShow();

    // The show.
    void enterShow();
    void save();
    void replay();
    void setButtonsVisible(bool visible);

    /// The step counter, which each Next or Skip raises.
    int souce_ = 0;
    /// The wait in ms before a step frame's Skip shows.
    int miaoshu_ = 200;
    TimerId timeID_ = 0;
    /// The frames of `LV0` to `LV4` on the dressing screen.
    std::array<int, kLayers> dvar_{1, 1, 1, 1, 1};
    /// The taps of the step frame's Next and Skip.
    Owner stepButtons_;
    /// The dressing screen's and the show's buttons.
    Owner frameButtons_;
    std::unique_ptr<ItemMenu> menu_;
    Handle<Wardrobe> m_step_;
};

} // namespace pawkeep
