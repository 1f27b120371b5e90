/*
 * Runs web requests side by side on one libcurl session, without a thread of its own. A request is
 * either refused at once or becomes a transfer under way; unless it is cancelled, it ends as an
 * entry among the finished replies, which the caller collects by polling. Transfers are moved
 * along only during that polling, so it has to go on for as long as replies are expected.
 */
#include "desktop/curl_network.h"

#include "desktop/curl_transfer.h"
#include "runtime/web/url.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace pawkeep {
namespace {

constexpr const char* kUnreachable = "the network is unreachable";
constexpr std::chrono::seconds kConnectionCheckInterval{2};

// Masking both flags and comparing with one of them asks two things at once: the interface is
// running and isn't loopback. An entry may come without an address, hence the null check.
bool leadsOutside(const ifaddrs& interface) {
    const int family = interface.ifa_addr != nullptr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool machineIsConnected() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // No way to tell, so let the requests find out.
    }
    bool connected = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        connected = connected || leadsOutside(*each);
    }
    freeifaddrs(interfaces);
    return connected;
}

} // namespace

CurlNetwork::CurlNetwork(Options options) : options_(options) {
    // `offline` wins when both are set. With neither, the value stays empty and `reachable` asks
    // the machine.
    if (options.offline || options.localOnly) {
        forcedReachable_ = !options.offline;
    }
}

// The transfers are declared after the session and so are destroyed before it, as they need it to
// detach themselves.
CurlNetwork::~CurlNetwork() = default;

Network::RequestId CurlNetwork::start(const HttpRequest& request) {
    const RequestId id = ++lastId_;
    if (std::string reason = refusal(request.url); !reason.empty()) {
        finished_[id] = {.error = std::move(reason)};
        return id;
    }
    if (!session_) {
        session_ = std::make_unique<CurlSession>();
    }
    // `refusal` has checked only the first address, so a local-only request mustn't follow a
    // redirect to another.
    underWay_[id] = std::make_unique<CurlTransfer>(*session_, request, !options_.localOnly);
    return id;
}

void CurlNetwork::cancel(RequestId request) {
    underWay_.erase(request);
    finished_.erase(request);
}

std::vector<Network::Finished> CurlNetwork::takeFinished() {
    if (!underWay_.empty()) {
        const auto deadline = Clock::now() + options_.patience;
        advance();
        while (anyWorthWaitingFor() && Clock::now() < deadline) {
            const Clock::time_point start = Clock::now();
            // Rounding down would turn the last fraction of a millisecond into 0 and make the loop
            // spin; 0.4 ms becomes 1 ms.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - start);
            session_->wait(std::max(left, std::chrono::milliseconds(0)));
            waited_ += Clock::now() - start;
            advance();
        }
        lastWaitedFor_ = lastId_;
    }
    std::vector<Finished> results;
    for (auto& [id, reply] : finished_) {
        results.push_back({id, std::move(reply)});
    }
    finished_.clear();
    return results;
}

bool CurlNetwork::reachable() const {
    if (!forcedReachable_.has_value() && Clock::now() >= nextConnectionCheck_) {
        connected_ = machineIsConnected();
        nextConnectionCheck_ = Clock::now() + kConnectionCheckInterval;
    }
    return forcedReachable_.value_or(connected_);
}

void CurlNetwork::setReachable(bool reachable) {
    forcedReachable_ = reachable;
    if (!reachable) {
        for (const auto& [id, transfer] : underWay_) {
            finished_[id] = {.error = kUnreachable};
        }
        underWay_.clear();
    }
}

std::string CurlNetwork::refusal(const std::string& url) const {
    // Only a forced state refuses here. The machine's own isn't consulted, so a request made
    // without a connection fails in libcurl instead.
    if (!forcedReachable_.value_or(true)) {
        return kUnreachable;
    }
    if (!isWebAddress(url)) {
        return "only http and https addresses are fetched";
    }
    if (options_.localOnly && !isLoopback(url)) {
        return "no request leaves this machine while the built-in server is used";
    }
    return "";
}

void CurlNetwork::advance() {
    session_->advance();
    for (auto entry = underWay_.begin(); entry != underWay_.end();) {
        if (entry->second->ended()) {
            finished_[entry->first] = entry->second->takeReply();
            entry = underWay_.erase(entry);
        } else {
            ++entry;
        }
    }
}

bool CurlNetwork::anyWorthWaitingFor() const {
    // The map is sorted and ids only grow, so this looks for a request newer than the last wait:
    // with 7 waited for, {5, 7} gives false and {5, 8} true.
    return underWay_.upper_bound(lastWaitedFor_) != underWay_.end();
}

} // namespace pawkeep
