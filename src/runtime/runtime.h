#pragma once

#include "platform/device.h"
#include "platform/input.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/random.h"
#include "runtime/services.h"

#include <cstdint>
#include <memory>

namespace pawkeep {

class IdleWork;
class Pointer;
class Scheduler;
class SoundMixer;
class Stage;
class Stores;
class SymbolClasses;
class SymbolLibrary;
class Tweens;
class WebClient;
struct Folders;

/// The application object: it owns all the state of one run, and sends the application's events
/// (activate, deactivate, exiting, keys, network change). There is one at a time. It has no clock
/// of its own: time passes when `frame` is called.
class Runtime : public EventDispatcher, public InputSink {
public:
    Runtime(Device device, SymbolLibrary& library, std::uint64_t seed);
    ~Runtime() override;

    Stage& stage() const;
    Pointer& pointer() const;
    Scheduler& scheduler() const;
    /// What the window does between frames, when they leave it time.
    IdleWork& idle() const;
    Tweens& tweens() const;
    SoundMixer& sounds() const;
    WebClient& web() const;
    Stores& stores() const;
    const Folders& folders() const;
    SymbolClasses& classes() const;
    SymbolLibrary& library() const { return library_; }
    Services& services() { return services_; }
    Random& random() { return random_; }
    System& system() const { return device_.system; }
    const std::filesystem::path& assetFolder() const { return device_.assetFolder; }

    /// One display frame: timers, replies and finished sounds; playheads; per-frame listeners.
    void frame();
    std::int64_t frameCount() const { return frameCount_; }
    /// Frames since the last touch, move or key.
    std::int64_t framesSinceInput() const { return frameCount_ - inputFrame_; }
    /// Moves tweens on by a share of a frame, for a screen that is faster than the frames.
    void showBetweenFrames(double share);

    /// Whether the application has the focus.
    bool active() const { return active_; }
    /// Ends the application: sends `Event::EXITING` and writes the stores. No frame runs after it.
    void exit();
    bool hasExited() const { return exited_; }

    void pointerMove(double x, double y) override;
    void pointerPress(double x, double y) override;
    void pointerRelease(double x, double y) override;
    void keyPress(Key key) override;
    void activate() override;
    void deactivate() override;
    void networkChanged() override;

private:
    struct Parts;

    Device device_;
    SymbolLibrary& library_;
    Random random_;
    Services services_;
    std::unique_ptr<Parts> parts_;
    std::int64_t frameCount_ = 0;
    std::int64_t inputFrame_ = 0;
    bool active_ = true;
    bool exited_ = false;
};

/// The running application. Throws when there is none.
Runtime& runtime();

} // namespace pawkeep
