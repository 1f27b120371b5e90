/*
 * Sets up the photo game and starts its step driver. Arrival on stage registers the bus listeners,
 * fills the step list and hides "main" until the "startFrame" handler runs startGame. That
 * prepares the mouse, the pet and the controller, and only then sends the first NEXT_GAME.
 * getClassNameByStep answers from the same list and records the step asked for.
 */
#include "steps1/game_main1.h"

#include "webgame/frame_utils.h"
#include "webgame/game_host.h"

#include <algorithm>

namespace pawkeep {
namespace {

// Kept in the runtime's services and not in GameMain1, so the static accessors need no game
// instance.
struct ChosenPet {
    int index = 1;
};

/// The photo game's steps do nothing: its frames run themselves.
template <int Total>
class PlaceholderStep : public IGameStep {
public:
    void play(MovieClip& main) override { main.stop(); }
    void dispose() override {}
    int singleTotalStep() const override { return Total; }
};

// Eleven classes in the list, told apart by their place in it.
using GameStep = PlaceholderStep<9>;
using EndStep = PlaceholderStep<0>;

} // namespace

GameMain1::GameMain1(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::ADDED_TO_STAGE, this, &GameMain1::onStage);
}

int GameMain1::playerIndex() {
    return runtime().services().obtain<ChosenPet>().index;
}

void GameMain1::setPlayerIndex(int pet) {
    // A number out of range is pulled to the nearest pet: 0 becomes 1 and 9 becomes 4.
    runtime().services().obtain<ChosenPet>().index = std::clamp(pet, 1, kPets);
}

void GameMain1::onStage() {
    // Without this, a second arrival on stage would run the whole setup again.
    removeEventListeners(Event::ADDED_TO_STAGE, this);
    // The bus registrations end with the game.
    API::eventListener().add(GameType::MORE_GAME, this, [] { gameHost().btnLinkHandler(); });
    API::eventListener().add(GameType::MID_LOADING, this, [] {});
    // Places 0 to 9 hold GameStep, and the push below puts EndStep at 10.
    steps_.assign(10, stepClass<GameStep>());
    steps_.push_back(stepClass<EndStep>());
    if (DisplayObject* main = find<DisplayObject>("main")) {
        main->setVisible(false);
    }
    FrameUtils::frameHandler(*this, "startFrame", HandlerAction([this] { startGame(); }));
}

void GameMain1::startGame() {
    stop();
    MovieClip& main = child("main");
    API::mouseManager().Init(*stage(), *this);
    main.setVisible(true);
    setPlayerIndex(gameHost().subinitlevelvar());
    controller_.setGameDate(main, kTotalSteps, GameName, *this);
    API::eventListener().send(GameType::NEXT_GAME, currentStep_);
}

StepClass GameMain1::getClassNameByStep(int step) {
    currentStep_ = step;
    // With eleven entries, step 10 is the last that finds a class; -1 or 11 gives an empty
    // StepClass, though currentStep_ has already taken the number.
    return step >= 0 && step < static_cast<int>(steps_.size()) ? steps_[step] : StepClass{};
}

} // namespace pawkeep
