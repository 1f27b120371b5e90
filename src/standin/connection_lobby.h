#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace pawkeep::standin {

/// Ends a connection at once, both ways.
void hangUp(int socket);

/// Where accepted connections wait, without a thread of their own, until their whole request has
/// arrived: its head, and its body, by its length or to its last chunk, all within
/// kMostRequestBytes. A longer request is refused, so no worker waits on a slow body. One whose
/// request has not all come within the lobby's patience of its arrival is closed, and so is the
/// longest waiting when the lobby is full: idle or slow connections, however many, hold up no
/// request.
class ConnectionLobby {
public:
    using Clock = std::chrono::steady_clock;
    /// Runs on the lobby's thread, takes the socket over, and gets the bytes read from it so far.
    using OnReady = std::function<void(int socket, std::string received)>;

    /// What the lobby reads of one request at most; a longer one is closed unanswered. The game's
    /// requests are a small part of it.
    static constexpr std::size_t kMostRequestBytes = std::size_t{64} << 10U;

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
        std::string received;
    };
    enum class Progress { waiting, ready, gone };

    void watch();
    /// Moves the newcomers in, and answers whether to go on.
    bool takeArrivals(std::vector<Waiting>& waiting);
    /// While there are too many, the longest waiting go.
    void sendAwayExcess(std::vector<Waiting>& waiting) const;
    /// After a look: hands on those with news, closes those that waited too long.
    void sortOut(std::vector<Waiting>& waiting, const std::vector<pollfd>& watched) const;
    /// Reads what has come, without waiting, and hands the socket on or closes it once that is due.
    Progress takeIn(Waiting& each) const;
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
