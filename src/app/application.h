#pragma once

#include "app/options.h"
#include "runtime/runtime.h"
#include "standin/local_server.h"

namespace pawkeep {

/// One run of the game on a device: the runtime with its classes, settings and stand-ins, and the
/// local server where one is needed.
class Application {
public:
    Application(const Device& device, SymbolLibrary& library, const Options& options);

    /// Puts the root on the stage, which runs its first frame.
    void launch();

    Runtime& runtime() { return runtime_; }
    /// It listens only where some server has no address of its own.
    standin::LocalServer& server() { return server_; }

private:
    void installSettings(const Options& options);

    standin::LocalServer server_;
    Runtime runtime_;
};

} // namespace pawkeep
