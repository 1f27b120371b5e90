/*
 * Turns pointer and key calls into lines of text in the order they arrive, so that a test can
 * compare a whole gesture with one list. Activation is kept as a flag instead, which take() leaves
 * alone.
 */
#pragma once

#include "platform/input.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pawkeep::test {

/// Writes input down as lines such as "press 10 20".
class RecordingSink : public InputSink {
public:
    void pointerMove(double x, double y) override { note("move", x, y); }
    void pointerPress(double x, double y) override { note("press", x, y); }
    void pointerRelease(double x, double y) override { note("release", x, y); }
    void keyPress(Key key) override {
        lines.emplace_back(key == Key::back ? "back" : key == Key::menu ? "menu" : "another key");
    }
    void activate() override { active = true; }
    void deactivate() override { active = false; }
    void networkChanged() override {}

    // Leaves an empty list behind, so each call returns only what came since the one before.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    bool active = false;

private:
    void note(const std::string& what, double x, double y) {
        // Rounds to the nearest whole number, so 191.8 is written as 192.
        lines.push_back(what + ' ' + std::to_string(std::lround(x)) + ' ' +
                        std::to_string(std::lround(y)));
    }
};

} // namespace pawkeep::test
