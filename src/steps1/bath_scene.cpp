/*
 * Drives the bath as one table from timeline frames to the care routines of the base class. A
 * frame that waits for the player arms a routine, which stops the timeline and later plays it on
 * towards the next entry. The first entry picks the pet and sets up the layers' pictures, and
 * later entries rely on both.
 */
#include "steps1/care_scenes.h"
#include "steps1/game_main1.h"

namespace pawkeep {
namespace {

// Where the lather and the wet coat stand on the stage.
constexpr double kLatherX = 200;
constexpr double kLatherY = 122;
constexpr double kWetX = 170;
constexpr double kWetY = 190;
constexpr int kLastFrame = 284;

} // namespace

BathScene::BathScene(const ClipArt& art)
    : CareScene(art, {.barScale = 100, .byChance = true},
                {"Chui", "Ca2", "Pen", "Ca", "Xiao2", "Xiao1", "Shua", "Jia"}) {
    // A scrub takes two entries: the end frame given to lv33, 59 or 174, must hold the
    // removelv3333 call that finishes it.
    script({
        {1,
         [this] {
             // Set before the loop, since setMC stops each picture on frame idc_.
             idc_ = GameMain1::playerIndex();
             for (const char* layer : {"mc2", "mc3", "mc4"}) {
                 setMC(layer);
             }
             child<DisplayObject>("mc2").setAlpha(0);
             child<DisplayObject>("mc4").setAlpha(0);
             onGoToTimeline("aa");
             tipArr.clear();
         }},
        {2,
         [this] {
             // Set before the call, which reads it: at 1 the patches of mc2 start at alpha 0.
             isMose = 1;
             onlv23545(kLatherX, kLatherY, 0.1, "mc2", "Ca");
         }},
        {3, [this] { onGoToTimeline("aa"); }},
        {4,
         [this] {
             // Each patch of mc2 that is rubbed away also fades mc4 in and mc3 out by one step.
             isMose = -1;
             onlv23545(kLatherX, kLatherY, 0.05, "mc2", "Pen", "mc4", "mc3");
         }},
        {5, [this] { onGoToTimeline("aa"); }},
        {6,
         [this] {
             isMose = -1;
             onlv23545(kWetX, kWetY, 0.05, "mc4", "Chui");
         }},
        {19, [this] { onOneTargetDownUp("aa", Carry::byMove); }},
        {20, [this] { lv33(20, 59, "Shua"); }},
        {59, [this] { removelv3333(); }},
        {60,
         [this] {
             stop();
             child("conter").gotoAndStop(idc_);
             onGoToTimeline("aa");
         }},
        {61, [this] { on245(); }},
        {75, [this] { onGoToTimeline("aa"); }},
        {76, [this] { onGoToTimeline("aa"); }},
        {88,
         [this] {
             stop();
             lv6("abcd", false, 50, "Jia");
         }},
        {97, [this] { onGoToTimeline("aa"); }},
        {98, [this] { onGoToTimeline("aa"); }},
        {110,
         [this] {
             // The 80 is only the bar's maximum; the task ends when each target has gone through
             // its own frames.
             lv7({"hita", "hitb", "hitc", "hitd"}, "Ca2", true, 80);
         }},
        {134, [this] { onGoToTimeline("aa"); }},
        {135, [this] { lv33(135, 174, "Ca2"); }},
        {174, [this] { removelv3333(); }},
        {175, [this] { playOnce(idc_ > 2 ? "Xiao2" : "Xiao1"); }},
        {kLastFrame,
         [this] {
             stop();
             showNext();
         }},
    });
}

} // namespace pawkeep
