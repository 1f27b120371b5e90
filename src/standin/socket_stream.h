#pragma once

#include <httplib.h>

#include <chrono>

namespace pawkeep::standin {

/// One connection's socket as the HTTP library reads and writes it. Each read and each write gives
/// up after its time limit.
class SocketStream final : public httplib::Stream {
public:
    SocketStream(socket_t socket, std::chrono::milliseconds readLimit,
                 std::chrono::milliseconds writeLimit)
        : socket_(socket), readLimit_(readLimit), writeLimit_(writeLimit) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    std::chrono::milliseconds readLimit_;
    std::chrono::milliseconds writeLimit_;
};

} // namespace pawkeep::standin
