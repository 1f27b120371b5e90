/*
 * Encodes and decodes URL text, builds and reads queries, and decides what an address may be used
 * for. Query holds its fields decoded and encodes them only on output, so callers pass plain text.
 * The address checks combine a test of the prefix, in hasScheme(), with the host that webHost()
 * gets from libcurl.
 */
#include "runtime/web/url.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <arpa/inet.h>
#include <curl/urlapi.h>
#include <strings.h>

namespace pawkeep {
namespace {

constexpr std::string_view kPlainPunctuation = "-._~,";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kHexBase = 16;
constexpr std::size_t kEscapeLength = 3;

// The ranges are spelled out so that the locale has no say. Bytes above 127 match none of them and
// are escaped.
bool staysPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kPlainPunctuation.find(c) != std::string_view::npos;
}

/// The byte of the %XX that the text starts with.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    // Parsing must use up both digits: "%4G" stops at the G and is no escape. Two hex digits
    // always fit into a byte.
    if (std::from_chars(text.data() + 1, end, byte, kHexBase).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

bool hasScheme(std::string_view url, std::string_view prefix) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == '\x7F'; };
    return url.size() > prefix.size() &&
           strncasecmp(url.data(), prefix.data(), prefix.size()) == 0 &&
           std::ranges::none_of(url, isControl);
}

/// The host of a web address as the network layer will read it, so that the two can't disagree.
std::optional<std::string> webHost(std::string_view url) {
    if (!hasScheme(url, "http://") && !hasScheme(url, "https://")) {
        return std::nullopt;
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_ALLOW_SPACE) !=
            CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // The host was allocated by libcurl and must be released with curl_free. The return value is a
    // copy, made before that happens.
    const std::unique_ptr<char, decltype(&curl_free)> owned(host, curl_free);
    return host;
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (staysPlain(c)) {
            encoded += c;
        } else {
            // A plain char may be negative, which would spoil the index. The byte 0xE9 splits into
            // 14 and 9 and gives "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte / kHexBase], kHexDigits[byte % kHexBase]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        // Each byte is decoded once: "%2541" becomes "%41" and not "A".
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}

Query Query::parse(std::string_view encoded) {
    Query query;
    while (!encoded.empty()) {
        const std::string_view field = encoded.substr(0, encoded.find('&'));
        // The separator goes with the field; the minimum covers the last field, which has none.
        encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
        if (!field.empty()) {
            const std::string_view name = field.substr(0, field.find('='));
            // Only the first "=" divides: "a=1=2" gives the value "1=2", and a bare "a" gives an
            // empty one.
            const std::string_view value = field.substr(std::min(name.size() + 1, field.size()));
            query.add(percentDecode(name), percentDecode(value));
        }
    }
    return query;
}

Query& Query::add(std::string_view name, std::string_view value) {
    fields_.emplace_back(name, value);
    return *this;
}

Query& Query::add(std::string_view name, long long value) {
    return add(name, std::to_string(value));
}

std::optional<std::string> Query::get(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::first);
    return found == fields_.end() ? std::nullopt : std::optional(found->second);
}

std::string Query::encoded() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
        text += (text.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

std::string Query::appendedTo(std::string_view url) const {
    // A query has to stand before the fragment: adding b=2 to "/p?a=1#top" gives "/p?a=1&b=2#top".
    // With no fields the address comes back unchanged.
    std::string address(url.substr(0, url.find('#')));
    const std::string_view fragment = url.substr(address.size());
    if (!fields_.empty() && !address.ends_with('?') && !address.ends_with('&')) {
        address += address.find('?') == std::string::npos ? '?' : '&';
    }
    return address.append(encoded()).append(fragment);
}

bool isWebAddress(std::string_view url) {
    return webHost(url).has_value();
}

bool isOpenableLink(std::string_view url) {
    return isWebAddress(url) || hasScheme(url, "market://");
}

bool isLoopback(std::string_view url) {
    const std::string host = webHost(url).value_or("");
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]";
}

bool isAcceptableServerAddress(std::string_view url) {
    return isLoopback(url) || (hasScheme(url, "https://") && isWebAddress(url));
}

} // namespace pawkeep
