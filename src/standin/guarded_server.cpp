#include "standin/guarded_server.h"

#include "standin/socket_stream.h"

#include <sys/socket.h>

namespace pawkeep::standin {
namespace {

// Enough for the game's requests at once, a few slow or hanging among them.
constexpr std::size_t kWorkers = 8;
constexpr int kMostQueued = 64;
// The game's client sends its request as soon as it is connected, within a frame or two.
constexpr std::size_t kMostWaiting = 256;
// The library listens with room for five connections, and a burst of others would turn the game's
// away at the door until its client tries again, a second later.
constexpr int kBacklog = 4096;
// A connection gets no worker before its whole request is there, and is closed when that has not
// come this long after it was accepted: the game's client sends its request at once.
constexpr auto kRequestPatience = std::chrono::seconds(2);
// For what a worker still reads, such as a chunked body.
constexpr auto kReadLimit = std::chrono::seconds(5);
constexpr auto kWriteLimit = std::chrono::seconds(5);

/// The library hands each accepted connection to its task queue at once. Here that only sends it
/// to the lobby; the server's own workers take it from there.
class RunAtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

} // namespace

GuardedServer::GuardedServer() {
    new_task_queue = [] { return new RunAtOnce; };
}

GuardedServer::~GuardedServer() {
    finish();
}

void GuardedServer::open() {
    ::listen(svr_sock_, kBacklog);
    workers_.emplace(kWorkers);
    lobby_.emplace(kMostWaiting, kRequestPatience, [this](socket_t socket, std::string received) {
        hire(socket, std::move(received));
    });
}

void GuardedServer::finish() {
    lobby_.reset();
    {
        const std::lock_guard lock(servingMutex_);
        finishing_ = true;
        // The worker still owns the socket, and closes it.
        for (const socket_t socket : serving_) {
            shutdown(socket, SHUT_RDWR);
        }
    }
    if (workers_) {
        workers_->shutdown();
        workers_.reset();
    }
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    lobby_->admit(socket);
    return true;
}

void GuardedServer::hire(socket_t socket, std::string received) {
    if (queued_.fetch_add(1) >= kMostQueued) {
        --queued_;
        hangUp(socket);
        return;
    }
    workers_->enqueue([this, socket, received = std::move(received)]() mutable {
        serve(socket, std::move(received));
        --queued_;
    });
}

void GuardedServer::serve(socket_t socket, std::string received) {
    if (beginServing(socket)) {
        SocketStream stream(socket, std::move(received), kReadLimit, kWriteLimit);
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, nullptr);
        endServing(socket);
    }
    hangUp(socket);
}

bool GuardedServer::beginServing(socket_t socket) {
    const std::lock_guard lock(servingMutex_);
    if (!finishing_) {
        serving_.insert(socket);
    }
    return !finishing_;
}

void GuardedServer::endServing(socket_t socket) {
    const std::lock_guard lock(servingMutex_);
    serving_.erase(socket);
}

} // namespace pawkeep::standin
