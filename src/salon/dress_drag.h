#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/salon.h"
#include "webgame/game_step.h"
#include "webgame/swing.h"

namespace pawkeep {

/// An item in the hand: a copy of it follows the pointer, swinging, until the next release
/// anywhere. Then it goes, and the drop counts on the pet's drawn shape only. "change" follows
/// every drop.
class DressDrag : public EventDispatcher, public IDispose {
public:
    static constexpr const char* CHANGE = "change";

    explicit DressDrag(const Salon& salon) : salon_(salon) {}

    /// Ends a drag in progress at once, without events.
    void dispose() override;

protected:
    void begin(MovieClip& container, MovieClip& pet, int frame, std::string part);
    virtual void dropped(bool onPet) = 0;

    const std::string& part() const { return part_; }
    int frame() const { return frame_; }

private:
    void swing();
    void release();
    void end();

    const Salon& salon_;
    Handle<MovieClip> pet_;
    Handle<MovieClip> copy_;
    Swing swing_{{.pull = 0.6, .keep = 0.5}};
    int frame_ = 1;
    std::string part_;
};

/// Drags an item of the kit panel onto the pet. The panel shows a gap in its place meanwhile. A
/// drop on the pet sends a `ParamEvent` with the item's frame and part.
class DressItemHelp : public DressDrag {
public:
    using DressDrag::DressDrag;

    /// The item's name is its part and frame, as "p2_14".
    void setData(MovieClip& container, MovieClip& pet, DisplayObject& item);
    void dispose() override;

private:
    void dropped(bool onPet) override;

    Handle<DisplayObject> item_;
};

/// Drags a worn item off the pet: the part is bare at once, and the choice table forgets the
/// item when it is dropped off the pet.
class DressIngItemHelp : public DressDrag {
public:
    using DressDrag::DressDrag;

    void setData(MovieClip& container, MovieClip& pet, MovieClip& part);

private:
    void dropped(bool onPet) override;
};

} // namespace pawkeep
