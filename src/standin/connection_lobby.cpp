#include "standin/connection_lobby.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pawkeep::standin {
namespace {

int makeWakeUp() {
    const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (descriptor < 0) {
        throw std::runtime_error("the built-in server can't watch its connections");
    }
    return descriptor;
}

} // namespace

void hangUp(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

ConnectionLobby::ConnectionLobby(std::size_t capacity, Clock::duration patience, OnReady onReady)
    : capacity_(capacity), patience_(patience), onReady_(std::move(onReady)), wakeUp_(makeWakeUp()),
      watcher_([this] { watch(); }) {}

ConnectionLobby::~ConnectionLobby() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    watcher_.join();
    for (const int socket : arrivals_) {
        hangUp(socket);
    }
    close(wakeUp_);
}

void ConnectionLobby::admit(int socket) {
    {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            arrivals_.push_back(socket);
            socket = -1;
        }
    }
    if (socket >= 0) {
        hangUp(socket);
    }
    wake();
}

void ConnectionLobby::wake() const {
    const std::uint64_t one = 1;
    // A full counter wakes the watcher just as well.
    [[maybe_unused]] const ssize_t ignored = write(wakeUp_, &one, sizeof one);
}

bool ConnectionLobby::takeArrivals(std::vector<Waiting>& waiting) {
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(mutex_);
    for (const int socket : arrivals_) {
        waiting.push_back({socket, now});
    }
    arrivals_.clear();
    return !stopping_;
}

// A request may have come on one of them since the last look: that one is handed on, not closed.
void ConnectionLobby::sendAwayExcess(std::vector<Waiting>& waiting) const {
    if (waiting.size() <= capacity_) {
        return;
    }
    const auto excess = static_cast<std::ptrdiff_t>(waiting.size() - capacity_);
    for (auto each = waiting.begin(); each != waiting.begin() + excess; ++each) {
        pollfd watched{.fd = each->socket, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 0) > 0) {
            onReady_(each->socket);
        } else {
            hangUp(each->socket);
        }
    }
    waiting.erase(waiting.begin(), waiting.begin() + excess);
}

// Waiting sockets stay in the order they came, so the first is the longest waiting.
void ConnectionLobby::sortOut(std::vector<Waiting>& waiting,
                              const std::vector<pollfd>& watched) const {
    const Clock::time_point now = Clock::now();
    std::vector<Waiting> still;
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        const Waiting& each = waiting[index];
        if (watched[index + 1].revents != 0) {
            onReady_(each.socket);
        } else if (now - each.since >= patience_) {
            hangUp(each.socket);
        } else {
            still.push_back(each);
        }
    }
    waiting = std::move(still);
}

// Only this thread closes or hands on a waiting socket, so no number is reused under its poll.
void ConnectionLobby::watch() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> watched;
    while (takeArrivals(waiting)) {
        sendAwayExcess(waiting);
        watched.assign(1, {.fd = wakeUp_, .events = POLLIN, .revents = 0});
        for (const Waiting& each : waiting) {
            watched.push_back({.fd = each.socket, .events = POLLIN, .revents = 0});
        }
        const Clock::time_point due =
            (waiting.empty() ? Clock::now() : waiting.front().since) + patience_;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
        if (poll(watched.data(), watched.size(),
                 static_cast<int>(std::max<long>(wait.count(), 0))) < 0 &&
            errno != EINTR) {
            break;
        }
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = read(wakeUp_, &count, sizeof count);
        sortOut(waiting, watched);
    }
    for (const Waiting& each : waiting) {
        hangUp(each.socket);
    }
}

} // namespace pawkeep::standin
