#pragma once

#include "app/options.h"

namespace pawkeep {

class Runtime;
class SymbolClasses;
namespace standin {
class LocalServer;
}

/// Binds every module's C++ classes to their symbols.
void bindSymbols(SymbolClasses& classes);

/// Gives the local server the routes of every real one.
void addRoutes(standin::LocalServer& server, const std::filesystem::path& assetFolder);

/// Puts a stand-in for each of the phone's extensions among the services.
void installStandins(Runtime& runtime, const Options& options);

} // namespace pawkeep
