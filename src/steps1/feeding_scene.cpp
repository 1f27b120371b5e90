/*
 * Ties the steps of the feeding scene to frames of its timeline. The frame scripts arm one carried
 * item, start or end a named sound, or open and close an lv33 stretch, and the last frame stops
 * the clip and calls showNext. Starts and ends sit on separate frames, so the frame numbers here
 * have to move together with the timeline.
 */
#include "steps1/care_scenes.h"
#include "steps1/game_main1.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kLastFrame = 269;

// A name started here is passed to end() on a later frame: "Chi" runs from 12 to 35, "Yeti" from
// 78 to 87 and "He" from 89 to 111.
void loop(const char* sound) {
    MusicController::getInstance().play(sound);
}

void end(const char* sound) {
    MusicController::getInstance().stop(sound);
}

} // namespace

FeedingScene::FeedingScene(const ClipArt& art)
    : CareScene(art, {}, {"Chui", "Yeti", "Xiao1", "Xiao2", "Chi", "He", "Ca3", "Ca2"}) {
    script({
        {1,
         [this] {
             // Read once on the first frame and kept for frame 194, where pets 3 and 4 get "Xiao2"
             // and pets 1 and 2 get "Xiao1".
             idc_ = GameMain1::playerIndex();
             for (const char* picture : {"mc1", "mc2", "mc3"}) {
                 setMC(picture);
             }
             onOneTargetDownUp("a2", Carry::byMove, "gensui2");
             tipArr.clear();
         }},
        {11, [this] { onOneTargetDownUp("aa", Carry::byMove); }},
        {12, [] { loop("Chi"); }},
        {35, [] { end("Chi"); }},
        {36, [this] { onOneTargetDownUp("a3", Carry::byMove, "gensui3"); }},
        {37,
         [this] {
             stop();
             // The second number is the frame whose script calls removelv3333: 76 here, 152 and
             // 193 for the later calls.
             lv33(37, 76, "Ca3");
         }},
        {76, [this] { removelv3333(); }},
        {77, [this] { onOneTargetDownUp("a3", Carry::byMove, "gensui3"); }},
        {78, [] { loop("Yeti"); }},
        {87, [] { end("Yeti"); }},
        {88, [this] { onOneTargetDownUp("aa", Carry::byMove); }},
        {89, [] { loop("He"); }},
        {111, [] { end("He"); }},
        {112, [this] { onOneTargetDownUp("a4", Carry::byMove, "gensui4"); }},
        {113, [this] { lv33(113, 152, "Ca2"); }},
        {152, [this] { removelv3333(); }},
        {154, [this] { lv33(154, 193, "Ca2"); }},
        {193, [this] { removelv3333(); }},
        {194, [this] { playOnce(idc_ > 2 ? "Xiao2" : "Xiao1"); }},
        {kLastFrame,
         [this] {
             stop();
             showNext();
         }},
    });
}

} // namespace pawkeep
