#pragma once

#include "runtime/display/display_object.h"
#include "webgame/game_step.h"
#include "webgame/swing.h"

namespace pawkeep {

/// Swings one clip at a time, as it follows the pointer. The speed carries over from clip to clip.
class ShakeHelp : public Owner, public IDispose {
public:
    static ShakeHelp& getInstance();

    /// Sets the previous clip upright and swings this one, while it is on the stage.
    void setShakeData(DisplayObject& clip);
    /// Forgets the clip, which keeps its rotation.
    void stop();
    /// Sets the clip upright and forgets it.
    void dispose() override;

private:
    void onEnterFrame();

    Handle<DisplayObject> clip_;
    Swing swing_;
};

} // namespace pawkeep
