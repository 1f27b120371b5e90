#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pawkeep {

/// Writes every byte but ASCII letters, digits and `-._~,` as %XX.
std::string percentEncode(std::string_view text);

/// Undoes percent-encoding, and reads "+" as a space. A "%" that starts no escape stays.
std::string percentDecode(std::string_view text);

/// The fields of a query or of a posted form, in the order in which they were added.
class Query {
public:
    using Field = std::pair<std::string, std::string>;

    /// Reads "a=1&b=2".
    static Query parse(std::string_view encoded);

    Query& add(std::string_view name, std::string_view value);
    Query& add(std::string_view name, long long value);

    /// The first field of that name, decoded.
    std::optional<std::string> get(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

    /// "a=1&b=2", with names and values percent-encoded.
    std::string encoded() const;
    /// The address with these fields after any that it has already.
    std::string appendedTo(std::string_view url) const;

private:
    std::vector<Field> fields_;
};

/// Whether this is a well-formed http or https address.
bool isWebAddress(std::string_view url);

/// Whether the address may be handed to the browser: a web address or a market one.
bool isOpenableLink(std::string_view url);

/// Whether this is a web address on this machine: localhost, 127.x.x.x or [::1].
bool isLoopback(std::string_view url);

/// Whether a server may be set to this address: it must be HTTPS, unless it is loopback.
bool isAcceptableServerAddress(std::string_view url);

} // namespace pawkeep
