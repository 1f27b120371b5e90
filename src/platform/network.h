#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pawkeep {

struct HttpRequest {
    std::string url;
    /// With a form-encoded body the request is a POST; without, a GET.
    std::optional<std::string> form;
    /// A longer reply fails the request.
    std::size_t replyLimit = std::size_t{8} << 20U;
};

struct HttpReply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed; empty on success. An HTTP error status is a failure.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Web requests, none of which blocks. Only http and https are spoken, and certificates are
/// verified.
class Network {
public:
    using RequestId = int;
    struct Finished {
        RequestId id = 0;
        HttpReply reply;
    };

    virtual ~Network() = default;

    virtual RequestId start(const HttpRequest& request) = 0;
    virtual void cancel(RequestId request) = 0;

    /// The requests that have ended since the last call, oldest first. Called once a frame.
    virtual std::vector<Finished> takeFinished() = 0;

    virtual bool reachable() const = 0;
};

} // namespace pawkeep
