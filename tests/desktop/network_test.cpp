/*
 * Tests the HTTP client against a real local server, and that server against awkward clients. The
 * fixture starts a server whose /echo route repeats the request line, so a reply shows what
 * arrived. Requests are started and then collected with takeFinished(), which waits for them up to
 * the client's patience. Faults set on the server make replies late, broken or absent. Where the
 * client library would hide or correct a detail, the tests write to raw sockets instead.
 */
#include "desktop/curl_network.h"
#include "standin/local_server.h"
#include "support/temporary_folder.h"

#include "support/eventually.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
using standin::Fault;
using standin::LocalServer;
using standin::ServerRequest;
using standin::ServerResponse;
using test::eventually;
using testing::HasSubstr;

// Far more than a local reply needs, so a busy machine doesn't make fetch() return too early.
constexpr auto kLongPatience = 30s;

// Meant for a client with no other request under way, as it takes the first result. If none came
// in time, at(0) throws and the test fails.
HttpReply fetch(CurlNetwork& network, const HttpRequest& request) {
    network.start(request);
    return network.takeFinished().at(0).reply;
}

class Web : public testing::Test {
protected:
    Web() {
        server->routePrefix("/echo", [](const ServerRequest& request) {
            return ServerResponse{.body = request.method + ' ' + request.target};
        });
        // Taking any free port keeps tests that run side by side out of each other's way.
        server->start(LocalServer::kAnyPort);
    }
    HttpRequest at(const std::string& target) { return {server->baseUrl() + target}; }
    HttpReply get(const std::string& target) { return fetch(network, at(target)); }
    /// Lets an impatient client run until the server has its request.
    void deliver(CurlNetwork& client, const std::string& path) {
        // The client's transfers are moved on by takeFinished(), so it is called on each try until
        // the server has seen the request. It must return nothing, so callers make the server hang
        // first.
        ASSERT_TRUE(eventually([&] {
            EXPECT_TRUE(client.takeFinished().empty());
            return !server->received(path).empty();
        }));
    }

    // Comes before the client, and so is destroyed after it. Being optional, it can be stopped or
    // replaced in the middle of a test.
    std::optional<LocalServer> server{std::in_place};
    CurlNetwork network{{.localOnly = true, .patience = kLongPatience}};
};

TEST_F(Web, GetAndPostArriveAsTheyWereSentPastAnyProxy) {
    // A client that obeyed this would send its requests to port 1 and fail. The exception names
    // another host, so it doesn't excuse the local server.
    const test::ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const test::ScopedVariable exceptions("no_proxy", "example.org");
    // The space is escaped, but the %26 already there isn't escaped again, and the stray "&" is
    // kept.
    EXPECT_EQ(get("/echo?&a=1%262&b=x y").body, "GET /echo?&a=1%262&b=x%20y");

    HttpRequest post = at("/echo/report");
    const std::string longText(20'000, 'x');
    post.form = Query().add("text", longText).add("sum", "1+1=2").encoded();
    EXPECT_EQ(fetch(network, post).body, "POST /echo/report");
    // An empty form is still a form, so the request stays a POST.
    post.form = "";
    EXPECT_EQ(fetch(network, post).body, "POST /echo/report");

    const auto received = server->received();
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].query.get("a"), "1&2");
    EXPECT_EQ(received[1].form.get("text"), longText);
    // "+" and "=" have meanings of their own in a form, so they come back intact only if they were
    // escaped.
    EXPECT_EQ(received[1].form.get("sum"), "1+1=2");
}

TEST_F(Web, TheClosestRouteAnswers) {
    server->routePrefix("/echo/a", [](auto&) { return ServerResponse{.body = "prefix"}; });
    server->route("/echo/ab", [](auto&) { return ServerResponse{.body = "exact"}; });
    server->route("/throws", [](auto&) -> ServerResponse { throw std::runtime_error("oops"); });
    // Both prefixes and the exact route match /echo/ab, and the exact one wins; the query plays no
    // part. /echo/abc has no exact route, so the longer prefix answers.
    EXPECT_EQ(get("/echo/ab?x").body, "exact");
    EXPECT_EQ(get("/echo/abc").body, "prefix");
    EXPECT_EQ(get("/elsewhere").status, 404);
    // An exception in a handler becomes a reply with status 500 and doesn't end the server.
    EXPECT_EQ(get("/throws").status, 500);
}

TEST_F(Web, BadAnswersFailTheRequest) {
    // The truncated reply has status 200 and still isn't ok(), so the status alone doesn't tell
    // success.
    for (const auto& [fault, status] : {std::pair{Fault::absent(), 404},
                                        {Fault::wrong(503, "busy"), 503},
                                        {Fault::truncated(), 200}}) {
        server->setFault("/echo/bad", fault);
        const HttpReply reply = get("/echo/bad");
        EXPECT_FALSE(reply.ok()) << status;
        EXPECT_EQ(reply.status, status);
        EXPECT_TRUE(get("/echo/good").ok());
    }
    // A fault on "/" also covers the paths below it. The body has five bytes: a limit of 5 lets it
    // through, and 4 refuses it.
    server->setFault("/", Fault::wrong(200, "12345"));
    HttpRequest request = at("/echo");
    request.replyLimit = 5;
    EXPECT_EQ(fetch(network, request).body, "12345");
    request.replyLimit = 4;
    EXPECT_THAT(fetch(network, request).error, HasSubstr("longer than 4 bytes"));
}

TEST_F(Web, ResultsComeInRequestOrderWithoutTheCancelled) {
    // Makes the first reply the last to arrive, so the order checked below can't come from the
    // times of arrival.
    server->setFault("/echo/1", Fault::slow(50ms));
    const auto first = network.start(at("/echo/1"));
    network.cancel(network.start(at("/echo/2")));
    // A refused address still gets an id and a failed result in its place in the order, while a
    // cancelled request leaves none.
    const auto refused = network.start({"file:///etc/passwd"});
    const auto last = network.start(at("/echo/4"));
    std::vector<Network::RequestId> order;
    for (const auto& finished : network.takeFinished()) {
        order.push_back(finished.id);
        EXPECT_EQ(finished.reply.ok(), finished.id != refused);
    }
    EXPECT_THAT(order, testing::ElementsAre(first, refused, last));
}

TEST_F(Web, ASlowRequestIsWaitedForOnceAndStillArrives) {
    CurlNetwork client({.localOnly = true, .patience = 200ms});
    server->setFault("/echo", Fault::hanging());
    client.start(at("/echo"));
    deliver(client, "/echo");
    // With a wait in each frame, these would outlast the request's own time limit and fail it.
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_TRUE(client.takeFinished().empty());
    }
    // Clearing the fault lets the hanging request be answered.
    server->clearFaults();
    std::vector<Network::Finished> finished;
    ASSERT_TRUE(eventually([&] { return !(finished = client.takeFinished()).empty(); }));
    EXPECT_EQ(finished[0].reply.body, "GET /echo");
}

TEST_F(Web, RequestsFailWhileTheNetworkIsDown) {
    CurlNetwork client({.offline = true, .localOnly = true, .patience = kLongPatience});
    EXPECT_FALSE(client.reachable());
    EXPECT_FALSE(fetch(client, at("/echo")).ok());

    client.setReachable(true);
    client.start(at("/echo"));
    // Going offline also fails a request that was already started, and the server must not have
    // seen it.
    client.setReachable(false);
    EXPECT_FALSE(client.takeFinished().at(0).reply.ok());
    EXPECT_TRUE(server->received().empty());

    client.setReachable(true);
    EXPECT_TRUE(fetch(client, at("/echo")).ok());
}

TEST_F(Web, WithTheBuiltInServerNothingLeavesTheMachine) {
    EXPECT_TRUE(network.reachable());
    // The name can't be resolved, as .invalid is reserved, so the text has to be checked: a failed
    // lookup would be an error too.
    EXPECT_THAT(fetch(network, {"https://pawkeep.invalid/"}).error, HasSubstr("no request leaves"));
}

TEST_F(Web, ASecondServerNeverSharesThePort) {
    LocalServer second;
    second.start(server->port());
    EXPECT_NE(second.port(), server->port());
    // The first server would answer /echo. The 404 shows that the request reached the second,
    // which has no routes.
    EXPECT_EQ(fetch(network, {second.baseUrl() + "/echo"}).status, 404);
}

TEST_F(Web, TheServerStopsInSpiteOfAHangingRequestAndItsPortIsFreeAtOnce) {
    CurlNetwork client({.localOnly = true});
    server->setFault("/", Fault::hanging());
    client.start(at("/echo"));
    // Stopping is only a test once the request hangs inside the server.
    deliver(client, "/echo");
    const int port = server->port();
    // emplace() destroys the old server before it makes the new one, so the old one has to stop
    // and give up its port first.
    server.emplace().start(port);
    EXPECT_EQ(server->port(), port);
}

/// A socket connected to the port on loopback, or -1.
int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// The whole answer to a GET that names that host, or none, sent by hand.
std::string answerFor(int port, const std::optional<std::string>& host) {
    const int socket = connectTo(port);
    std::string answer;
    if (socket >= 0) {
        // "Connection: close" makes the server end the connection after its answer, which is what
        // ends the reading loop below.
        const std::string request = "GET /echo HTTP/1.1\r\n" +
                                    (host ? "Host: " + *host + "\r\n" : "") +
                                    "Connection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a connection that the server has already closed into an error;
        // otherwise SIGPIPE would end the test program.
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::array<char, 4096> bytes{};
        for (ssize_t got = 0; (got = recv(socket, bytes.data(), bytes.size(), 0)) > 0;) {
            answer.append(bytes.data(), static_cast<std::size_t>(got));
        }
    }
    close(socket);
    return answer;
}

// Else a web page whose name leads to this machine could read what the game is served.
TEST_F(Web, OnlyRequestsThatNameTheServerItselfAreAnswered) {
    const std::string port = std::to_string(server->port());
    for (const std::string& host : {"127.0.0.1:" + port, "localhost:" + port}) {
        EXPECT_THAT(answerFor(server->port(), host), testing::StartsWith("HTTP/1.1 200")) << host;
    }
    // The port must match as well: a host without one means port 80, which isn't this server's.
    // Another loopback address, an empty name and a missing header are refused too.
    const std::vector<std::optional<std::string>> strangers{
        "evil.example", "evil.example:" + port, "127.0.0.1", "localhost",
        "127.0.0.1:1",  "127.0.0.2:" + port,    "",          std::nullopt};
    for (const std::optional<std::string>& host : strangers) {
        const std::string answer = answerFor(server->port(), host);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 403")) << host.value_or("(none)");
        EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n")) << "a body came";
    }
    // Only the two accepted requests are recorded; the refused ones are turned away before that.
    EXPECT_EQ(server->received().size(), 2U);
    EXPECT_TRUE(get("/echo").ok());
}

/// Clients that send the first bytes of their requests at once, and then one byte at a time for
/// as long as they live.
class SlowSenders {
public:
    SlowSenders(int port, std::vector<std::string> requests, std::size_t atOnce)
        : requests_(std::move(requests)), sent_(atOnce) {
        for (const std::string& request : requests_) {
            sockets_.push_back(connectTo(port));
            ::send(sockets_.back(), request.data(), std::min(atOnce, request.size()), MSG_NOSIGNAL);
        }
        // Started last, because the thread uses the sockets that the loop has just filled.
        sender_ = std::thread([this] { trickle(); });
    }
    ~SlowSenders() {
        // The thread has to end before the sockets are closed, or it could send on a closed
        // descriptor. The join takes about one pause at most.
        stop_.store(true);
        sender_.join();
        std::ranges::for_each(sockets_, close);
    }
    // The thread holds a pointer to this object, and the object owns the sockets, so a copy would
    // break both.
    SlowSenders(const SlowSenders&) = delete;
    SlowSenders& operator=(const SlowSenders&) = delete;

private:
    static constexpr auto kPause = 200ms;

    void trickle() {
        // One position serves all the requests, so each socket gets one byte a round, five a
        // second. A body of 1000 bytes would take 200 seconds.
        for (; !stop_.load(); ++sent_) {
            for (std::size_t index = 0; index < sockets_.size(); ++index) {
                // A request that has been sent whole gets nothing more, but its socket stays open.
                if (sent_ < requests_[index].size()) {
                    ::send(sockets_[index], &requests_[index][sent_], 1, MSG_NOSIGNAL);
                }
            }
            std::this_thread::sleep_for(kPause);
        }
    }

    std::vector<std::string> requests_;
    std::size_t sent_;
    std::vector<int> sockets_;
    std::atomic<bool> stop_ = false;
    std::thread sender_;
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) {
        all += text;
    }
    return all;
}

// Ends with the empty line that closes the head, so whatever is appended is body. The Host field
// names the server, which would refuse the request otherwise.
std::string postHead(int port, const std::string& field) {
    return "POST /echo HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + field +
           "\r\n\r\n";
}

// Each of them would otherwise hold one of the server's few workers for as long as it trickles.
TEST_F(Web, SlowSendersHoldUpNoneOfTheGamesRequests) {
    const std::string head = postHead(server->port(), "Content-Length: 1000");
    const std::vector<std::string> requests(8, head + std::string(1000, 'x'));
    // With nothing sent at once, even the head trickles in. The next group sends its whole head
    // first and trickles the body.
    const SlowSenders slowHeads(server->port(), requests, 0);
    const SlowSenders slowBodies(server->port(), requests, head.size());
    // Bodies whose end the server can't foresee from a plain length: in chunks, a length past what
    // it reads of a request (its start sent at once), a length after a tab.
    const std::string chunked = postHead(server->port(), "Transfer-Encoding: chunked");
    // Each chunk carries a single byte. The hundred chunks and the end mark come to 605 bytes,
    // about two minutes of trickling.
    const SlowSenders slowChunks(
        server->port(), std::vector(8, chunked + repeated("1\r\nx\r\n", 100) + "0\r\n\r\n"),
        chunked.size());
    const std::string huge = postHead(server->port(), "Content-Length: 1000000000");
    constexpr std::size_t kHugeStart = 70000;
    const SlowSenders slowHuge(server->port(),
                               std::vector(8, huge + std::string(kHugeStart + 100, 'x')),
                               huge.size() + kHugeStart);
    const std::string tabbed = postHead(server->port(), "Content-Length:\t1000");
    const SlowSenders slowTabbed(server->port(), std::vector(8, tabbed + std::string(1000, 'x')),
                                 tabbed.size());
    // Gives the forty connections time to reach the server before the game's own request competes
    // with them.
    std::this_thread::sleep_for(500ms);

    // Past the time in which a connection must have sent its request, and so through its closing.
    for (int round = 0; round < 3; ++round) {
        // The patience is the limit for an answer: if the workers were held, takeFinished() would
        // come back empty after 3 seconds.
        CurlNetwork impatient({.localOnly = true, .patience = 3s});
        impatient.start(at("/echo"));
        const std::vector<Network::Finished> finished = impatient.takeFinished();
        ASSERT_EQ(finished.size(), 1U) << "no answer in round " << round;
        EXPECT_EQ(finished[0].reply.body, "GET /echo");
        std::this_thread::sleep_for(1s);
    }
}

TEST_F(Web, TheServerStopsAtOnceWhileASlowSenderTrickles) {
    // Wherever a trickled body waits, the stop does not wait for it.
    const std::string head = postHead(server->port(), "Transfer-Encoding: chunked");
    const SlowSenders slowBody(server->port(), {head + repeated("1\r\nx\r\n", 100) + "0\r\n\r\n"},
                               head.size());
    std::this_thread::sleep_for(500ms);

    const auto before = std::chrono::steady_clock::now();
    // The sender is still alive and trickling here, as it is destroyed only at the end of the
    // test.
    server.reset();
    // A worker gives up reading by itself only after seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
}

TEST_F(Web, TheRecordKeepsOnlyTheLatestRequests) {
    // Sends one request more than the record holds, numbered from 0, so that /echo/0 drops out and
    // /echo/1 becomes the oldest.
    for (std::size_t number = 0; number <= LocalServer::kRecordLimit; ++number) {
        get("/echo/" + std::to_string(number));
    }
    ASSERT_EQ(server->received().size(), LocalServer::kRecordLimit);
    EXPECT_EQ(server->received().front().path, "/echo/1");
}

/// Runs a server that can do what the local one can't, for as long as this object lives.
class Listening {
public:
    // The port is bound before the thread starts, so address() is known at once. The wait makes
    // sure that requests, and the stop in the destructor, meet a server that is running.
    explicit Listening(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        eventually([&] { return server.is_running(); });
    }
    // Stopping makes the thread's listening call return. The thread itself is joined when the
    // members are destroyed after this.
    ~Listening() { server_.stop(); }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

TEST_F(Web, RedirectsAreFollowedOnlyToTheWebAndNotWithTheBuiltInServer) {
    httplib::Server redirecting;
    // One request for each connection, so no idle connection is kept open when the server stops.
    redirecting.set_keep_alive_max_count(1);
    redirecting.Get("/web", [&](auto&, auto& reply) { reply.set_redirect(at("/echo").url); });
    redirecting.Get("/file", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
    const Listening listening(redirecting);
    const std::string base = "http://" + listening.address();

    CurlNetwork client({.patience = kLongPatience});
    EXPECT_EQ(fetch(client, {base + "/web"}).body, "GET /echo");
    EXPECT_FALSE(fetch(client, {base + "/file"}).ok());
    // The fixture's client is limited to the built-in server and doesn't follow the redirect,
    // although its target is that very server.
    EXPECT_FALSE(fetch(network, {base + "/web"}).ok());
}

TEST_F(Web, AnUntrustedCertificateIsRefused) {
    const test::TemporaryFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    const std::string selfSign = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                 "subjectAltName=IP:127.0.0.1 2>/dev/null -keyout '" +
                                 key + "' -out '" + certificate + "'";
    ASSERT_EQ(std::system(selfSign.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    secure.Get("/", [](auto&, auto& reply) { reply.set_content("reached", "text/plain"); });
    const Listening listening(secure);

    const HttpReply reply = fetch(network, {"https://" + listening.address() + "/"});
    // Status 0 means that no HTTP reply was taken at all: the connection failed before the page
    // could be served.
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
}

} // namespace
} // namespace pawkeep
