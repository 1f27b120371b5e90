#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep::standin {

/// A screen that a phone would show in front of the game. While it is open it comes last on the
/// stage, under the name "standin", nothing below it takes the pointer or the keys, and the game
/// has lost the focus. Its way out should be named "close".
class ForegroundScreen : public Owner {
public:
    /// A mere dialog does not take the focus.
    enum class Focus { taken, leftToGame };

    explicit ForegroundScreen(Focus focus = Focus::taken) : focus_(focus) {}
    ~ForegroundScreen() override;

    /// In place of what it showed before.
    MovieClip& open(std::string_view symbolName);
    /// Takes it off and returns the focus.
    void close();
    /// A tap on that child of the open screen closes it, and then calls back.
    void closeOnTap(std::string_view button, Callback then);

    /// Null while it is closed.
    MovieClip* clip() const { return clip_.get(); }

private:
    void remove();

    Focus focus_;
    Handle<MovieClip> clip_;
};

} // namespace pawkeep::standin
