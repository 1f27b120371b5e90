#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace pawkeep {

/// Keyed values that outlive the run, kept in one JSON file. Get one from `Stores`.
/// A getter answers nothing when the key is absent or holds a value of another type.
class Store {
public:
    using FailureHandler = std::function<void(std::error_code)>;

    /// Reads the file. One that can't be read is set aside and reported; the store starts empty.
    Store(std::filesystem::path file, FailureHandler onWriteFailure);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// True also for a key that holds null.
    bool has(const std::string& key) const;

    /// Any whole number that fits, however it was stored.
    std::optional<int> getInt(const std::string& key) const;
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;
    std::optional<std::string> getText(const std::string& key) const;
    /// A JSON object, or null. The pointer holds until the key is next set or removed.
    const nlohmann::json* getRecord(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setNumber(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setText(const std::string& key, const std::string& value);
    void setRecord(const std::string& key, const nlohmann::json& value);
    /// Keeps the key, without a value.
    void setNull(const std::string& key);
    void remove(const std::string& key);

    /// Writes the file if anything changed. After a failure the values stay in memory and the next
    /// flush tries again.
    bool flush();

private:
    const nlohmann::json& valueOf(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);

    std::filesystem::path file_;
    FailureHandler onWriteFailure_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
};

} // namespace pawkeep
