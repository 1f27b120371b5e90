/*
 * Gives clips small behaviours by attaching scripts to their frames, and binds these classes to
 * the symbols that use them.
 */
#include "salon/art_clips.h"

#include "runtime/symbols/symbol_classes.h"

namespace pawkeep {
namespace {

// The key is a frame and the value lists the parts to stop there: frame 2 stops mc1 and mc2, while
// frame 4 has no entry and stops nothing.
const StillPose::Stills kSittingPose{
    {1, {"mc1"}},        {2, {"mc1", "mc2"}}, {3, {"mc"}},   {5, {"mc1", "mc2"}},
    {6, {"mc1", "mc2"}}, {8, {"mc.ear"}},     {10, {"ear"}},
};

const StillPose::Stills kStandingPose{
    {1, {"mc"}},
    {2, {"mc1", "mc2"}},
    {3, {"mc"}},
    {5, {"mc1", "mc2"}},
    {6, {"mc1", "mc2"}},
    {7, {"mc.tail"}},
    {8, {"mc1.tail", "mc1.ear"}},
    {9, {"mc2.tail"}},
    {11, {"tail"}},
};

} // namespace

UnseenArea::UnseenArea(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { setAlpha(0); });
}

ButtonArt::ButtonArt(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { setButtonMode(true); });
}

GuidingHand::GuidingHand(const ClipArt& art) : MovieClip(art) {
    // The button is looked up when the last frame is reached, not on construction.
    addFrameScript(kLastFrame, [this] {
        stop();
        child("play1").addEventListener(MouseEvent::MOUSE_DOWN, this, &GuidingHand::replay);
    });
}

StillPose::StillPose(const ClipArt& art, const Stills* stills) : MovieClip(art) {
    for (const auto& still : *stills) {
        // The script keeps a reference into the table, so the table must outlive the clip; the two
        // in this file last as long as the program.
        addFrameScript(still.first, [this, &parts = still.second] {
            for (const char* part : parts) {
                // A part that isn't found is skipped, and the others are still stopped.
                if (auto* clip = find(part)) {
                    clip->stop();
                }
            }
        });
    }
}

void bindSalonArtClips(SymbolClasses& classes) {
    classes.bind<UnseenArea>("TT1_749");
    classes.bind<UnseenArea>("TT140copy_1440");
    classes.bind<ButtonArt>("TT90_1045");
    classes.bind<GuidingHand>("_3232335copy4_1032");
    classes.bind<StillPose>("TT1copy3_1312", &kSittingPose);
    classes.bind<StillPose>("TT1gfh_1395", &kStandingPose);
}

} // namespace pawkeep
