/*
 * Answers the consent popups by tapping their elements, looked up by name in the interpreter's
 * current popup. Each answer first waits for the element that it needs, since one popup follows
 * another, and throws if it does not come in time. answerAsChild and answerAsAdult chain these
 * steps.
 */
#include "support/consent_answers.h"

#include "privacy/ctrl_eu.h"
#include "privacy/elements/orv_age_buttons.h"
#include "privacy/elements/orv_parents_task.h"
#include "privacy/elements/orv_scroll.h"
#include "runtime/text/text_field.h"

namespace pawkeep::test {
namespace {

constexpr double kPatience = 3000;

// Fetched anew on each call, so no reference is kept from one popup to the next.
CtrlEU& interpreter() {
    CtrlEU* ctrl = CtrlEU::INS();
    if (ctrl == nullptr) {
        throw std::runtime_error("there is no consent interpreter");
    }
    return *ctrl;
}

void awaitElement(TestGame& game, const std::string& name) {
    const auto shown = [&] {
        // The null check comes first because interpreter() throws, which would end the wait on its
        // first poll.
        return CtrlEU::INS() != nullptr && interpreter().curPopUp().find(name) != nullptr;
    };
    if (!game.waitUntil(shown, kPatience)) {
        throw std::runtime_error("the consent popup with " + name + " never came");
    }
}

void tapIn(TestGame& game, const std::string& path) {
    game.tap(interpreter().curPopUp().child<DisplayObject>(path));
}

} // namespace

bool consentPopupIsUp(TestGame& game) {
    return CtrlEU::INS() != nullptr && interpreter().showingPopup() &&
           game.stage().contains(interpreter());
}

void enterAge(TestGame& game, int age) {
    awaitElement(game, "agebtns9_age");
    // One tap for each digit, in reading order: 35 taps b3 and then b5. The age must not be
    // negative, as a minus sign has no digit key.
    for (const char digit : std::to_string(age)) {
        tapIn(game, std::string("agebtns9_age.keys.b") + digit);
    }
    tapIn(game, "btn_ok");
}

void solveParentalTask(TestGame& game) {
    awaitElement(game, "prtask_task");
    auto& task = interpreter().curPopUp().child<OrvParentsTask>("prtask_task");
    for (int n = 0; n < OrvParentsTask::kAnswers; ++n) {
        MovieClip& button = task.child("task.b" + std::to_string(n));
        // The answers are matched by their shown text, so the right one may sit on any button.
        if (button.child<TextField>("txt").text() == std::to_string(task.result())) {
            game.tap(button);
            game.frames(1);
            return;
        }
    }
    throw std::runtime_error("the parental task shows no right answer");
}

void answerAsChild(TestGame& game) {
    enterAge(game, 6);
    awaitElement(game, "btn_play");
    tapIn(game, "btn_play");
}

// The order follows the popups: age, parental task, then the choice about advertisements, where
// either button ends the questions.
void answerAsAdult(TestGame& game, bool personalised) {
    enterAge(game, 35);
    solveParentalTask(game);
    awaitElement(game, "btn_yes");
    tapIn(game, personalised ? "btn_yes" : "btn_no");
}

} // namespace pawkeep::test
