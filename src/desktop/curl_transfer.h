#pragma once

#include "platform/network.h"

#include <curl/curl.h>

#include <chrono>

namespace pawkeep {

/// Moves any number of transfers along without blocking. It must outlive them.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    /// Does whatever can be done now, and marks the transfers that have ended.
    void advance();
    /// Sleeps until there is something to do, or for that long.
    void wait(std::chrono::milliseconds longest);

private:
    friend class CurlTransfer;
    CURLM* multi_;
};

/// One request under way. Destroying it abandons the request.
class CurlTransfer {
public:
    CurlTransfer(CurlSession& session, const HttpRequest& request, bool followRedirects);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool ended() const { return result_.has_value(); }
    /// Call it once, after the end.
    HttpReply takeReply();

private:
    friend class CurlSession;
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    CurlSession& session_;
    CURL* easy_;
    std::size_t replyLimit_;
    std::string body_;
    std::optional<CURLcode> result_;
};

} // namespace pawkeep
