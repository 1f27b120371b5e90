/*
 * Shows the chosen language and opens a list of buttons above it while the pointer is over the
 * clip. Pointer events only set show_; fade reads it on each frame and does the opening and
 * closing. addLang just records a language, and buttonsMade_ marks how far the buttons have caught
 * up, whether they are made in idle time or all at once on opening. A click goes through choose to
 * the callback given at construction.
 */
#include "localization/mc_combo_box.h"

#include "runtime/runtime.h"
#include "runtime/time/idle_work.h"

#include <utility>

namespace pawkeep {
namespace {

constexpr double kCentredWidth = 150;
constexpr double kLowestRow = -26;
constexpr double kRowHeight = 23;
constexpr double kButtonTextSize = 12;
constexpr double kChosenTextSize = 20;
constexpr double kFadeStep = 0.5;

void showFlag(MovieClip& flag, const std::string& label) {
    if (!flag.hasLabel(label)) {
        traceLocalizationError("the flag clip is missing: " + label);
    }
    flag.gotoAndStop(flag.hasLabel(label) ? label : "gg");
}

} // namespace

McComboBox::McComboBox(TextTable& table, OnChoice onChoice, int columns, MenuAlignment alignment)
    : MovieClip("LocComboBoxMc"), table_(table), onChoice_(std::move(onChoice)), columns_(columns),
      alignment_(alignment), popUp_(addChild(make<Sprite>())) {
    setName("chooser");
    popUp_.setAlpha(0);
    popUp_.setVisible(false);
    addEventListener(MouseEvent::MOUSE_MOVE, this, [this] { show_ = true; });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { show_ = false; });
    addEventListener(Event::ENTER_FRAME, this, &McComboBox::fade);
}

// The buttons' flags and names are pictures and texts that the launch need not wait for, and the
// names need the fonts of seven scripts: they are made one by one while the game is idle, and
// those still missing when the list first opens are made then.
void McComboBox::addLang(const LocLanguage& language) {
    languages_.push_back(language);
    // One idle task serves all waiting languages. It clears the flag when it runs out, so that a
    // language added later starts a new one.
    if (!makingAhead_) {
        makingAhead_ = true;
        runtime().idle().add(*this, [this] {
            makingAhead_ = makeNextButton();
            return makingAhead_;
        });
    }
}

// Does nothing when all buttons exist, so the idle task and makeButtons can overlap without making
// a button twice.
bool McComboBox::makeNextButton() {
    if (buttonsMade_ < languages_.size()) {
        addButton(languages_[buttonsMade_++]);
    }
    return buttonsMade_ < languages_.size();
}

void McComboBox::makeButtons() {
    while (makeNextButton()) {
    }
}

void McComboBox::addButton(const LocLanguage& language) {
    const Ref<MovieClip> button = makeClip("LocBtnMc");
    button->setName(language.iconLabel);
    MovieClip& area = button->child("msk");
    area.addEventListener(MouseEvent::CLICK, this, [this, language] { choose(language); });
    area.addEventListener(MouseEvent::MOUSE_OVER, this, [&lit = *button] { lit.gotoAndStop(2); });
    area.addEventListener(MouseEvent::MOUSE_OUT, this, [&lit = *button] { lit.gotoAndStop(1); });
    showFlag(button->child("flag"), language.iconLabel);
    // Must come before addChildAt: place takes the number of buttons already in the list as this
    // one's index.
    place(*button);
    table_->writeInArea(button->child<TextField>("txt"), language.longName, 1, kButtonTextSize);
    popUp_.addChildAt(button, 0);
}

// Fills rows from left to right and stacks them upwards. With 3 columns, 4 buttons present and a
// width of 40, the next gets row 1, column 1: left is (150 - 120) / 2 = 15, so x = 55 and y = -26
// - 23 = -49. columns_ must not be 0.
void McComboBox::place(MovieClip& button) const {
    const int row = popUp_.numChildren() / columns_;
    const int column = popUp_.numChildren() % columns_;
    const double width = button.width();
    const double left =
        alignment_ == MenuAlignment::menuAlignmentLeft ? 0 : (kCentredWidth - columns_ * width) / 2;
    button.setPosition(left + column * width, kLowestRow - row * kRowHeight);
}

void McComboBox::redrawChosenLang(const LocLanguage& language) {
    // Without a matching label the flag keeps its present frame, unlike in showFlag, which falls
    // back to "gg".
    if (MovieClip& flag = child("flag"); flag.hasLabel(language.iconLabel)) {
        flag.gotoAndStop(language.iconLabel);
    }
    auto& name = child<TextField>("txt");
    name.setY(0);
    table_->writeInArea(name, withCase(language.longName, CaseMode::caseUp), 1, kChosenTextSize);
}

void McComboBox::choose(const LocLanguage& language) {
    onChoice_(language);
    popUp_.setAlpha(0);
    popUp_.setVisible(false);
    // Without this the next frame would open the list again.
    show_ = false;
}

// Opens over two frames, with alpha 0.5 and then 1. Closing takes two frames back to 0 and a third
// that hides the list. Off the stage or hidden, the chooser stays as it is.
void McComboBox::fade() {
    if (stage() == nullptr || !visible()) {
        return;
    }
    if (show_) {
        makeButtons();
        popUp_.setVisible(true);
        popUp_.setAlpha(std::min(popUp_.alpha() + kFadeStep, 1.0));
    } else if (popUp_.alpha() > 0) {
        popUp_.setAlpha(popUp_.alpha() - kFadeStep);
    } else {
        popUp_.setVisible(false);
    }
    gotoAndStop(popUp_.visible() ? 2 : 1);
}

} // namespace pawkeep
