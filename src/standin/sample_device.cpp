/*
 * Answers questions about the network and the screen from the runtime's current state, keeping no
 * copy of it.
 */
#include "standin/sample_device.h"

#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "runtime/web/web_client.h"

#include <cmath>

namespace pawkeep::standin {
namespace {

constexpr double kSmallestTabletInches = 7;

} // namespace

bool SampleNetworkInfo::isReachable() const {
    return runtime().web().reachable();
}

void SampleNetworkInfo::listen(Callback onChange) {
    // Only the first listener sets up the timer and the event. A later one just replaces
    // onChange_, which report reads when it runs.
    if (!onChange_) {
        const auto report = [this] { onChange_(); };
        setTimeout(this, 0, report);
        runtime().addEventListener(Event::NETWORK_CHANGE, this, report);
    }
    onChange_ = std::move(onChange);
}

double SampleDeviceCapabilities::screenInches() const {
    const DeviceFacts& facts = runtime().system().facts();
    // A screen of 1200 by 1600 pixels at 200 dpi gives 2000 / 200 = 10 inches.
    return std::hypot(facts.screenWidth, facts.screenHeight) / facts.screenDpi;
}

bool SampleDeviceCapabilities::isTablet() const {
    return screenInches() >= kSmallestTabletInches;
}

} // namespace pawkeep::standin
