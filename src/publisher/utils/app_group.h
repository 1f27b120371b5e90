#pragma once

#include <optional>
#include <string>

namespace pawkeep {

/// The app-group store behind the installed-games list on Apple systems.
class AppGroup {
    struct Token {};

public:
    static constexpr const char* GROUP_IDENTIFIER = "group.corvanta";

    static void init();
    /// Throws "Call init method first" before `init`.
    static AppGroup& instance();
    static bool exists();

    bool isEnabled() const { return enabled_; }
    std::optional<std::string> getKeyValue(const std::string& key) const;
    bool setKeyValue(const std::string& key, const std::string& value);

    /// Only `init` can make one: anyone else gets "Instantiate with init() first".
    explicit AppGroup(std::optional<Token> token);

private:
    bool enabled_ = false;
};

} // namespace pawkeep
