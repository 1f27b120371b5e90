/*
 * Serves HTTP on the loopback address, answering from registered handlers, with faults that can be
 * set by path prefix. The listener thread accepts connections; a worker then checks the Host
 * header, records the request, waits out any fault and runs the handler. Two locks guard what the
 * threads share: routeMutex the routes, and mutex the faults, the record and the stop flag.
 * Stopping has a fixed order: flag, accept loop, then workers.
 */
#include "standin/local_server.h"

#include "standin/guarded_server.h"

#include <httplib.h>

#include <deque>
#include <optional>

namespace pawkeep::standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = std::size_t{256} << 10U;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// The library's default, SO_REUSEPORT, would let two games share a port and each other's requests.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    // SO_REUSEADDR lets a new run bind while old connections on the port are still timing out, but
    // not while another socket listens there.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// With "/api" and "/api/game" in the table, "/api/gameplay.php" fits both, and the walk from the
// back meets "/api/game" first. Answers null when nothing fits. The pointer leads into the table,
// so use it only under that table's lock.
template <typename Value>
const Value* byLongestPrefix(const std::map<std::string, Value>& table, const std::string& path) {
    // Of two prefixes of one path, the longer sorts last.
    const auto found = std::find_if(table.rbegin(), table.rend(),
                                    [&](const auto& row) { return path.starts_with(row.first); });
    return found == table.rend() ? nullptr : &found->second;
}

ServerRequest requestFrom(const httplib::Request& raw, const std::string& body) {
    // The query is cut from the raw target at the first question mark: "/a?b=1" leaves "b=1".
    const std::size_t mark = raw.target.find('?');
    return {.method = raw.method,
            .target = raw.target,
            .path = raw.path,
            .query = Query::parse(mark == std::string::npos ? "" : raw.target.substr(mark + 1)),
            .body = body,
            .form = Query::parse(body)};
}

void sendHalf(const ServerResponse& response, httplib::Response& raw) {
    // Announces the whole length, sends half and then gives up: of 10 bytes, 5 arrive. An empty
    // body is announced as one byte, so that it too falls short.
    raw.set_content_provider(std::max<std::size_t>(response.body.size(), 1), response.contentType,
                             [body = response.body](auto, auto, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size() / 2);
                                 return false;
                             });
}

} // namespace

struct LocalServer::State {
    void serve(const ServerRequest& request, httplib::Response& raw) {
        const std::optional<Fault> fault = recordAndDelay(request);
        const auto is = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
        // A wrong answer takes the handler's place, so the handler does not run. For a truncated
        // one it runs in full, and only the sending is cut.
        const ServerResponse response = is(Fault::Kind::wrong) ? fault->response : answer(request);
        raw.status = response.status;
        if (is(Fault::Kind::truncated)) {
            sendHalf(response, raw);
        } else {
            raw.set_content(response.body, response.contentType);
        }
    }

    /// Answers the fault that applies once any waiting is over.
    std::optional<Fault> recordAndDelay(const ServerRequest& request) {
        std::unique_lock lock(mutex);
        if (record.size() == kRecordLimit) {
            record.pop_front();
        }
        // Recorded before any waiting, so a request that hangs already shows in received().
        record.push_back(request);

        // Looked up again at each wake-up and copied, because the table may change while the lock
        // is released. A hanging request whose fault is replaced by a slow one goes on to wait out
        // that delay.
        std::optional<Fault> fault;
        changed.wait(lock, [&] {
            const Fault* current = byLongestPrefix(faults, request.path);
            fault = current != nullptr ? std::optional(*current) : std::nullopt;
            return stopping || !fault || fault->kind != Fault::Kind::hanging;
        });
        if (fault && fault->kind == Fault::Kind::slow) {
            // Only stopping cuts the delay short; clearing the faults does not.
            changed.wait_for(lock, fault->delay, [this] { return stopping; });
        }
        // During a stop each request gets a 500, and no handler runs.
        return stopping ? Fault::wrong(kServerError) : fault;
    }

    ServerResponse answer(const ServerRequest& request) {
        // Handlers run one at a time, and one that called route() or routePrefix() would lock
        // itself out. An exact path wins over any prefix.
        const std::lock_guard lock(routeMutex);
        const auto exact = routes.find(request.path);
        const Handler* handler =
            exact != routes.end() ? &exact->second : byLongestPrefix(prefixRoutes, request.path);
        return handler != nullptr ? (*handler)(request) : ServerResponse{.status = kNotFound};
    }

    /// Whether a request names this server, and not some other name that leads to the machine.
    bool isOwnHost(const httplib::Request& request) const {
        const std::string host = request.get_header_value("Host");
        const std::string suffix = ":" + std::to_string(port);
        return host == kHost + suffix || host == "localhost" + suffix;
    }

    GuardedServer server;
    std::thread listener;
    int port = 0;

    /// Held while a handler runs.
    std::mutex routeMutex;
    std::map<std::string, Handler> routes;
    std::map<std::string, Handler> prefixRoutes;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Fault> faults;
    std::deque<ServerRequest> record;
    bool stopping = false;
};

LocalServer::LocalServer() : state_(std::make_unique<State>()) {}

LocalServer::~LocalServer() {
    // Nothing was started, so there is nothing to stop.
    if (!state_->listener.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    // Wakes requests held by a fault, as finish() waits for their workers and a hanging one would
    // never end.
    state_->changed.notify_all();
    state_->server.stop();
    state_->listener.join();
    // This must follow the join: the accept loop hands connections to the lobby that finish()
    // destroys.
    state_->server.finish();
}

void LocalServer::route(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->routeMutex);
    // A path registered again takes the newer handler.
    state_->routes[path] = std::move(handler);
}

void LocalServer::routePrefix(const std::string& prefix, Handler handler) {
    const std::lock_guard lock(state_->routeMutex);
    state_->prefixRoutes[prefix] = std::move(handler);
}

void LocalServer::start(int preferredPort) {
    GuardedServer& server = state_->server;
    server.set_socket_options(reuseAddressOnly);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxBodyBytes);
    // A web page whose name leads here would otherwise read what the game is served.
    server.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            if (state_->isOwnHost(request)) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            response.status = kForbidden;
            return httplib::Server::HandlerResponse::Handled;
        });
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(requestFrom(request, ""), response);
    });
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
        std::string body;
        // A body that outgrows the limit ends the read, and the request is then neither recorded
        // nor served.
        if (read([&](const char* bytes, std::size_t size) {
                return body.append(bytes, size).size() <= kMaxBodyBytes;
            })) {
            state_->serve(requestFrom(request, body), response);
        }
    });

    const bool gotPreferred =
        preferredPort != kAnyPort && server.bind_to_port(kHost, preferredPort);
    // If the preferred port is taken, any free one will do. The number is stored before the
    // listener thread starts, so workers read it without a lock.
    state_->port = gotPreferred ? preferredPort : server.bind_to_any_port(kHost);
    if (state_->port <= 0) {
        throw std::runtime_error("the built-in server can't listen on " + std::string(kHost));
    }
    // Needs the socket that binding made, and must come before the thread, whose accept loop uses
    // the lobby.
    server.open();
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // The library ignores a stop that comes before its loop runs.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

int LocalServer::port() const {
    return state_->port;
}

std::string LocalServer::baseUrl() const {
    // Of use only after start(), since the port is 0 until then.
    return "http://" + std::string(kHost) + ':' + std::to_string(port());
}

void LocalServer::setFault(const std::string& prefix, Fault fault) {
    const std::lock_guard lock(state_->mutex);
    state_->faults[prefix] = std::move(fault);
    // Hanging requests look again, and go on if their fault has changed.
    state_->changed.notify_all();
}

void LocalServer::clearFaults() {
    const std::lock_guard lock(state_->mutex);
    state_->faults.clear();
    state_->changed.notify_all();
}

std::vector<ServerRequest> LocalServer::received(std::string_view prefix) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<ServerRequest> requests;
    // Gives copies, oldest first. Requests refused for their host were never recorded.
    std::ranges::copy_if(state_->record, std::back_inserter(requests),
                         [&](const ServerRequest& r) { return r.path.starts_with(prefix); });
    return requests;
}

void LocalServer::clearReceived() {
    const std::lock_guard lock(state_->mutex);
    state_->record.clear();
}

} // namespace pawkeep::standin
