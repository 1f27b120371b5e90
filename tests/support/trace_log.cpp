/*
 * Takes over the trace output for as long as the log lives, keeps each line for later counting,
 * and turns unexpected uncaught errors into failures of the running test.
 */
#include "support/trace_log.h"

#include "runtime/callback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pawkeep::test {

TraceLog::TraceLog()
    : redirect_([this](std::string_view line) {
          lines_.emplace_back(line);
          if (std::getenv("PAWKEEP_TRACE") != nullptr) {
              std::cerr << line << '\n';
          }
          // ADD_FAILURE lets the test run on. Errors must be announced with expectUncaughtErrors
          // before they happen.
          if (line.starts_with(kUncaughtErrorPrefix) && !errorsExpected_) {
              ADD_FAILURE() << line;
          }
      }) {}

int TraceLog::count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace pawkeep::test
