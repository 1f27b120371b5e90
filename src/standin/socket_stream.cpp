/*
 * Gives the HTTP library timed access to a socket: read and write first poll for readiness, then
 * make one transfer. Both a timeout and a failure give -1. A transfer may cover fewer bytes than
 * asked for, so the caller has to go on from the returned count.
 */
#include "standin/socket_stream.h"

#include <array>
#include <cerrno>
#include <string>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

namespace pawkeep::standin {
namespace {

// Also true when poll reports an error or a hang-up; the recv or send that follows then brings it
// to light.
bool ready(socket_t socket, short events, std::chrono::milliseconds limit) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int result = 0;
    do {
        // After a signal the wait starts again with the full limit, so it can last longer in
        // total.
        result = poll(&watched, 1, static_cast<int>(limit.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

using AddressOf = int (*)(int, sockaddr*, socklen_t*);

// Leaves an empty ip and port 0 when the query fails or the address is not IPv4.
void addressOf(socket_t socket, AddressOf query, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.ss_family != AF_INET) {
        return;
    }
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    std::array<char, INET_ADDRSTRLEN> text{};
    if (inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size()) != nullptr) {
        ip = text.data();
        port = ntohs(inet.sin_port);
    }
}

} // namespace

bool SocketStream::is_readable() const {
    return ready(socket_, POLLIN, readLimit_);
}

bool SocketStream::is_writable() const {
    return ready(socket_, POLLOUT, writeLimit_);
}

ssize_t SocketStream::read(char* bytes, size_t size) {
    if (!is_readable()) {
        return -1;
    }
    ssize_t got = 0;
    do {
        got = recv(socket_, bytes, size, 0);
    } while (got < 0 && errno == EINTR);
    // Zero means that the peer has closed its side, unlike -1.
    return got;
}

ssize_t SocketStream::write(const char* bytes, size_t size) {
    if (!is_writable()) {
        return -1;
    }
    ssize_t sent = 0;
    do {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE,
        // which by default ends the process.
        sent = send(socket_, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    addressOf(socket_, getpeername, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    addressOf(socket_, getsockname, ip, port);
}

} // namespace pawkeep::standin
