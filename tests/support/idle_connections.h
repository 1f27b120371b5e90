#pragma once

#include <sys/types.h>

namespace pawkeep::test {

/// Another process that opens that many connections to the loopback port and sends nothing on
/// them, for as long as this object lives.
class IdleConnections {
public:
    IdleConnections(int port, int count);
    ~IdleConnections();
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    /// How many it has under way.
    int opened() const { return opened_; }

private:
    pid_t holder_ = -1;
    int release_ = -1;
    int opened_ = 0;
};

/// The threads of this process now.
int threadsOfThisProcess();

} // namespace pawkeep::test
