/*
 * Passes trace lines to one sink that the whole program shares.
 */
#include "runtime/trace.h"

#include <iostream>
#include <utility>

namespace pawkeep {
namespace {

// Being local, the sink is ready at its first use, even during static initialisation.
TraceRedirect::Sink& currentSink() {
    static TraceRedirect::Sink sink = [](std::string_view line) { std::cerr << line << '\n'; };
    return sink;
}

} // namespace

void trace(std::string_view line) {
    currentSink()(line);
}

std::string masked(std::string_view secret) {
    return secret.empty() ? "" : "****";
}

// Redirects must end in reverse order, as each restores the sink it replaced.
TraceRedirect::TraceRedirect(Sink sink)
    : previous_(std::exchange(currentSink(), std::move(sink))) {}

TraceRedirect::~TraceRedirect() {
    currentSink() = std::move(previous_);
}

} // namespace pawkeep
