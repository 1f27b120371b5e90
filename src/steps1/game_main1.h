#pragma once

#include "webgame/game_main_controller.h"

#include <vector>

namespace pawkeep {

/// The photo game, as the root makes it: it hands the step driver its placeholder steps and starts
/// it on the main clip "main", whose six frames and their scenes carry the game.
class GameMain1 : public MovieClip, public IStepFactory {
public:
    static constexpr const char* GameName = "phto";
    static constexpr int kTotalSteps = 20;
    static constexpr int kPets = 4;

    explicit GameMain1(const ClipArt& art);

    /// The chosen pet, 1 to `kPets`. It outlives the game.
    static int playerIndex();
    static void setPlayerIndex(int pet);

    StepClass getClassNameByStep(int step) override;

private:
    void onStage();
    void startGame();

    GameMainController controller_;
    std::vector<StepClass> steps_;
    int currentStep_ = 0;
};

} // namespace pawkeep
