#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>

namespace pawkeep::standin {

/// Ends a connection at once, both ways.
void hangUp(int socket);

/// Where accepted connections wait, without a thread of their own, until their request begins to
/// arrive. One that stays silent for too long is closed, and so is the longest waiting when the
/// lobby is full: idle connections, however many, hold up no request.
class ConnectionLobby {
public:
    using Clock = std::chrono::steady_clock;
    /// Runs on the lobby's thread, and takes the socket over.
    using OnReady = std::function<void(int socket)>;

    ConnectionLobby(std::size_t capacity, Clock::duration patience, OnReady onReady);
    /// Closes what still waits.
    ~ConnectionLobby();
    ConnectionLobby(const ConnectionLobby&) = delete;
    ConnectionLobby& operator=(const ConnectionLobby&) = delete;

    /// Takes the socket over. From any thread.
    void admit(int socket);

private:
    struct Waiting {
        int socket;
        Clock::time_point since;
    };

    void watch();
    /// Moves the newcomers in, and answers whether to go on.
    bool takeArrivals(std::vector<Waiting>& waiting);
    /// While there are too many, the longest waiting go.
    void sendAwayExcess(std::vector<Waiting>& waiting) const;
    /// After a look: hands on those with news, closes those that waited too long.
    void sortOut(std::vector<Waiting>& waiting, const std::vector<pollfd>& watched) const;
    void wake() const;

    const std::size_t capacity_;
    const Clock::duration patience_;
    const OnReady onReady_;
    const int wakeUp_;

    std::mutex mutex_;
    std::vector<int> arrivals_;
    bool stopping_ = false;

    std::thread watcher_;
};

} // namespace pawkeep::standin
