#pragma once

#include "runtime/display/movie_clip.h"

#include <functional>
#include <map>

namespace pawkeep {

/// Which C++ class each symbol's clips are of. A symbol without one is a plain `MovieClip`.
class SymbolClasses {
public:
    /// Its clips are made as `T(art, arguments...)`, so one class can serve several symbols.
    template <class T, class... Arguments>
    void bind(std::string symbolName, Arguments... arguments) {
        makers_[std::move(symbolName)] = [=](const ClipArt& art) -> Ref<MovieClip> {
            return std::make_shared<T>(art, arguments...);
        };
    }

    Ref<MovieClip> make(const ClipArt& art) const;

private:
    std::map<std::string, std::function<Ref<MovieClip>(const ClipArt&)>> makers_;
};

} // namespace pawkeep
