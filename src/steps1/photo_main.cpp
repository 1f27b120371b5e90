/*
 * Drives the main clip through its step frames. Frame scripts wire the Next, Skip, Exit and More
 * buttons, and leaveStep tears down the current scene, drops the step's listeners and timers, and
 * asks for the next step over the bus. The dressing and show frames only get their entry points
 * here. stepButtons_ owns what must end with a step, while Exit and More are registered under the
 * clip itself and stay.
 */
#include "steps1/photo_main.h"

#include "runtime/time/timer.h"
#include "steps1/scene_teardown.h"
#include "steps1/tool.h"
#include "webgame/api.h"
#include "webgame/game_host.h"
#include "webgame/item_menu.h"
#include "webgame/shake_help.h"

namespace pawkeep {
namespace {

constexpr double kChooserMs = 100;
constexpr int kChooserFrame = 1;
constexpr int kDressingFrame = 5;
constexpr int kShowFrame = 6;

} // namespace

PhotoMain::PhotoMain(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { enterChooser(); });
    for (int frame = 2; frame < kDressingFrame; ++frame) {
        addFrameScript(frame, [this] { UIinit(); });
    }
    addFrameScript(kDressingFrame, [this] { enterDressing(); });
    addFrameScript(kShowFrame, [this] { enterShow(); });
}

// Defined here, where ItemMenu is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
PhotoMain::~PhotoMain() = default;

void PhotoMain::enterChooser() {
    // A new round begins with each layer on its first frame, dropping the last round's outfit.
    dvar_.fill(1);
    stop();
    souce_ = 0;
    miaoshu_ = 200;
    // Only while the chooser is shown: a Next tap may have left it already.
    setTimeout(&stepButtons_, kChooserMs, [this] {
        if (currentFrame() == kChooserFrame) {
            leaveStep();
        }
    });
    UIinit();
}

void PhotoMain::UIinit() {
    wireStepButton("nextBtn");
    wireStepButton("skipBtn");
    // Drops a wait left from an earlier frame, which could otherwise show this frame's Skip too
    // soon.
    clearTimer(timeID_);
    timeID_ = setTimeout(&stepButtons_, miaoshu_, [this] {
        // Looked up when the timer fires, as the button may not be on the frame shown by then.
        if (DisplayObject* skip = find<DisplayObject>("skipBtn")) {
            skip->setVisible(true);
        }
    });
    wireLeaving();
}

void PhotoMain::wireLeaving() {
    // The buttons stand over several frames: adding the same listener again adds it once.
    if (DisplayObject* exit = find<DisplayObject>("btnExit")) {
        exit->addEventListener(MouseEvent::MOUSE_DOWN, this, &PhotoMain::exitFun);
    }
    if (DisplayObject* more = find<DisplayObject>("btnMore")) {
        more->addEventListener(MouseEvent::MOUSE_DOWN, this, &PhotoMain::moreFun);
    }
}

void PhotoMain::wireStepButton(const char* name) {
    if (DisplayObject* button = find<DisplayObject>(name)) {
        // Both buttons start hidden: Skip is shown by the timer in UIinit, and Next by others,
        // such as the chooser's onXuaninit.
        button->setVisible(false);
        button->addEventListener(MouseEvent::CLICK, &stepButtons_, [this] { leaveStep(); });
        hoverSound(*button, stepButtons_);
    }
}

void PhotoMain::tearDownScene() {
    // The cast gives null both when there is no "stepMC" and when it has no SceneTeardown, and
    // then nothing is done.
    if (auto* scene = dynamic_cast<SceneTeardown*>(find<DisplayObject>("stepMC"))) {
        scene->distory();
    }
}

void PhotoMain::leaveStep() {
    // Must come before the message below, while "stepMC" is still this step's scene.
    tearDownScene();
    clearTimer(timeID_);
    // Also ends the chooser's advance, so that it never passes the next frame too.
    stepButtons_.disown();
    ShakeHelp::getInstance().stop();
    // Raised before it is sent: souce_ is 0 on the chooser, so leaving it sends 1.
    API::eventListener().send(GameType::NEXT_GAME, ++souce_);
}

void PhotoMain::exitFun() {
    // Only frames 1 to 4 are torn down this way; the dressing screen uses "stepMC1" and ends it in
    // onShow.
    if (currentFrame() < kDressingFrame) {
        tearDownScene();
    }
    clearTimer(timeID_);
    stepButtons_.disown();
    frameButtons_.disown();
    ShakeHelp::getInstance().stop();
    gameHost().removefun1();
}

void PhotoMain::moreFun(Event& press) {
    gameHost().btnLinkHandler(&press);
}

} // namespace pawkeep
