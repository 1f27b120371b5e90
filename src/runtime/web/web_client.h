#pragma once

#include "platform/network.h"
#include "runtime/owner.h"

#include <functional>
#include <map>

namespace pawkeep {

/// Web requests that belong to an owner. A reply, or a failure, arrives at the start of a later
/// frame; it never arrives once the owner has ended.
class WebClient {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    explicit WebClient(Network& network) : network_(network) {}
    ~WebClient();

    void request(const Owner* owner, const HttpRequest& request, OnReply onReply);
    void get(const Owner* owner, std::string url, OnReply onReply) {
        request(owner, {.url = std::move(url)}, std::move(onReply));
    }

    bool reachable() const { return network_.reachable(); }
    std::size_t pending() const { return waiting_.size(); }

    void deliverReplies();

private:
    struct Waiting {
        Lease lease;
        OnReply onReply;
    };

    Network& network_;
    std::map<Network::RequestId, Waiting> waiting_;
};

} // namespace pawkeep
