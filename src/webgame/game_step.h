#pragma once

#include <functional>
#include <memory>

namespace pawkeep {

class MovieClip;

class IDispose {
public:
    virtual ~IDispose() = default;
    /// Undoes what the object set up. A second call does no harm.
    virtual void dispose() = 0;
};

/// One screen of a mini-game.
class IGameStep : public IDispose {
public:
    /// Starts it, once, on the game's main clip.
    virtual void play(MovieClip& main) = 0;
    virtual int singleTotalStep() const { return 9; }
};

/// Makes a step of one class.
using StepClass = std::function<std::shared_ptr<IGameStep>()>;

template <class Step>
StepClass stepClass() {
    return [] { return std::make_shared<Step>(); };
}

class IStepFactory {
public:
    virtual ~IStepFactory() = default;
    /// Empty for a step that has no class.
    virtual StepClass getClassNameByStep(int step) = 0;
};

} // namespace pawkeep
