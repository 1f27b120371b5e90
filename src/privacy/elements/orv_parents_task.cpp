/*
 * Draws a random sum with its answer buttons and turns presses into a state the rest of the
 * consent code can read. drawTask() writes the sum, keeps its result in result_ and captions the
 * buttons; answer() compares a pressed caption with result_. The state starts at -1 and becomes 1
 * for a right answer, 2 for a wrong one with a new sum, or 3 once the wrong answers reach
 * errorMax_.
 */
#include "privacy/elements/orv_parents_task.h"

#include "runtime/runtime.h"
#include "runtime/text/text_field.h"

namespace pawkeep {

OrvParentsTask::OrvParentsTask(CommandRunner& runner) : OrvEf(runner) {
    MovieClip& task = addArt("McParentsTask", "task");
    task.child<DisplayObject>("txt_wrong").setVisible(false);
    task.addEventListener(MouseEvent::MOUSE_DOWN, this, &OrvParentsTask::answer);
    drawTask();
}

int OrvParentsTask::randomBetween(int lowest, int highest) const {
    // The added 1 makes highest a possible outcome too.
    return lowest + runtime().random().below(highest - lowest + 1);
}

void OrvParentsTask::drawTask() {
    constexpr int kSmallest = 1;
    constexpr int kLargest = 9;
    constexpr int kLeastAnswer = 11;
    constexpr int kMostAnswer = 60;
    constexpr int kMostDifference = 38;
    constexpr int kLargestDecoy = 99;
    TextField& task = art()->child<TextField>("txt_task");
    TextField& unknown = art()->child<TextField>("txt_X");
    int leastDecoy = 0;
    if (version_ == 2) {
        const int right = randomBetween(kLeastAnswer, kMostAnswer);
        // The left number is never below the answer, so the difference runs from 0 to 38. An
        // answer of 25 with 40 on the left shows "40 - X = 15".
        const int left = randomBetween(right, right + kMostDifference);
        result_ = right;
        task.setText(std::to_string(left) + " - X = " + std::to_string(left - right));
        unknown.setText("X=?");
        task.setY(unknown.y() - 70);
        // Decoys then start where the answers start, so a caption below 11 can't be ruled out at a
        // glance.
        leastDecoy = kLeastAnswer;
    } else {
        const int a = randomBetween(kSmallest, kLargest);
        const int b = randomBetween(kSmallest, kLargest);
        result_ = a * b;
        task.setText(std::to_string(a) + " x " + std::to_string(b) + " = ");
        unknown.setText("");
        task.setY(unknown.y() - 35);
    }
    for (int n = kAnswers - 1; n >= 0; --n) {
        if (MovieClip* button = art()->find("b" + std::to_string(n))) {
            button->child<TextField>("txt").setText(
                std::to_string(randomBetween(leastDecoy, kLargestDecoy)));
        }
    }
    // This comes after the loop because it overwrites one of the decoys with the result.
    if (MovieClip* right = art()->find("b" + std::to_string(runtime().random().below(kAnswers)))) {
        right->child<TextField>("txt").setText(std::to_string(result_));
    }
}

void OrvParentsTask::answer(MouseEvent& event) {
    // Only an answer button counts: a clip with a caption, pressed anywhere on it.
    MovieClip* button = nullptr;
    // The press may land on the caption or another inner part, so the search climbs from there and
    // takes the direct child of the art that holds a "txt".
    for (auto* object = event.target<DisplayObject>(); object != nullptr && object != art();
         object = object->parent()) {
        if (auto* clip = dynamic_cast<MovieClip*>(object);
            clip != nullptr && clip->parent() == art() && clip->find<TextField>("txt")) {
            button = clip;
        }
    }
    if (button == nullptr) {
        return;
    }
    const std::string& label = button->child<TextField>("txt").text();
    if (!label.empty() && numberOfText(label) == result_) {
        state_ = 1;
        return;
    }
    ++errorK_;
    // With errorMax_ at 2, the first wrong answer gives state 2 and a new sum, the second gives
    // state 3 and leaves the sum as it is.
    if (errorK_ < errorMax_) {
        state_ = 2;
        art()->child<DisplayObject>("txt_wrong").setVisible(true);
        drawTask();
    } else {
        state_ = 3;
    }
}

void OrvParentsTask::setVersion(int version) {
    if (version == 1 || version == 2) {
        version_ = version;
    }
    // Any other version number keeps the current kind of sum but still draws a new one; state_ and
    // errorK_ stay as they were.
    drawTask();
}

ConsentValue OrvParentsTask::get(std::string_view member) {
    if (member == "state") {
        return state_;
    }
    if (member == "result") {
        return result_;
    }
    if (member == "errorK") {
        return errorK_;
    }
    if (member == "errorMax") {
        return errorMax_;
    }
    return OrvEf::get(member);
}

void OrvParentsTask::set(std::string_view member, const ConsentValue& value) {
    if (member == "version") {
        setVersion(wholeOrFail(value, member));
    } else if (member == "errorMax") {
        errorMax_ = wholeOrFail(value, member);
    } else if (member == "errorK") {
        errorK_ = wholeOrFail(value, member);
    } else {
        OrvEf::set(member, value);
    }
}

} // namespace pawkeep
