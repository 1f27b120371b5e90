#pragma once

#include "privacy/consent_values.h"
#include "privacy/scriptable.h"

namespace pawkeep::script {

/// What commands reach beyond the consent values: the shown popup's elements and the popups.
class Scene {
public:
    virtual ~Scene() = default;

    /// An element of the shown popup by its full name, or "this" for the popup container; null
    /// when there is none.
    virtual Scriptable* element(std::string_view name) = 0;
    /// Throws a `Failure` when the script has no popup of that name.
    virtual void gotoPopup(const std::string& name) = 0;
    /// Calls the forms-closed step and closes the popups.
    virtual void gotoGame() = 0;
    virtual void gotoPrivacy() = 0;
    virtual void setConsentButtonScale(double scale) = 0;
};

/// The command language of the consent scripts. Its quirks are kept, for servers' scripts rely on
/// them; a malformed command runs nothing, and runs nested too deeply fail.
class Commands {
public:
    /// Popups whose start texts show each other would otherwise recurse without end.
    static constexpr int kMostDepth = 40;

    Commands(ConsentValues& values, Scene& scene) : values_(values), scene_(scene) {}

    /// Runs a command text. Throws a `Failure`.
    void parseCmdList(std::string_view text);
    /// Runs one command: an assignment, a static command or a conditional.
    void parseCmd(std::string_view command);

    ConsentValue toValue(std::string_view token);
    bool checkCondition(std::string_view condition);

    /// Member paths, with steps separated by ".".
    static void setPath(Scriptable& object, std::string_view path, const ConsentValue& value);
    static ConsentValue readPath(Scriptable& object, std::string_view path);

private:
    void doResult(std::string_view command);
    void runStatic(std::string_view name, std::string_view right);
    void toGame();

    ConsentValues& values_;
    Scene& scene_;
    int depth_ = 0;
};

/// The token that ends just before `end`, past spaces, tabs and ";"; empty when there is none.
std::string_view tokenBefore(std::string_view text, std::size_t end);
/// The token that starts at `begin`, past spaces, tabs and ";".
std::string_view tokenAfter(std::string_view text, std::size_t begin);

} // namespace pawkeep::script
