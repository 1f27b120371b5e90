#pragma once

#include "privacy/display_members.h"
#include "runtime/display/movie_clip.h"

namespace pawkeep {

/// Runs the command texts of the elements; it throws a `script::Failure` as the commands do.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    virtual void runCommands(std::string_view text) = 0;
    /// A press's run has failed: the runner traces it and mends what it left.
    virtual void pressFailed(const script::Failure& failure) = 0;
};

/// Something that the popups take down with them.
class IPopupElement {
public:
    virtual ~IPopupElement() = default;
    virtual void dispose() = 0;
};

/// An element that runs a command text on every frame of the popups' pass.
class IPopupEnterFramable : public IPopupElement {
public:
    virtual const std::string& onEf() const = 0;
    virtual void setOnEf(std::string text) = 0;
};

/// The base element of the consent popups. Made by the prefix `ctrl` it draws nothing and serves
/// its `onStart` and `onEf` texts; every other kind derives from it.
class OrvEf : public MovieClip, public IPopupEnterFramable, public ClipMembers {
public:
    explicit OrvEf(CommandRunner& runner);

    bool clicked() const { return clicked_; }
    const std::string& onEf() const override { return onEf_; }
    void setOnEf(std::string text) override { onEf_ = std::move(text); }
    void dispose() override;
    /// Whether a finger has something on it to press that leads on. A `ctrl` draws nothing.
    virtual bool offersPress() const { return false; }

    ConsentValue get(std::string_view member) override;
    void set(std::string_view member, const ConsentValue& value) override;

protected:
    CommandRunner& runner() { return runner_; }
    bool hasPressText() const { return !onPress_.empty(); }
    /// A press on anything inside it.
    virtual void onPressed();
    /// Draws the element by a symbol of the art, named for the scripts; `dispose` takes it away.
    MovieClip& addArt(const char* symbol, const char* name);
    /// Null until `addArt`.
    MovieClip* art() const { return art_.get(); }

private:
    CommandRunner& runner_;
    Ref<MovieClip> art_;
    bool clicked_ = false;
    std::string onPress_;
    std::string onEf_;
};

/// The popup container: "this" to the scripts, which reach its display properties.
class OrvPopup : public MovieClip, public IPopupElement, public ClipMembers {
public:
    OrvPopup() : ClipMembers(static_cast<MovieClip&>(*this)) {}

    /// Removes all its children, the last first.
    void dispose() override;
};

/// The text that a text member takes.
std::string textOf(const ConsentValue& value);

/// The whole number that a number member takes; a value that is no number fails the member.
int wholeOrFail(const ConsentValue& value, std::string_view member);

} // namespace pawkeep
