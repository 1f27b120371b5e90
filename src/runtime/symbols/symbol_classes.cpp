/*
 * Makes a clip with the maker bound to the symbol's own name, else to the first bound one of its
 * classNames.
 */
#include "runtime/symbols/symbol_classes.h"

#include "runtime/symbols/symbol.h"

namespace pawkeep {

Ref<MovieClip> SymbolClasses::make(const ClipArt& art) const {
    auto maker = makers_.find(art.symbol.name);
    for (const std::string& name : art.symbol.classNames) {
        maker = maker == makers_.end() ? makers_.find(name) : maker;
    }
    return maker == makers_.end() ? std::make_shared<MovieClip>(art) : maker->second(art);
}

} // namespace pawkeep
