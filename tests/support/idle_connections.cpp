/*
 * Forks a child that opens many loopback connections and holds them, so their descriptors do not
 * count against this process. Two pipes join the two: the child reports how many it opened, then
 * blocks on the release pipe. Closing that pipe in the destructor ends the child.
 */
#include "support/idle_connections.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pawkeep::test {
namespace {

// After a fork, only calls that a signal handler may make.
[[noreturn]] void holdConnections(int port, int count, int report, int release) {
    constexpr rlim_t kOwnFiles = 64;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // The spare 64 leave room for descriptors inherited from the parent: 1000 connections ask for
    // 1064, cut to the hard limit if that is lower.
    files.rlim_cur = std::min(static_cast<rlim_t>(count) + kOwnFiles, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int opened = 0;
    for (; opened < count; ++opened) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (socket < 0) {
            break;
        }
        // Under way is enough: the system finishes each connection by itself.
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    [[maybe_unused]] const ssize_t told = write(report, &opened, sizeof opened);
    char ignored = 0;
    // Nothing is ever written here. The read returns at end of file, when the parent closes its
    // end or dies.
    [[maybe_unused]] const ssize_t ended = read(release, &ignored, 1);
    // Unlike exit, this runs no exit handlers and flushes no stdio buffers copied from the parent.
    _exit(0);
}

} // namespace

IdleConnections::IdleConnections(int port, int count) {
    std::array<int, 2> report{};
    std::array<int, 2> release{};
    if (pipe2(report.data(), O_CLOEXEC) != 0 || pipe2(release.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the idle connections");
    }
    holder_ = fork();
    if (holder_ == 0) {
        close(report[0]);
        // If the child kept its own copy of the write end, its read would never see the end of
        // file.
        close(release[1]);
        holdConnections(port, count, report[1], release[0]);
    }
    // Without this copy closed, the read below would hang if the child died before reporting.
    close(report[1]);
    close(release[0]);
    release_ = release[1];
    if (holder_ < 0 || read(report[0], &opened_, sizeof opened_) != sizeof opened_) {
        opened_ = 0;
    }
    close(report[0]);
}

IdleConnections::~IdleConnections() {
    // The close must come before waitpid, as the child exits only once the pipe is closed.
    close(release_);
    if (holder_ > 0) {
        waitpid(holder_, nullptr, 0);
    }
}

int threadsOfThisProcess() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::stoi(line.substr(line.find(':') + 1));
        }
    }
    return 0;
}

} // namespace pawkeep::test
