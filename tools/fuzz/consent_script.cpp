// Reads a consent script as the consent interpreter does, and runs every command text in it
// (start, press and per-frame texts) against a small scene of elements that has no display.

#include "privacy/script_commands.h"
#include "privacy/script_reader.h"
#include "runtime/trace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace pawkeep {
namespace {

/// An element with the members that scripts use most, and a caption clip to step through.
class Element : public script::Scriptable {
public:
    // With null commands the element can't run command lists, and `set` refuses "onStart" like any
    // member that isn't listed.
    explicit Element(script::Commands* commands) : commands_(commands) {}

    // A listed member that was never set is refused just like an unknown one. The last line relies
    // on `noMember` not returning.
    ConsentValue get(std::string_view member) override {
        const auto found = members_.find(std::string(member));
        if (found == members_.end()) {
            script::noMember(member);
        }
        return found->second;
    }

    void set(std::string_view member, const ConsentValue& value) override {
        // An "onStart" text runs at once and isn't stored. It can reach back into the scene and
        // replace the popup that is still being built.
        if (member == "onStart" && commands_ != nullptr) {
            commands_->parseCmdList(textForm(value));
        } else if (kListed.contains(std::string(member))) {
            members_[std::string(member)] = value;
        } else {
            script::noMember(member);
        }
    }

    script::Scriptable* object(std::string_view member) override {
        if (member != "txt") {
            script::noMember(member);
        }
        // Made on first request. A caption is an element with a caption of its own, so making it
        // in the constructor would never end.
        if (!caption_) {
            caption_ = std::make_unique<Element>(nullptr);
        }
        return caption_.get();
    }

    bool isClip() const override { return true; }
    void goToFrame(const ConsentValue& frame, bool /*play*/) override { frame_ = frame; }

    const std::map<std::string, ConsentValue>& members() const { return members_; }

private:
    static inline const std::set<std::string> kListed = {
        "x", "y", "scaleX", "visible", "text", "textSize", "onPress", "onEf", "clicked", "userAge"};

    script::Commands* commands_;
    std::map<std::string, ConsentValue> members_;
    std::unique_ptr<Element> caption_;
    ConsentValue frame_;
};

class Scene : public script::Scene {
public:
    // Set after construction, because the commands are themselves built from this scene. It has to
    // come before the first popup is built, or the elements get null commands.
    void setCommands(script::Commands& commands) { commands_ = &commands; }
    void setPopups(std::vector<script::Group> popups) { popups_ = std::move(popups); }

    script::Scriptable* element(std::string_view name) override {
        if (name == "this") {
            return &container_;
        }
        const auto found = elements_.find(std::string(name));
        return found == elements_.end() ? nullptr : found->second.get();
    }

    void gotoPopup(const std::string& name) override {
        // The search comes before the clearing, so an unknown name throws and leaves the elements
        // shown now in place.
        const auto found = std::ranges::find(popups_, name, &script::Group::name);
        if (found == popups_.end()) {
            throw script::Failure("no popup " + name);
        }
        elements_.clear();
        // As in the interpreter, a popup that another replaces while it is built stops there.
        const int generation = ++generation_;
        const std::string body = found->body;
        for (const script::Group& group : script::readGroups(body)) {
            // This second owner keeps the element alive while its parameters are set. An "onStart"
            // among them may open another popup or the game, which clears the map, and the element
            // would otherwise be destroyed in the middle of its own `set`.
            auto made = std::make_shared<Element>(commands_);
            elements_[group.name] = made;
            for (const script::Parameter& parameter : script::readParameters(group.body)) {
                // Say popup A is built as generation 1 and its "onStart" opens B. The nested call
                // raises the count to 2 and fills the map with B's elements. Back in A, the next
                // parameter finds 1 against 2 and the building of A ends, so it doesn't go on
                // setting members of elements no longer shown.
                if (generation != generation_) {
                    return;
                }
                // Guarded one by one, so a parameter that fails is skipped and the rest of the
                // element is still set.
                try {
                    script::Commands::setPath(*made, parameter.name, parameter.value);
                } catch (const script::Failure&) {
                }
            }
        }
    }

    void gotoGame() override {
        elements_.clear();
        // Stops a popup that is still being built when its own text goes to the game.
        ++generation_;
    }
    void gotoPrivacy() override {}
    void setConsentButtonScale(double /*scale*/) override {}

    /// The press and per-frame texts of the elements shown now.
    std::vector<std::string> texts() const {
        // The texts are gathered into a list of their own, because running one of them can clear
        // the elements while the caller is still going through the rest.
        std::vector<std::string> found;
        for (const auto& [name, element] : elements_) {
            for (const char* member : {"onPress", "onEf"}) {
                if (const auto text = element->members().find(member);
                    text != element->members().end()) {
                    found.push_back(textForm(text->second));
                }
            }
        }
        return found;
    }

private:
    script::Commands* commands_ = nullptr;
    std::vector<script::Group> popups_;
    std::map<std::string, std::shared_ptr<Element>> elements_;
    Element container_{nullptr};
    int generation_ = 0;
};

// Swallows only `script::Failure`, the expected answer to a bad script. Any other exception gets
// through and ends the run, which the fuzzer reports.
void runGuarded(const std::function<void()>& run) {
    try {
        run();
    } catch (const script::Failure&) {
    }
}

} // namespace
} // namespace pawkeep

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pawkeep;
    // Trace lines would cost more than the work.
    static const TraceRedirect silence([](std::string_view) {});
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    ConsentValues values;
    Scene scene;
    script::Commands commands(values, scene);
    scene.setCommands(commands);

    const script::ScriptParts parts = script::splitScript(script);
    Element interpreter(&commands);
    // A failure in an "onStart" list ends this whole loop, while one in setting another member
    // skips just that member, thanks to the inner guard.
    runGuarded([&] {
        for (const script::Parameter& parameter : script::readParameters(parts.topLevel)) {
            if (parameter.name == "onStart") {
                commands.parseCmdList(parameter.value);
            } else {
                runGuarded([&] {
                    script::Commands::setPath(interpreter, parameter.name, parameter.value);
                });
            }
        }
    });
    std::optional<std::vector<script::Group>> popups = script::readPopups(parts.popupPart);
    if (!popups) {
        return 0;
    }
    // Until here the scene has no popups, so `gotoPopup` throws for every name a top-level command
    // asks for.
    scene.setPopups(*popups);
    for (const script::Group& popup : *popups) {
        runGuarded([&] { scene.gotoPopup(popup.name); });
        // `texts` is called once for each popup. If a text opens another popup, the list in hand
        // is still run to its end, now against the new elements.
        for (const std::string& text : scene.texts()) {
            runGuarded([&] { commands.parseCmdList(text); });
        }
    }
    return 0;
}
