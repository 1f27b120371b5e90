#pragma once

#include "publisher/interstitial_ads.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/time/scheduler.h"

#include <vector>

namespace pawkeep {

class PicLoader;

/// The house interstitial's panel, laid out from the list's template, shown over a still picture of
/// the game with the rest of the stage hidden.
class InterstitialView : public Owner {
public:
    InterstitialView(InterstitialAds& model, PicLoader& pictures, InterstitialAds::OnClick onClick);
    ~InterstitialView() override;

    void markStale() { redrawed_ = false; }
    /// Lays the model's data out, when it has any.
    void redraw();
    void requestShow(DisplayObject& object, double delay);
    /// Answers whether the panel was up.
    bool takeAway();

    bool isUp() const { return panel_->parent() != nullptr; }
    Sprite& panel() { return *panel_; }

private:
    void applyTemplate(const Interstitials& data);
    void placeCloseButton(const FrameTemplate& frame, Point frameAt, Point frameSize, int shape);
    void centreCloseButton();
    void addExtras(const FrameTemplate& frame, Point frameAt, Point frameSize);
    void display();
    void animate();
    void drawBackground();
    void tap();

    InterstitialAds& model_;
    PicLoader& pictures_;
    InterstitialAds::OnClick onClick_;
    Ref<Sprite> panel_;
    Ref<Sprite> creative_;
    Ref<Sprite> frame_;
    Ref<Sprite> close_;
    std::vector<Ref<DisplayObject>> extras_;
    Ref<Shape> background_;
    Ref<Bitmap> screenshot_;
    std::vector<Handle<DisplayObject>> hiddenBefore_;
    Handle<Sprite> stage_;
    std::optional<InterstitialGame> current_;
    Point closeCentre_;
    bool redrawed_ = false;
    bool closing_ = false;
    bool pending_ = false;
    double delay_ = 100;
    unsigned bgColor_ = 0;
    double bgAlpha_ = 0;
    double targetAlpha_ = 1;
};

} // namespace pawkeep
