#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {
class SymbolClasses;
}

namespace pawkeep::hotel {

/// The result panel: nothing on frame 1, the level-complete panel on 2, game over on 3 and the
/// pause on 4.
class ResultPanel : public MovieClip {
public:
    static constexpr int kNothing = 1;
    static constexpr int kLevelComplete = 2;
    static constexpr int kGameOver = 3;
    static constexpr int kPaused = 4;

    explicit ResultPanel(const ClipArt& art);

private:
    void armReplay();
    void armResume();
};

/// Sells seconds of the day for coins.
class TimeShop : public MovieClip {
public:
    explicit TimeShop(const ClipArt& art);

    /// Opens or closes it.
    void Show();
    /// Closes it.
    void Hit();

private:
    void setButtonsTakePointer(bool takes);
};

/// A press on the button opens more games, or says that the network is down.
void opensMoreGames(DisplayObject& button, Owner* owner);

/// Binds the panels, the countdown, the starter and the trash picker.
void bindPanels(SymbolClasses& classes);

} // namespace pawkeep::hotel
