#pragma once

#include "runtime/events/event_dispatcher.h"
#include "runtime/time/timer.h"

#include <memory>
#include <optional>
#include <string>

namespace pawkeep {

/// Settles, once a start, the question of the advertising identifier: whether the user is asked,
/// whether an identifier is fetched, and what start-up gets when it is not.
class AdId : public Owner {
    struct Token {};

public:
    static constexpr const char* IDFA_RECEIVED = "IDFA_RECEIVED";
    /// An identifier that has not come by then is given up on.
    static constexpr double kFallbackPeriod = 1000;
    static constexpr int kFallbackTicks = 5;

    static void init();
    /// Throws "Call init method first" before `init`.
    static AdId& instance();
    static bool isSupported();
    static EventDispatcher& dispatcher();

    /// Only `init` can make one: anyone else gets "Instantiate with init() first".
    explicit AdId(std::optional<Token> token);

    /// Null when there is none.
    const std::optional<std::string>& id() const { return id_; }
    /// True when tracking must not be used: it is limited, or there is no identifier.
    bool trackingEnabled() const { return trackingEnabled_; }

    void loadIDFA();
    static void log_trace(std::string_view msg);

private:
    void giveUp();
    void requestIdentifier();
    bool mayAsk() const;

    std::optional<std::string> id_;
    bool trackingEnabled_ = false;
    std::unique_ptr<Timer> fallback_;
};

} // namespace pawkeep
