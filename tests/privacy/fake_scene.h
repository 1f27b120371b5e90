#pragma once

#include "privacy/script_commands.h"
#include "runtime/trace.h"

#include <map>
#include <memory>
#include <vector>

namespace pawkeep::test {

/// An element of the scripts' scene with the few members that the examples use.
class FakeElement : public script::Scriptable {
public:
    ConsentValue get(std::string_view member) override {
        if (member == "clicked") {
            return clicked;
        }
        if (member == "onPress") {
            return onPress;
        }
        script::noMember(member);
    }
    void set(std::string_view member, const ConsentValue& value) override {
        if (member != "onPress") {
            script::noMember(member);
        }
        onPress = textForm(value);
    }
    script::Scriptable* object(std::string_view member) override { script::noMember(member); }

    bool clicked = false;
    std::string onPress;
};

/// The scene of a shown popup with the elements btn_ok and btn_next, which records what the
/// commands asked of it.
class FakeScene : public script::Scene {
public:
    script::Scriptable* element(std::string_view name) override {
        const auto found = elements.find(std::string(name));
        return found == elements.end() ? nullptr : found->second.get();
    }
    void gotoPopup(const std::string& name) override {
        if (name == "popup_missing") {
            throw script::Failure("no popup " + name);
        }
        gotos.push_back(name);
    }
    void gotoGame() override { gotos.emplace_back("game"); }
    void gotoPrivacy() override { gotos.emplace_back("privacy"); }
    void setConsentButtonScale(double scale) override { consentButtonScale = scale; }

    std::map<std::string, std::shared_ptr<FakeElement>> elements{
        {"btn_ok", std::make_shared<FakeElement>()}, {"btn_next", std::make_shared<FakeElement>()}};
    std::vector<std::string> gotos;
    double consentButtonScale = -1;
};

/// The values, the scene and the commands together, with the trace lines caught.
struct ScriptBench {
    ScriptBench() : commands(values, scene) {}

    /// Runs a command text; false when the run failed.
    bool run(std::string_view text) {
        try {
            commands.parseCmdList(text);
            return true;
        } catch (const script::Failure&) {
            return false;
        }
    }
    std::string value(std::string_view name) const { return textForm(values.get(name)); }

    std::vector<std::string> traces;
    TraceRedirect redirect{[this](std::string_view line) { traces.emplace_back(line); }};
    ConsentValues values;
    FakeScene scene;
    script::Commands commands;
};

} // namespace pawkeep::test
