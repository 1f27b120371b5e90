#pragma once

#include "runtime/time/scheduler.h"
#include "steps1/care_scene.h"

namespace pawkeep {

/// The messy room: wipe, wipe again, litter into the bucket, toys to their places, swat the pests.
/// From the toys on, the host's hint button shows where to act: where each toy belongs, where the
/// swatter waits, where the pests fly, and Next.
class CleaningScene : public CareScene {
public:
    /// How long, in ms, a tap on the hint (`tishi`) shows where the toys belong.
    static constexpr double tishiTime = 3000;

    explicit CleaningScene(const ClipArt& art);
    void distory() override;

private:
    void setUpHint();
    void onTishi();
    void showTishi();
    void endHint();
    void removeTishi();
    void armItems(int count, bool intoBucket);
    void callOK(std::string_view item);
    void callOK1(std::string_view item);
    void countDrop();
    void pointAtAWaitingItem();
    void ringWhatIsLeft();
    void letThePestsDodge();
    void dodge(MovieClip& pest, double away);
    void beckonWithTheTool();

    /// The host's hint button `tishi`.
    Handle<DisplayObject> tishiBtn_;
    Handle<DisplayObject> skipBtn_;
    /// The scene's hint picture `tishi`, on the frames of the toys.
    Handle<MovieClip> tishiMC_;
    TimerId hintTimer_ = 0;
    Owner hint_;
    /// Keeps the hint to what is left while it shows.
    Owner ringing_;
    /// The pests' dodging before the swatter is taken, and the swatter's beckoning.
    Owner dodging_;
};

/// The bath: lather, rinse, blow-dry, brush, pick the burrs, clip, wipe, and the laugh.
class BathScene : public CareScene {
public:
    explicit BathScene(const ClipArt& art);
};

/// The meal: fill the bowl, eat, wash the bowl, pour, drink, wipe, and the laugh.
class FeedingScene : public CareScene {
public:
    explicit FeedingScene(const ClipArt& art);
};

} // namespace pawkeep
