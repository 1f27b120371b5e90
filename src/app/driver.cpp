/*
 * Turns one line of text into one action on a headless game and one line of answer.
 * `answerCommand` splits off the command's name and answers `tree` and `sounds` itself with JSON;
 * other names go to `act`, which looks them up in a table and reads their arguments on the way.
 * Bad names and arguments are thrown as exceptions and come back as an error line.
 */
#include "app/driver.h"

#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/sound/sound_mixer.h"
#include "runtime/symbols/source_line.h"
#include "runtime/text/text_field.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace pawkeep {
namespace {

using Json = nlohmann::ordered_json;

// Also stands for a word that is no number, so that one check refuses both. It fits in an int, as
// the cast for `frames` needs.
constexpr double kLargestNumber = 1e8;

double hundredths(double value) {
    return std::round(value * 100) / 100;
}

// Walks the tree depth first. An object that is no clip reports frame 1 with an empty symbol and
// label, and `children` is there even when empty, so nodes have the same keys but for `text`.
Json describe(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    const Rect box = object.stageBounds();
    Json json{
        {"name", object.name()},
        {"symbol", clip != nullptr ? clip->symbolName() : ""},
        {"frame", clip != nullptr ? clip->currentFrame() : 1},
        {"label", clip != nullptr ? clip->currentLabel() : ""},
        {"visible", object.visible()},
        {"alpha", hundredths(object.alpha())},
        {"bounds",
         {hundredths(box.x), hundredths(box.y), hundredths(box.width), hundredths(box.height)}}};
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        json["text"] = field->text();
    }
    json["children"] = Json::array();
    if (const Sprite* sprite = object.asSprite()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            json["children"].push_back(describe(*child));
        }
    }
    return json;
}

std::string oneLine(const Json& json) {
    // An indent of -1 keeps it all on one line, and invalid UTF-8 is replaced, where the default
    // handler would throw; `answerCommand` calls this outside its try block.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    Point point() const {
        const std::vector<double> values = numbers(2, "expected X Y");
        return {values[0], values[1]};
    }

    double amount() const {
        const double value = numbers(1, "expected a number")[0];
        if (value < 0) {
            throw std::invalid_argument("time can't run backwards");
        }
        return value;
    }

    template <class T>
    T oneOf(const std::map<std::string, T>& choices) const {
        if (!choices.contains(text_)) {
            throw std::invalid_argument("unknown argument '" + text_ + "'");
        }
        return choices.at(text_);
    }

private:
    std::vector<double> numbers(std::size_t count, const char* complaint) const {
        std::vector<double> values;
        std::istringstream words(text_);
        for (std::string word; words >> word;) {
            values.push_back(toNumber(word).value_or(kLargestNumber));
            if (std::abs(values.back()) >= kLargestNumber) {
                throw std::invalid_argument(complaint);
            }
        }
        // Too few and too many words are both refused: a point given as "10 20 30" has three
        // values, not two.
        if (values.size() != count) {
            throw std::invalid_argument(complaint);
        }
        return values;
    }

    std::string text_;
};

void act(HeadlessGame& game, const std::string& name, const Arguments& arguments) {
    // Arguments are read only when the chosen action runs, so an unknown command is reported
    // before its arguments are looked at. A fractional count for `frames` is cut, 2.7 to 2.
    const std::map<std::string, Callback> actions{
        {"frames", [&] { game.frames(static_cast<int>(arguments.amount())); }},
        {"wait", [&] { game.wait(arguments.amount()); }},
        {"move", [&] { game.move(arguments.point()); }},
        {"press", [&] { game.press(arguments.point()); }},
        {"release", [&] { game.release(arguments.point()); }},
        {"tap", [&] { game.tap(arguments.point()); }},
        {"key",
         [&] {
             game.runtime().keyPress(arguments.oneOf<Key>({{"back", Key::back},
                                                           {"menu", Key::menu},
                                                           {"search", Key::search},
                                                           {"other", Key::other}}));
         }},
        {"deactivate", [&] { game.runtime().deactivate(); }},
        {"activate", [&] { game.runtime().activate(); }},
        {"network",
         [&] {
             game.setNetwork(arguments.oneOf<bool>({{"up", true}, {"down", false}}));
         }},
        {"shot", [&] { game.shot(arguments.text()); }}};
    if (!actions.contains(name)) {
        throw std::invalid_argument("unknown command '" + name + "'");
    }
    actions.at(name)();
}

} // namespace

std::string describeStage() {
    return oneLine(describe(runtime().stage()));
}

std::string answerCommand(HeadlessGame& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    std::string rest;
    // The rest is kept whole, so a file name for `shot` may contain spaces.
    std::getline(words >> name >> std::ws, rest);
    // "10 20 \r" becomes "10 20". With an empty rest the search gives npos, which plus 1 wraps to
    // 0, so the erase stays in range.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    if (game.runtime().hasExited()) {
        return "error: the game has ended";
    }
    if (name == "tree") {
        return describeStage();
    }
    if (name == "sounds") {
        return oneLine(game.runtime().sounds().sounding());
    }
    try {
        act(game, name, Arguments(rest));
        return "ok";
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    }
}

} // namespace pawkeep
