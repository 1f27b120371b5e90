#pragma once

#include "runtime/trace.h"

#include <vector>

namespace pawkeep::test {

/// Collects the trace lines. An error that a handler let out fails the test, unless it is expected.
/// With PAWKEEP_TRACE set in the environment the lines are printed too.
class TraceLog {
public:
    TraceLog();

    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines hold the text.
    int count(std::string_view text) const;
    void expectUncaughtErrors() { errorsExpected_ = true; }

private:
    std::vector<std::string> lines_;
    bool errorsExpected_ = false;
    TraceRedirect redirect_;
};

} // namespace pawkeep::test
