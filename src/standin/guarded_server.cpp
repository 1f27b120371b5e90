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
constexpr auto kIdlePatience = std::chrono::seconds(2);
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
    lobby_.emplace(kMostWaiting, kIdlePatience, [this](socket_t socket) { hire(socket); });
}

void GuardedServer::finish() {
    lobby_.reset();
    if (workers_) {
        workers_->shutdown();
        workers_.reset();
    }
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    lobby_->admit(socket);
    return true;
}

void GuardedServer::hire(socket_t socket) {
    if (queued_.fetch_add(1) >= kMostQueued) {
        --queued_;
        hangUp(socket);
        return;
    }
    workers_->enqueue([this, socket] {
        serve(socket);
        --queued_;
    });
}

void GuardedServer::serve(socket_t socket) {
    SocketStream stream(socket, kReadLimit, kWriteLimit);
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, nullptr);
    hangUp(socket);
}

} // namespace pawkeep::standin
