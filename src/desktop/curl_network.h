#pragma once

#include "platform/network.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace pawkeep {

class CurlSession;
class CurlTransfer;

/// Web requests through libcurl. They make progress inside `takeFinished`, on the caller's thread.
class CurlNetwork final : public Network {
public:
    struct Options {
        /// Starts out unreachable.
        bool offline = false;
        /// Nothing leaves the machine: only loopback addresses are fetched, no redirect is
        /// followed, and the network counts as reachable whatever the machine is connected to.
        bool localOnly = false;
        /// How long `takeFinished` waits, in all, for the requests under way. One that outlasts
        /// this counts as slow, and is never waited for again.
        std::chrono::milliseconds patience{0};
    };

    explicit CurlNetwork(Options options);
    ~CurlNetwork() override;

    RequestId start(const HttpRequest& request) override;
    void cancel(RequestId request) override;
    std::vector<Finished> takeFinished() override;
    bool reachable() const override;

    /// How long `takeFinished` has waited for replies, in all, since the network was made.
    std::chrono::nanoseconds waited() const { return waited_; }

    /// Overrules the machine's own state. While unreachable every request fails, those under way
    /// included.
    void setReachable(bool reachable);

private:
    using Clock = std::chrono::steady_clock;

    /// Why the address isn't fetched; empty when it is.
    std::string refusal(const std::string& url) const;
    void advance();
    bool anyWorthWaitingFor() const;

    Options options_;
    std::optional<bool> forcedReachable_;
    mutable bool connected_ = false;
    mutable Clock::time_point nextConnectionCheck_;

    /// Made for the first request, which keeps the TLS library out of the start-up.
    std::unique_ptr<CurlSession> session_;
    std::map<RequestId, std::unique_ptr<CurlTransfer>> underWay_;
    std::map<RequestId, HttpReply> finished_;
    RequestId lastId_ = 0;
    /// Whatever is still under way of the requests up to this one is slow.
    RequestId lastWaitedFor_ = 0;
    std::chrono::nanoseconds waited_{0};
};

} // namespace pawkeep
