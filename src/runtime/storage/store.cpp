/*
 * Keeps keyed values as one JSON object in memory, and writes them to the file only on `flush`.
 * The constructor loads the file, or moves a damaged one aside and begins with an empty object.
 * Typed getters look a key up through `valueOf` and check its type, while setters go through
 * `set`, which raises `changed_` only when a value differs. `flush` does nothing while that flag
 * is down.
 */
#include "runtime/storage/store.h"

#include "runtime/storage/atomic_file.h"
#include "runtime/storage/json_reader.h"
#include "runtime/trace.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pawkeep {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kIndent = 2;

void setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // A rename replaces a file that has the new name, so a free name is sought first: ".damaged",
    // then ".damaged-2", ".damaged-3" and so on. Earlier damaged files are thereby kept.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    fs::rename(file, aside, error);
    trace("The store " + file.string() + " is damaged and starts afresh; the old file " +
          (error ? "can't be set aside: " + error.message() : "is kept as " + aside.string()));
}

json load(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) {
        // A file that can't be read counts as empty text, which is no JSON, and so takes the same
        // way as a damaged one. So does valid JSON whose top level is not an object, since the
        // other methods need keys.
        std::optional<json> values = readJson(readFile(file).value_or(""));
        if (values && values->is_object()) {
            return std::move(*values);
        }
        setAside(file);
    }
    return json::object();
}

} // namespace

Store::Store(fs::path file, FailureHandler onWriteFailure)
    : file_(std::move(file)), onWriteFailure_(std::move(onWriteFailure)),
      values_(std::make_unique<json>(load(file_))) {}

// Defined here because the header only forward-declares the JSON type, which the `unique_ptr` must
// know in full to delete. Nothing is written here: changes that were not flushed are lost.
Store::~Store() = default;

bool Store::has(const std::string& key) const {
    return values_->contains(key);
}

std::optional<int> Store::getInt(const std::string& key) const {
    using Limits = std::numeric_limits<int>;
    const auto number = getNumber(key);
    // 3.0 gives 3, while 3.5 and 3e9 give nothing. The range must be checked before the cast,
    // which is undefined for a number that does not fit.
    if (number && *number == std::trunc(*number) && *number >= Limits::min() &&
        *number <= Limits::max()) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<double> Store::getNumber(const std::string& key) const {
    const json& value = valueOf(key);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<bool> Store::getBool(const std::string& key) const {
    const json& value = valueOf(key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> Store::getText(const std::string& key) const {
    const json& value = valueOf(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

const json* Store::getRecord(const std::string& key) const {
    // Must stay a reference, as its address is handed out; a copy would be gone on return.
    const json& value = valueOf(key);
    return value.is_object() ? &value : nullptr;
}

void Store::setInt(const std::string& key, int value) {
    set(key, value);
}

void Store::setNumber(const std::string& key, double value) {
    set(key, value);
}

void Store::setBool(const std::string& key, bool value) {
    set(key, value);
}

void Store::setText(const std::string& key, const std::string& value) {
    set(key, value);
}

void Store::setRecord(const std::string& key, const json& value) {
    set(key, value);
}

void Store::setNull(const std::string& key) {
    set(key, nullptr);
}

void Store::remove(const std::string& key) {
    // Or-ing keeps the flag up for earlier changes when this key was absent.
    changed_ |= values_->erase(key) > 0;
}

bool Store::flush() {
    if (!changed_) {
        return true;
    }
    // Texts come from servers too, and one that isn't UTF-8 must not cost the whole store.
    const std::string text = values_->dump(kIndent, ' ', false, json::error_handler_t::replace);
    if (const std::error_code error = writeFileAtomically(file_, text + '\n')) {
        onWriteFailure_(error);
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the flag up for the next try.
    changed_ = false;
    return true;
}

const json& Store::valueOf(const std::string& key) const {
    // One shared null stands for an absent key. It fails the getters' type checks, so they need no
    // case of their own for it.
    static const json absent;
    const auto found = values_->find(key);
    return found == values_->end() ? absent : *found;
}

void Store::set(const std::string& key, json value) {
    // An absent key reads as null here, so without `has` a first `setNull` would look like no
    // change and the key would not be kept. Numbers compare by value: 1.0 set over a stored 1
    // changes nothing.
    if (!has(key) || valueOf(key) != value) {
        (*values_)[key] = std::move(value);
        changed_ = true;
    }
}

} // namespace pawkeep
