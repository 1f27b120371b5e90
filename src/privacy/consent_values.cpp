/*
 * Holds the consent table in memory and mirrors it to a store as JSON. Entries sit in a vector
 * that is searched from the front, and put replaces a value in place, so a name appears once and
 * keeps its position. get and set convert by the name's prefix, while setRaw and rawNumber go
 * round that. Until load has supplied a store, save does nothing and a remembered script lasts for
 * this run.
 */
#include "privacy/consent_values.h"

#include "runtime/storage/store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pawkeep {
namespace {

constexpr const char* kLevelKey = "level";
constexpr const char* kScriptKey = "defaultSettingsData";
constexpr const char* kFromMenu = "int_from_menu";

// "int_from_menu" gives "int"; a name without an underscore, or with one in front, gives an empty
// prefix, which matches no kind.
std::string_view prefixOf(std::string_view name) {
    const std::size_t mark = name.find('_');
    return mark == std::string_view::npos ? std::string_view() : name.substr(0, mark);
}

// "12.9" becomes 12, and a text that is no number becomes 0.
ConsentValue asInt(const ConsentValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return wholePartOf(numberOfText(*text));
    }
    return wholePartOf(numberOf(value));
}

ConsentValue asNum(const ConsentValue& value) {
    return numberOf(value);
}

ConsentValue asStr(const ConsentValue& value) {
    return textForm(value);
}

ConsentValue asBol(const ConsentValue& value) {
    return truthOf(value);
}

// The table is kept as name to [kind, value]; a real that is no number is kept without its value.
nlohmann::json toJson(const ConsentValue& value) {
    struct Row {
        nlohmann::json operator()(std::monostate) const { return {"null", nullptr}; }
        nlohmann::json operator()(int number) const { return {"int", number}; }
        // JSON has no form for infinity or not-a-number, so both are written as null and both read
        // back as not-a-number.
        nlohmann::json operator()(double number) const {
            return std::isfinite(number) ? nlohmann::json{"num", number}
                                         : nlohmann::json{"num", nullptr};
        }
        nlohmann::json operator()(const std::string& text) const { return {"str", text}; }
        nlohmann::json operator()(bool yes) const { return {"bol", yes}; }
    };
    return std::visit(Row{}, value);
}

std::optional<ConsentValue> fromJson(const nlohmann::json& row) {
    // A malformed row gives nothing, and load then skips that row and keeps the others.
    if (!row.is_array() || row.size() != 2 || !row[0].is_string()) {
        return std::nullopt;
    }
    const std::string kind = row[0].get<std::string>();
    const nlohmann::json& value = row[1];
    if (kind == "int" && value.is_number_integer()) {
        return value.get<int>();
    }
    if (kind == "num" && (value.is_number() || value.is_null())) {
        return value.is_null() ? std::numeric_limits<double>::quiet_NaN() : value.get<double>();
    }
    if (kind == "str" && value.is_string()) {
        return value.get<std::string>();
    }
    if (kind == "bol" && value.is_boolean()) {
        return value.get<bool>();
    }
    if (kind == "null") {
        return ConsentValue();
    }
    return std::nullopt;
}

} // namespace

// An empty optional means that the prefix is unknown, which set uses to ignore the name. It is not
// the same as an optional that holds an unset value.
std::optional<ConsentValue> convertedFor(std::string_view name, const ConsentValue& value) {
    const std::string_view prefix = prefixOf(name);
    if (prefix == "int") {
        return asInt(value);
    }
    if (prefix == "num") {
        return asNum(value);
    }
    if (prefix == "str") {
        return asStr(value);
    }
    if (prefix == "bol") {
        return asBol(value);
    }
    return std::nullopt;
}

ConsentValue ConsentValues::get(std::string_view name) const {
    const auto found =
        std::ranges::find(entries_, name, &std::pair<std::string, ConsentValue>::first);
    // Unset is answered before the conversion, which would turn it into 0, false or the text
    // "null". Callers such as CtrlEU::parse rely on telling "no answer yet" from 0.
    if (found == entries_.end() || isUnset(found->second)) {
        return {};
    }
    // Converted on reading as well, because an entry need not hold its prefix's type:
    // setRaw("int_callback", 0) stores a real, and get gives the whole number 0.
    return convertedFor(name, found->second).value_or(ConsentValue());
}

void ConsentValues::set(std::string_view name, const ConsentValue& value) {
    if (prefixOf(name).empty() || !convertedFor(name, value)) {
        return;
    }
    // The entry is kept as unset and not erased, so it holds its place and still appears in the
    // report.
    if (isUnset(value) || textForm(value) == "null") {
        put(name, {});
    } else {
        put(name, *convertedFor(name, value));
    }
}

void ConsentValues::setRaw(std::string_view name, double number) {
    put(name, number);
}

double ConsentValues::rawNumber(std::string_view name) const {
    const auto found =
        std::ranges::find(entries_, name, &std::pair<std::string, ConsentValue>::first);
    // Not-a-number differs from every number, so a missing entry fails a test for 1 just as a 0
    // does.
    return found == entries_.end() ? std::numeric_limits<double>::quiet_NaN()
                                   : numberOf(found->second);
}

// The pointer holds until the next insertion or load, either of which may move the entries.
ConsentValue* ConsentValues::find(std::string_view name) {
    const auto found =
        std::ranges::find(entries_, name, &std::pair<std::string, ConsentValue>::first);
    return found == entries_.end() ? nullptr : &found->second;
}

void ConsentValues::put(std::string_view name, ConsentValue value) {
    if (ConsentValue* entry = find(name)) {
        *entry = std::move(value);
    } else {
        entries_.emplace_back(std::string(name), std::move(value));
    }
}

void ConsentValues::load(Store& stored) {
    // Kept as a plain pointer, so the store must outlive the table or at least its last save.
    store_ = &stored;
    if (std::optional<std::string> script = stored.getText(kScriptKey);
        script && !script->empty()) {
        storedScript_ = std::move(script);
    }
    // Loading replaces the table: values set earlier are dropped, even when the store has no
    // record.
    entries_.clear();
    if (const nlohmann::json* level = stored.getRecord(kLevelKey)) {
        // The JSON object is sorted by name, so after a reload the entries stand in alphabetical
        // order and not in the order in which they were first set.
        for (const auto& [name, row] : level->items()) {
            if (std::optional<ConsentValue> value = fromJson(row)) {
                put(name, std::move(*value));
            }
        }
    }
}

void ConsentValues::save() {
    if (store_ == nullptr) {
        return;
    }
    // The record is built afresh each time, so a name that has left the table leaves the store
    // too.
    nlohmann::json level = nlohmann::json::object();
    for (const auto& [name, value] : entries_) {
        level[name] = toJson(value);
    }
    store_->setRecord(kLevelKey, level);
    store_->flush();
}

void ConsentValues::rememberScript(std::string script) {
    storedScript_ = std::move(script);
    if (store_ != nullptr) {
        store_->setText(kScriptKey, *storedScript_);
        store_->flush();
    }
}

std::vector<std::pair<std::string, std::string>> ConsentValues::reportFields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [name, value] : entries_) {
        if (name != kFromMenu) {
            // Unset entries are reported as well, with the text "null".
            fields.emplace_back(name, textForm(value));
        }
    }
    return fields;
}

} // namespace pawkeep
