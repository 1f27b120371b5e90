#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace pawkeep::standin {

/// One connection's socket as the HTTP library reads and writes it, after the bytes that were read
/// from it already. Reading gives up once the read limit has passed since the stream was made, and
/// each write after its own limit.
class SocketStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    SocketStream(socket_t socket, std::string received, std::chrono::milliseconds readLimit,
                 std::chrono::milliseconds writeLimit)
        : socket_(socket), received_(std::move(received)), readBy_(Clock::now() + readLimit),
          writeLimit_(writeLimit) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    std::string received_;
    std::size_t given_ = 0;
    Clock::time_point readBy_;
    std::chrono::milliseconds writeLimit_;
};

} // namespace pawkeep::standin
