/*
 * Wraps libcurl's multi interface: one session drives the transfers, each of which owns an easy
 * handle. A transfer adds itself to the session when it is made; `advance` then lets libcurl hand
 * bytes to `receive` and records the results of those that ended, after which the reply can be
 * taken. libcurl keeps raw pointers to a transfer, so it must stay at its address.
 */
#include "desktop/curl_transfer.h"

#include "runtime/web/url.h"

#include <strings.h>

namespace pawkeep {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;
// Redirects that weren't followed count as failures too: a 302 is then reported as an error, with
// its body kept.
constexpr long kFirstFailureStatus = 300;

/// Browsers forgive a space in an address; libcurl doesn't.
std::string withoutSpaces(std::string_view url) {
    std::string encoded;
    for (const char c : url) {
        encoded += c == ' ' ? "%20" : std::string(1, c);
    }
    return encoded;
}

bool isSecure(const std::string& url) {
    constexpr std::string_view kSecureScheme = "https:";
    return strncasecmp(url.c_str(), kSecureScheme.data(), kSecureScheme.size()) == 0;
}

} // namespace

CurlSession::CurlSession() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlSession::advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // This is the `this` that the constructor stored with the handle. Setting the result is
        // what makes `ended` true.
        reinterpret_cast<CurlTransfer*>(transfer)->result_ = message->data.result;
    }
}

void CurlSession::wait(std::chrono::milliseconds longest) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

CurlTransfer::CurlTransfer(CurlSession& session, const HttpRequest& request, bool followRedirects)
    : session_(session), easy_(curl_easy_init()), replyLimit_(request.replyLimit) {
    curl_easy_setopt(easy_, CURLOPT_URL, withoutSpaces(request.url).c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     isSecure(request.url) ? "https" : "http,https");
    if (isLoopback(request.url)) {
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    }
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Pawkeep");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not hold the game up until a name lookup returns.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // There is no limit on the whole transfer, only on a stall: less than 1 byte a second for 60
    // seconds ends it.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (request.form) {
        // The size comes first, because libcurl copies the form in the next call and would
        // otherwise stop at the first zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(session_.multi_, easy_) != CURLM_OK) {
        // No message would arrive for a handle that wasn't added, so the transfer is marked as
        // ended here.
        result_ = CURLE_FAILED_INIT;
    }
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(session_.multi_, easy_);
    curl_easy_cleanup(easy_);
}

HttpReply CurlTransfer::takeReply() {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.status = static_cast<int>(status)};
    // `receive` returns an error only when the limit would be passed, which is why a write error
    // is reported as a reply that is too long.
    if (result_ == CURLE_WRITE_ERROR) {
        reply.error = "the reply is longer than " + std::to_string(replyLimit_) + " bytes";
    } else if (result_ != CURLE_OK) {
        reply.error = curl_easy_strerror(*result_);
    } else {
        reply.body = std::move(body_);
        if (status >= kFirstFailureStatus) {
            reply.error = "HTTP status " + std::to_string(status);
        }
    }
    return reply;
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // `body_` never exceeds the limit, so the subtraction can't wrap, whereas adding `count` to
    // the size could. With a limit of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
    if (count > self.replyLimit_ - self.body_.size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    self.body_.append(bytes, count);
    return count;
}

} // namespace pawkeep
