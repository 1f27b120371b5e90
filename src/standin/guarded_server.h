#pragma once

#include "standin/connection_lobby.h"

#include <httplib.h>

#include <atomic>
#include <optional>

namespace pawkeep::standin {

/// An HTTP server that gives a worker to a connection only once its request has begun to arrive,
/// and has a fixed number of them, so that no flood of connections can starve the requests that
/// are meant for it, nor multiply its threads.
class GuardedServer final : public httplib::Server {
public:
    GuardedServer();
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    /// Before the server listens.
    void open();
    /// Once it has stopped: sends away what waits, and lets the requests under way end.
    void finish();

private:
    bool process_and_close_socket(socket_t socket) override;
    void hire(socket_t socket);
    void serve(socket_t socket);

    std::optional<httplib::ThreadPool> workers_;
    std::optional<ConnectionLobby> lobby_;
    /// Connections with a worker or waiting for one.
    std::atomic<int> queued_ = 0;
};

} // namespace pawkeep::standin
