#pragma once

#include "runtime/display/movie_clip.h"
#include "steps1/scene_teardown.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pawkeep {

/// A care scene: a long timeline that stops at each task, arms one of the routines below, and plays
/// on when the player has done it. Each scene is a table from frame to routine.
///
/// A routine's follower `gensui` hangs from the pointer, and lets it pass, so that what lies below
/// takes the moves and presses. The bar `loading` shows the routine's progress where the frame has
/// one.
class CareScene : public MovieClip, public SceneTeardown {
public:
    /// How the scene's copy of the rubbing routine `lv7` differs from the other scenes'.
    struct RubStyle {
        int barScale = 40;
        /// Whether only one move in two acts.
        bool byChance = false;
    };
    /// The sounds that the scene can leave playing.
    CareScene(const ClipArt& art, RubStyle rubStyle, std::vector<std::string> sounds);

    void distory() override;

protected:
    using Script = std::pair<int, Callback>;
    /// Sets the scripts of the scene's frames.
    void script(std::initializer_list<Script> scripts);

    /// Takes up the tool at a pointer move over it, and plays on.
    void onGoToTimeline(std::string_view btnName);

    enum class Carry {
        /// Taken at a move over it, and dropped at a move over its target; let go before that, it
        /// goes back to its place.
        byMove,
        /// Held down, and taken by its target as soon as it lies over it.
        byPress,
    };
    /// Arms an item to be carried onto its target. Without `done` the scene plays on from its next
    /// frame when the item is dropped.
    void onOneTargetDownUp(std::string_view name, Carry carry, std::string_view gensuiName = "",
                           std::string_view hit = "hit", Callback done = {});

    /// Rubs the patches of a layer in (`isMose` 1) or away, with the probe of the follower.
    /// (cx, cy) is where the layer stands on the stage.
    void onlv23545(double cx, double cy, double s, std::string_view hitname, std::string_view sou,
                   std::string_view d1 = "", std::string_view d2 = "");

    /// Scrubs over `g`: the scene steps one frame at a time from `cur` to `tt`, whose script ends
    /// it with `removelv3333`.
    void lv33(int cur, int tt, std::string_view sn);
    void removelv3333();

    /// Taps the spots of the container `conter` with the follower.
    void on245();

    /// Taps each target `hit<letter>` once: a click or a stroke over it with the button held, or
    /// with `isMove` any move over it.
    void lv6(std::string_view letters, bool isT, double timeN, std::string_view souj,
             bool isMove = false);

    /// Rubs the targets through their frames.
    void lv7(std::vector<std::string> arr, std::string_view souj, bool b, int maxn);

    /// Swats `hita` and `hitb`.
    void lv1235();

    /// Shows the pet's frame of a picture, which lets the pointer pass.
    void setMC(std::string_view name);
    void setTipShadow(std::string_view objName, bool shown);
    void showTip(bool shown);

    /// Plays on after a delay, unless the scene has been torn down.
    void playOnAfter(double milliseconds);
    /// Lets the host's Next button be seen.
    void showNext();
    /// Plays a sound once; a play of it that goes on sounds on.
    static void playOnce(const std::string& name);
    /// Stops a play of the sound that goes on, and plays it once from its start.
    static void playAfresh(const std::string& name);

    /// The pet, 1 to 4.
    int idc_ = 1;
    /// 1 builds a layer up; any other value erases it.
    int isMose = 1;
    std::vector<std::string> tipArr;
    int done_ = 0;
    int total_ = 0;

private:
    MovieClip* follower() const { return find("gensui"); }
    void follow(DisplayObject& clip, bool swings);
    void stopFollowing(DisplayObject& clip);
    void updateBar(double value, double maximum, int scale);
    /// Each frame: the system pointer is hidden while a follower of this scene can be seen on it,
    /// and shown as soon as none can, whichever routine let it go.
    void watchPointer();
    /// After the last tap: the tool goes, and the scene plays on.
    void putToolAwayAndPlayOn();

    // Carrying.
    void takeByMove(MovieClip& item);
    /// Back to its place, to be taken again.
    void letGoShort(MovieClip& item);
    void ond2(MovieClip& item);
    void onMOve2();
    void onHitFunction();
    void onu2();
    void putBack();

    // Rubbing a layer.
    void onRub();
    bool rubPatch(DisplayObject& patch);
    void updateRubBar();
    /// The layer's tip `t<layer>`, where the art has one, points at a patch that is left.
    void armRubTip(std::string_view layerName);
    void moveRubTip();
    Point patchPoint(const DisplayObject& patch) const;
    bool patchDone(const DisplayObject& patch) const;

    // Scrubbing.
    void onScrub();
    void watchScrubTool();

    // Rubbing through frames.
    void onRubTarget(Event& move);
    void updateRubTargetsBar();

    RubStyle rubStyle_;
    std::vector<std::string> sounds_;
    /// The listeners of the armed routine.
    Owner routine_;
    /// The release and per-frame test of a carried item.
    Owner carrying_;
    /// Delays before the scene plays on.
    Owner delays_;
    /// The per-frame look at what follows the pointer, and the pointer that it hides.
    Owner pointerWatch_;
    bool pointerHidden_ = false;

    std::string sound_;
    double step_ = 0;
    Point layerAt_;
    Handle<MovieClip> layer_;
    Handle<DisplayObject> fadeIn_;
    Handle<DisplayObject> fadeOut_;
    std::vector<Handle<DisplayObject>> patches_;
    Handle<DisplayObject> rubTip_;
    Handle<DisplayObject> rubTipPatch_;
    Point rubTipOffset_;

    int scrubFrom_ = 0;
    int scrubTo_ = 0;

    std::vector<std::string> targets_;
    int cap_ = 0;

    Handle<MovieClip> item_;
    Handle<DisplayObject> carried_;
    /// Where the pointer went down while an item is carried by moves.
    std::optional<Point> pressedAt_;
    Point carriedAt_;
    int carriedDepth_ = 0;
    std::map<std::string, std::string, std::less<>> hitnames_;
    std::map<std::string, Callback, std::less<>> carryDone_;
};

} // namespace pawkeep
