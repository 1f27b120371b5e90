#include "standin/connection_lobby.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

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

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLengthField = "\r\ncontent-length:";
constexpr std::string_view kChunkedField = "\r\ntransfer-encoding:";
constexpr std::string_view kLastChunk = "0\r\n\r\n";

/// The bytes of the body that the head announces; none when it names no length.
std::size_t announcedBody(std::string_view lowerHead) {
    const std::size_t field = lowerHead.find(kLengthField);
    if (field == std::string::npos) {
        return 0;
    }
    const char* digits = lowerHead.data() + field + kLengthField.size();
    const char* end = lowerHead.data() + lowerHead.size();
    // The value may follow spaces or tabs.
    while (digits != end && (*digits == ' ' || *digits == '\t')) {
        ++digits;
    }
    std::size_t length = 0;
    std::from_chars(digits, end, length);
    return length;
}

/// Whether a body sent in chunks has come to its last, empty chunk.
bool chunksEnded(std::string_view body) {
    return body.starts_with(kLastChunk) ||
           body.find(std::string("\r\n").append(kLastChunk)) != std::string_view::npos;
}

/// Whether the whole request is there: its head, and its body by length or up to its last chunk.
bool isComplete(std::string_view received) {
    const std::size_t headEnd = received.find(kHeadEnd);
    if (headEnd == std::string_view::npos) {
        return false;
    }
    const std::size_t headBytes = headEnd + kHeadEnd.size();
    std::string head(received.substr(0, headBytes));
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view body = received.substr(headBytes);
    if (head.find(kChunkedField) != std::string::npos) {
        return chunksEnded(body);
    }
    return body.size() >= announcedBody(head);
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
        waiting.push_back({socket, now, {}});
    }
    arrivals_.clear();
    return !stopping_;
}

// A request may have come whole on one of them since the last look: that one is handed on.
void ConnectionLobby::sendAwayExcess(std::vector<Waiting>& waiting) const {
    if (waiting.size() <= capacity_) {
        return;
    }
    const auto excess = static_cast<std::ptrdiff_t>(waiting.size() - capacity_);
    for (auto each = waiting.begin(); each != waiting.begin() + excess; ++each) {
        if (takeIn(*each) == Progress::waiting) {
            hangUp(each->socket);
        }
    }
    waiting.erase(waiting.begin(), waiting.begin() + excess);
}

ConnectionLobby::Progress ConnectionLobby::takeIn(Waiting& each) const {
    std::array<char, 4096> bytes{};
    ssize_t got = 0;
    while (each.received.size() < kMostRequestBytes &&
           (got = recv(each.socket, bytes.data(),
                       std::min(bytes.size(), kMostRequestBytes - each.received.size()),
                       MSG_DONTWAIT)) > 0) {
        each.received.append(bytes.data(), static_cast<std::size_t>(got));
    }
    // A client may close its side once it has sent the whole request.
    const bool broken = got < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
    if (!broken && isComplete(each.received)) {
        onReady_(each.socket, std::move(each.received));
        return Progress::ready;
    }
    // A request that outgrows what the lobby reads would reach a worker unfinished.
    if (broken || got == 0 || each.received.size() == kMostRequestBytes ||
        Clock::now() - each.since >= patience_) {
        hangUp(each.socket);
        return Progress::gone;
    }
    return Progress::waiting;
}

// Waiting sockets stay in the order they came, so the first is the longest waiting.
void ConnectionLobby::sortOut(std::vector<Waiting>& waiting,
                              const std::vector<pollfd>& watched) const {
    const Clock::time_point now = Clock::now();
    std::vector<Waiting> still;
    for (std::size_t index = 0; index < waiting.size(); ++index) {
        Waiting& each = waiting[index];
        if (watched[index + 1].revents != 0) {
            if (takeIn(each) == Progress::waiting) {
                still.push_back(std::move(each));
            }
        } else if (now - each.since >= patience_) {
            hangUp(each.socket);
        } else {
            still.push_back(std::move(each));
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
