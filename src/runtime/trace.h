#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pawkeep {

/// Writes one diagnostic line to standard error.
void trace(std::string_view line);

/// An identifier or token in a form that is fit for a trace line.
std::string masked(std::string_view secret);

/// Sends trace lines elsewhere for as long as it lives.
class TraceRedirect {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit TraceRedirect(Sink sink);
    ~TraceRedirect();
    TraceRedirect(const TraceRedirect&) = delete;
    TraceRedirect& operator=(const TraceRedirect&) = delete;

private:
    Sink previous_;
};

} // namespace pawkeep
