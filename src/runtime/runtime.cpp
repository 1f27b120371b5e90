/*
 * Owns the parts of one run and moves them on in a fixed order. `frame` works out the time from
 * the frame count and brings timers, replies, sounds and tweens up to it before the stage moves
 * its playheads and sends its frame event. Input reaches the pointer or the listeners until `exit`
 * sets `exited_`, and notes the frame it came in. `running` lets `runtime()` find the one
 * instance.
 */
#include "runtime/runtime.h"

#include "runtime/input/pointer.h"
#include "runtime/motion/tweens.h"
#include "runtime/sound/sound_mixer.h"
#include "runtime/storage/folders.h"
#include "runtime/storage/stores.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/time/idle_work.h"
#include "runtime/time/scheduler.h"
#include "runtime/web/web_client.h"

#include <utility>

namespace pawkeep {
namespace {

Runtime* running = nullptr;

// Taken from the count and not summed up, so rounding errors do not build up. At a rate of 30,
// frame 45 would be at 1500.
double timeOfFrame(double frame) {
    return frame * 1000 / Stage::kFrameRate;
}

} // namespace

// The order of the members matters: `pointer` is built from `stage`, so it comes after it and is
// destroyed before it.
struct Runtime::Parts {
    explicit Parts(const Device& device)
        : stores(device.dataFolder,
                 [&system = device.system](const std::string& message) {
                     system.showMessage(message);
                 }),
          folders(device.dataFolder), sounds(device.audio), web(device.network) {
        folders.removeUnfinishedFiles();
    }

    Stores stores;
    Folders folders;
    SoundMixer sounds;
    WebClient web;
    Scheduler scheduler;
    IdleWork idle;
    Tweens tweens;
    SymbolClasses classes;
    Ref<Stage> stage = make<Stage>();
    Pointer pointer{*stage};
};

Runtime& runtime() {
    if (running == nullptr) {
        throw std::logic_error("no application is running");
    }
    return *running;
}

Runtime::Runtime(Device device, SymbolLibrary& library, std::uint64_t seed)
    : device_(std::move(device)), library_(library), random_(seed),
      parts_(std::make_unique<Parts>(device_)) {
    if (running != nullptr) {
        throw std::logic_error("an application is running already");
    }
    // Set last, so `runtime()` cannot yet be used by what the parts' constructors run.
    running = this;
}

// The screens go first and the services after them, so each destructor still finds what it uses.
Runtime::~Runtime() {
    exit();
    stage().discardChildren();
    services_.clear();
    // `parts_` is destroyed after this body, so the destructors of the parts must not call
    // `runtime()`, which throws from here on.
    running = nullptr;
}

Stage& Runtime::stage() const {
    return *parts_->stage;
}

Pointer& Runtime::pointer() const {
    return parts_->pointer;
}

Scheduler& Runtime::scheduler() const {
    return parts_->scheduler;
}

IdleWork& Runtime::idle() const {
    return parts_->idle;
}

Tweens& Runtime::tweens() const {
    return parts_->tweens;
}

SoundMixer& Runtime::sounds() const {
    return parts_->sounds;
}

WebClient& Runtime::web() const {
    return parts_->web;
}

Stores& Runtime::stores() const {
    return parts_->stores;
}

const Folders& Runtime::folders() const {
    return parts_->folders;
}

SymbolClasses& Runtime::classes() const {
    return parts_->classes;
}

void Runtime::frame() {
    // Looked at only here: an exit from a handler inside a frame lets the rest of that frame run.
    if (exited_) {
        return;
    }
    const double now = timeOfFrame(static_cast<double>(++frameCount_));
    scheduler().advanceTo(now);
    web().deliverReplies();
    sounds().advanceTo(now);
    tweens().advanceTo(now);
    stage().advancePlayheads();
    stage().dispatchEnterFrame();
    pointer().refresh();
}

void Runtime::showBetweenFrames(double share) {
    // With 120 frames counted and a share of 0.5, the tweens show as at frame 120.5. The count
    // stays, and the next frame goes to 121.
    tweens().show(timeOfFrame(static_cast<double>(frameCount_) + share));
}

void Runtime::exit() {
    // The flag is set before the event, so a listener that calls `exit` again does nothing. The
    // stores come last, to take in what listeners changed.
    if (!std::exchange(exited_, true)) {
        dispatchEvent(Event::EXITING);
        sounds().stopAll();
        stores().flushAll();
    }
}

void Runtime::pointerMove(double x, double y) {
    if (!exited_) {
        inputFrame_ = frameCount_;
        pointer().move({x, y});
    }
}

void Runtime::pointerPress(double x, double y) {
    if (!exited_) {
        inputFrame_ = frameCount_;
        pointer().press({x, y});
    }
}

void Runtime::pointerRelease(double x, double y) {
    if (!exited_) {
        inputFrame_ = frameCount_;
        pointer().release({x, y});
    }
}

void Runtime::keyPress(Key key) {
    inputFrame_ = frameCount_;
    // The order of the tests keeps events from being sent after the exit. The back key ends the
    // run only when `dispatchEvent` gives true.
    if (!exited_ && dispatchEvent(KeyboardEvent(key)) && key == Key::back) {
        exit();
    }
}

void Runtime::activate() {
    // `active_` starts as true, so an `activate` right after the start sends nothing.
    if (!exited_ && !std::exchange(active_, true)) {
        dispatchEvent(Event::ACTIVATE);
    }
}

void Runtime::deactivate() {
    if (!exited_ && std::exchange(active_, false)) {
        pointer().cancel();
        dispatchEvent(Event::DEACTIVATE);
        stores().flushAll();
    }
}

void Runtime::networkChanged() {
    if (!exited_) {
        dispatchEvent(Event::NETWORK_CHANGE);
    }
}

} // namespace pawkeep
