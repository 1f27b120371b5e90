#pragma once

#include "runtime/sound/sound_mixer.h"
#include "salon/progress_bar.h"
#include "salon/salon.h"
#include "salon/salon_controller.h"
#include "support/test_game.h"

#include <string>

namespace pawkeep::test {

/// Counts how often a sound of the sound service starts. Look after every frame.
class PlayCounter {
public:
    explicit PlayCounter(std::string sound) : sound_(std::move(sound)) {}

    void look();
    int plays() const { return plays_; }

private:
    std::string sound_;
    Handle<SoundChannel> last_;
    int plays_ = 0;
};

/// Whether the sound can be heard now.
bool sounding(TestGame& game, const std::string& sound);

/// One screen of a salon alone on the stage, with its step playing, for pet 1 unless told.
/// `prepare` may change the screen's art before the step starts.
class GroomingScreen {
public:
    GroomingScreen(TestGame& game, const Salon& salon, SalonScreen screen,
                   const std::function<void(MovieClip& main)>& prepare = {}, int pet = 1);
    ~GroomingScreen();

    MovieClip& main() const { return *main_; }
    MovieClip& pet() const { return main_->child("pet"); }
    IGameStep& step() const { return *step_; }
    bool nextShown() const { return main_->child("btnNext").visible(); }
    ProgressBar& bar() const { return main_->child<ProgressBar>("progressBar"); }

    /// Holds the pointer down at that stage point for some frames, and lets go.
    void hold(Point at, int frames);

private:
    TestGame& game_;
    Ref<MovieClip> main_;
    std::shared_ptr<IGameStep> step_;
};

/// Keeps only the first `count` children of the sprite that are a T.
template <class T>
void keepOnly(Sprite& sprite, std::size_t count) {
    std::vector<T*> found = sprite.childrenOf<T>();
    for (std::size_t index = count; index < found.size(); ++index) {
        sprite.removeChild(dynamic_cast<DisplayObject&>(*found[index]));
    }
}

/// Opens the salon of that picker tile from a fresh launch, by pointer alone, and answers its
/// controller on the fly-swatting screen.
SalonController& openSalon(TestGame& game, int tile);
/// The same from the main menu.
SalonController& pickSalon(TestGame& game, int tile);

/// The screen that the main clip shows.
SalonScreen screenOf(const SalonController& salon);

/// Plays the screen as a child who knows nothing of its hidden targets would: taps the flies, or
/// sweeps the held pointer to and fro over the pet, its head or its paw. False when that much
/// game time was not enough to finish it.
bool groomBySweeping(TestGame& game, SalonController& salon, double milliseconds);

/// Whether the screen's work is done: it cheers.
bool cheered(const SalonController& salon);

} // namespace pawkeep::test
