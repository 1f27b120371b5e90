#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/progress_bar.h"
#include "webgame/event_map.h"
#include "webgame/game_step.h"

namespace pawkeep {

/// The base of a salon step without press-held work (the flies): it finds the pet, Next and the
/// progress bar on the main clip, keeps Next hidden until the step is done, and shows it once.
///
/// A step that derives from it calls the base's `play` first and its `dispose` first. Every
/// listener, timer, tween and hidden pointer that the step owns ends with `dispose`.
class NormalBaseGameStep : public Owner, public IGameStep {
public:
    void play(MovieClip& main) override;
    /// A second call does no harm.
    void dispose() override;

protected:
    /// The first call in a step pops the bar in at an empty fill.
    void showProgessBar();
    /// The first call in a step shows the system pointer, shrinks the bar away and brings Next
    /// in with a "pop".
    void showNext();

    Handle<MovieClip> m_main;
    Handle<MovieClip> m_pet;
    Handle<MovieClip> m_nextBtn;
    Handle<ProgressBar> m_progressBar;
    bool m_isShowProgressBar = false;
    EventMap m_eventMap;

private:
    void _nextGameClick();

    bool m_isShow = false;
};

/// The base of the tool steps: while the pointer is held anywhere on the screen, `_enterFrame`
/// runs on every display frame.
class BaseGameStep : public NormalBaseGameStep {
public:
    void play(MovieClip& main) override;
    /// Also stops the work, ends a drag of anything on the main clip and clears
    /// `CursorManager::isDrag`.
    void dispose() override;

protected:
    /// A press anywhere starts the work; a press while it runs changes nothing here.
    virtual void _mouseDown();
    /// The step's work, once a display frame while the pointer is held.
    virtual void _enterFrame() {}
    /// The release anywhere stops the work.
    virtual void _mouseUp();

private:
    bool working_ = false;
};

} // namespace pawkeep
