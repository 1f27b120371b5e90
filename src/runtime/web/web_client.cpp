/*
 * Matches network replies to the callbacks that wait for them, by request id, and cancels requests
 * whose owner has ended or that are still open at destruction.
 */
#include "runtime/web/web_client.h"

#include "runtime/callback.h"

namespace pawkeep {

WebClient::~WebClient() {
    for (const auto& [id, waiting] : waiting_) {
        network_.cancel(id);
    }
}

void WebClient::request(const Owner* owner, const HttpRequest& request, OnReply onReply) {
    waiting_[network_.start(request)] = {owner->lease(), std::move(onReply)};
}

void WebClient::deliverReplies() {
    std::erase_if(waiting_, [this](const auto& entry) {
        const bool abandoned = !entry.second.lease.alive();
        if (abandoned) {
            network_.cancel(entry.first);
        }
        return abandoned;
    });
    for (const Network::Finished& finished : network_.takeFinished()) {
        // The entry leaves the map before its callback runs, so the callback can start requests.
        // The lease is tested again because an earlier callback in this loop may have ended the
        // owner.
        const auto entry = waiting_.extract(finished.id);
        if (entry && entry.mapped().lease.alive() && entry.mapped().onReply) {
            runCallback([&] { entry.mapped().onReply(finished.reply); });
        }
    }
}

} // namespace pawkeep
