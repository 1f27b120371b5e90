#pragma once

#include "privacy/consent_value.h"
#include "runtime/owner.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pawkeep {

class Store;

/// The consent table: named values whose name prefix (`int`, `num`, `str`, `bol`) gives their type.
/// It is kept in the store "orvEU" with the script to replay, flushed at each save, and written
/// back when the application loses the focus or ends.
class ConsentValues : public Owner {
public:
    static constexpr const char* kStoreName = "orvEU";

    /// The value converted by the prefix; unset when the name is absent, unset or of no known
    /// prefix.
    ConsentValue get(std::string_view name) const;
    /// Stores the value converted by the prefix; unset, or a text form "null", stores the name as
    /// unset. A name of no known prefix is ignored.
    void set(std::string_view name, const ConsentValue& value);
    /// Stores a number as it is, bypassing the conversion.
    void setRaw(std::string_view name, double number);
    /// The entry as it stands, compared as a number: the report's check reads it so.
    double rawNumber(std::string_view name) const;

    const std::vector<std::pair<std::string, ConsentValue>>& entries() const { return entries_; }

    /// Reads the table and the script to replay from the store; from then on the store follows
    /// the table.
    void load(Store& store);
    /// Writes the table and flushes.
    void save();
    /// Remembers the script to replay at the next start, and writes it to the store.
    void rememberScript(std::string script);
    const std::optional<std::string>& storedScript() const { return storedScript_; }

    /// "name=value&..." of every entry but `int_from_menu`, without encoding; empty for an empty
    /// table.
    std::vector<std::pair<std::string, std::string>> reportFields() const;

private:
    ConsentValue* find(std::string_view name);
    void put(std::string_view name, ConsentValue value);

    std::vector<std::pair<std::string, ConsentValue>> entries_;
    std::optional<std::string> storedScript_;
    Store* store_ = nullptr;
};

/// The value as a name of that prefix holds it; unset for an unknown prefix.
std::optional<ConsentValue> convertedFor(std::string_view name, const ConsentValue& value);

} // namespace pawkeep
