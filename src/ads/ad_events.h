#pragma once

namespace pawkeep {

/// The ad wrapper's events. None carries a payload, or says which request it answers.
struct AdEvents {
    /// An interstitial or rewarded request has ended without a showing.
    static constexpr const char* FAILED_LOAD = "FAILED_LOAD";
    static constexpr const char* SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr const char* SCREEN_DISMISSED = "SCREEN_DISMISSED";
    /// The loading screen or a wait has run out, or has been cancelled.
    static constexpr const char* TIMER_ENDED = "TIMER_ENDED";
    static constexpr const char* ACTIVATE_ON = "ACTIVATE_ON";
    static constexpr const char* DESTROY_BANNER = "DESTROY_BANNER";

    static constexpr const char* REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr const char* REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr const char* REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr const char* REWARDED_CLOSED = "REWARDED_CLOSED";

    /// The rewarded interstitial that has a unit of its own.
    static constexpr const char* REWARDED_INT_RECEIVED = "REWARDED_INT_RECEIVED";
    static constexpr const char* REWARDED_INT_OPENED = "REWARDED_INT_OPENED";
    static constexpr const char* REWARDED_INT_REWARDED = "REWARDED_INT_REWARDED";
    static constexpr const char* REWARDED_INT_CLOSED = "REWARDED_INT_CLOSED";
    static constexpr const char* REWARDED_INT_FAILED_LOAD = "REWARDED_INT_FAILED_LOAD";

    /// These two are never sent.
    static constexpr const char* LEAVE_APPLICATION = "LEAVE_APPLICATION";
    static constexpr const char* REWARDED_STARTED = "REWARDED_STARTED";
};

} // namespace pawkeep
