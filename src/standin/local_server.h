#pragma once

#include "runtime/web/url.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep::standin {

struct ServerRequest {
    /// "GET" or "POST".
    std::string method;
    /// The path and the query, exactly as they were sent.
    std::string target;
    /// Decoded, and without the query.
    std::string path;
    Query query;
    std::string body;
    /// The body, read as a posted form.
    Query form;
};

struct ServerResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// A way in which real servers let their clients down.
struct Fault {
    enum class Kind { slow, hanging, wrong, truncated };

    /// Answers properly, after this much real time.
    static Fault slow(std::chrono::milliseconds delay) { return {Kind::slow, delay}; }
    /// Holds the answer back until the faults are cleared or another fault takes this one's place.
    static Fault hanging() { return {Kind::hanging}; }
    static Fault wrong(int status, std::string body = "") {
        return {Kind::wrong, {}, {status, std::move(body)}};
    }
    /// Promises the proper answer, and hangs up halfway through it.
    static Fault truncated() { return {Kind::truncated}; }
    /// 404, as for a path without a route.
    static Fault absent() { return wrong(404); }

    Kind kind = Kind::wrong;
    std::chrono::milliseconds delay{};
    ServerResponse response;
};

/// An HTTP server on the loopback interface that stands in for the game's real servers.
/// It answers only requests whose Host is its own address, "127.0.0.1:PORT" or "localhost:PORT";
/// any other gets 403 and nothing else, and is not recorded.
/// Its members may be called at any time and, once it has started, from any thread.
class LocalServer {
public:
    /// Runs on one of the server's threads, never at the same time as another handler.
    /// One that throws answers 500. It must not add routes.
    using Handler = std::function<ServerResponse(const ServerRequest&)>;

    /// Cached addresses carry the port, so it is the same in every run where that is possible.
    static constexpr int kUsualPort = 28417;
    static constexpr int kAnyPort = 0;
    static constexpr std::size_t kRecordLimit = 256;

    LocalServer();
    /// Stops at once, whatever is slow or hanging.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Serves GET and POST on exactly this path, in place of any earlier handler.
    void route(const std::string& path, Handler handler);
    /// Serves the paths that start with the prefix and have no route or longer prefix of their own.
    void routePrefix(const std::string& prefix, Handler handler);

    /// Listens on that port, or on a free one when it is taken. Call it once.
    /// Throws std::runtime_error when no port can be had.
    void start(int preferredPort = kUsualPort);
    int port() const;
    /// Such as "http://127.0.0.1:28417", without a final slash.
    std::string baseUrl() const;

    /// Applies to the paths that start with the prefix; "/" is the whole server.
    void setFault(const std::string& prefix, Fault fault);
    void clearFaults();

    /// Those of the last kRecordLimit requests whose path starts with the prefix, oldest first.
    std::vector<ServerRequest> received(std::string_view prefix = "/") const;
    void clearReceived();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace pawkeep::standin
