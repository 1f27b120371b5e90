#pragma once

#include "privacy/scriptable.h"
#include "runtime/display/movie_clip.h"

#include <optional>

namespace pawkeep {

/// The ordinary display properties that scripts may reach: x, y, scaleX, scaleY, rotation, alpha,
/// visible, width and height. Nothing when the name is none of them.
std::optional<ConsentValue> getDisplayMember(const DisplayObject& object, std::string_view member);
/// False when the name is none of them.
bool setDisplayMember(DisplayObject& object, std::string_view member, const ConsentValue& value);

/// Sends a clip to the frame that a value names: digits are a frame number, other texts labels.
void goToFrameOf(MovieClip& clip, const ConsentValue& frame, bool play);

/// A clip that scripts reach by its display properties alone, such as the corner buttons.
class ClipMembers : public script::Scriptable {
public:
    explicit ClipMembers(MovieClip& clip) : clip_(clip) {}

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;
    script::Scriptable* object(std::string_view member) override { script::noMember(member); }
    bool isClip() const override { return true; }
    void goToFrame(const ConsentValue& frame, bool play) override;

private:
    MovieClip& clip();

    Handle<MovieClip> clip_;
};

} // namespace pawkeep
