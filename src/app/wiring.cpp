#include "app/wiring.h"

#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "standin/local_server.h"

namespace pawkeep {

void bindSymbols([[maybe_unused]] SymbolClasses& classes) {
    // The shell.

    // The services.

    // The games.
}

void addRoutes([[maybe_unused]] standin::LocalServer& server,
               [[maybe_unused]] const std::filesystem::path& assetFolder) {
    // The games site.

    // The consent server.

    // The publisher.
}

void installStandins([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const Options& options) {
    // Consent and identifiers.

    // Advertising and engagement.

    // The publisher.
}

} // namespace pawkeep
