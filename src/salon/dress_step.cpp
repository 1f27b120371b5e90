/*
 * Runs the dressing screen on one shared record, the choice table in `DataVo`, which maps a part
 * name to the frame it shows. A panel item dropped on the pet and a worn item pulled off both
 * settle the table first and then reach `dressed`, which copies it to the pet and has the main
 * clip keep it. In a paged salon the category buttons and the panel take turns: the buttons shrink
 * away for the panel and grow back when it closes.
 */
#include "salon/dress_step.h"

#include "runtime/motion/tweens.h"
#include "salon/pet_dress.h"
#include "salon/salon_main_clip.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"
#include "webgame/dis_visible_change_help.h"
#include "webgame/handler_action.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"
#include "webgame/param_event.h"

namespace pawkeep {
namespace {

constexpr double kRegrowSeconds = 15.0 / 20;
constexpr double kRegrownScale = 1.13;

void playPop() {
    MusicController::getInstance().play(MusicNameDefined::BTN_show, 1);
}

} // namespace

void DressStep::play(MovieClip& main) {
    auto& table = DataVo::getInstance().data;
    // Frame 1 is the bare one, so this clears choices left in the table before `freshDress` below
    // reads it.
    for (int category = 1; category <= 3; ++category) {
        table[partName(category)] = 1;
    }
    m_main = main;
    keeper_ = dynamic_cast<SalonMainClip*>(&main);
    m_pet = main.child("pet");
    showPet(*m_pet, salon_, DataVo::getInstance().petNo);

    MovieClip& show = main.child("btnShow");
    for (int category = 1; category <= 3; ++category) {
        buttons_[category - 1] = main.child("btn" + std::to_string(category));
        MovieClip& part = dressPart(*m_pet, salon_, category);
        part.gotoAndStop(1);
        part.setButtonMode(true);
        parts_[category - 1] = part;
    }
    panel_ = main.child<DressPanel>("petDressController");
    panel_->showDressIndex(1, 1);
    // The paged panel waits unseen for a category button; the other kind is left open from the
    // start.
    if (salon_.wardrobe.pagedPanel) {
        panel_->setVisible(false);
    }

    show.addEventListener(MouseEvent::CLICK, this, [] {
        API::eventListener().send(GameType::NEXT_GAME);
        MusicController::getInstance().play(MusicNameDefined::btn_click, 1);
    });
    if (MovieClip* more = salon_.wardrobe.moreGames ? main.find("btnMoreGame") : nullptr) {
        more->addEventListener(MouseEvent::CLICK, this,
                               [] { API::eventListener().send(GameType::MORE_GAME); });
    }
    for (int category = 1; category <= 3; ++category) {
        MovieClip& button = *buttons_[category - 1];
        button.setButtonMode(true);
        button.addEventListener(MouseEvent::CLICK, this,
                                [this, category] { openCategory(category); });
    }
    panel_->addEventListener(ParamEvent::PARAM_EVENT, this, &DressStep::choose);
    if (salon_.wardrobe.pagedPanel) {
        panel_->addEventListener(DressPanel::CLOSE, this, &DressStep::bringButtonsBack);
    }
    for (const Handle<MovieClip>& part : parts_) {
        part->addEventListener(MouseEvent::MOUSE_DOWN, this, &DressStep::dragOff);
    }
    freshDress(*m_pet, salon_);
    hoverButtons();
}

// The panel and the drag are tested first because neither is set before `play`. An unfinished drag
// ends without a drop, so the table stays as it is.
void DressStep::dispose() {
    disown();
    hovers_.clear();
    if (panel_) {
        panel_->dispose();
    }
    if (auto drag = std::exchange(dragOff_, nullptr)) {
        drag->dispose();
        releaseLater(std::move(drag));
    }
}

void DressStep::openCategory(int category) {
    if (!salon_.wardrobe.pagedPanel) {
        showPanel(category);
        return;
    }
    hovers_.clear();
    // Three buttons shrink but the panel must open once: `exchange` gives the action to the first
    // and leaves null for the others.
    std::shared_ptr<IHandlerAction> open =
        std::make_shared<HandlerAction>([this, category] { showPanel(category); });
    for (const Handle<MovieClip>& button : buttons_) {
        // The first button's shrink opens the panel.
        DisVisibleChangeHelp(*button, false, std::exchange(open, nullptr));
    }
    MusicController::getInstance().play(MusicNameDefined::btn_hide, 1);
}

void DressStep::showPanel(int category) {
    panel_->showDressIndex(category, 1);
    panel_->show();
    playPop();
}

void DressStep::bringButtonsBack() {
    MusicController::getInstance().play(MusicNameDefined::btn_hide, 1);
    for (const Handle<MovieClip>& button : buttons_) {
        button->setVisible(true);
        // Each button's tween ends with `hoverButtons`, which clears the list before filling it,
        // so repeated calls still leave one hover per button.
        tweenTo(this, *button, kRegrowSeconds,
                {.scale = kRegrownScale, .ease = ease::elasticOut, .onComplete = [this] {
                     hoverButtons();
                     playPop();
                 }});
    }
}

void DressStep::hoverButtons() {
    hovers_.clear();
    for (const Handle<MovieClip>& button : buttons_) {
        hovers_.push_back(std::make_unique<ElasticBtnHelps>());
        hovers_.back()->setData(*button);
    }
}

// The part comes in `dataType` and the frame in `data`: dropping "p2_14" sets `p2` to 14, and
// `dressed` then moves that part to frame 14.
void DressStep::choose(ParamEvent& choice) {
    if (!choice.dataType().starts_with('p')) {
        return;
    }
    DataVo::getInstance().data[choice.dataType()] = choice.data();
    dressed();
}

void DressStep::dragOff(MouseEvent& press) {
    auto* part = press.currentTarget<MovieClip>();
    if (part == nullptr || !m_main) {
        return;
    }
    if (auto drag = std::exchange(dragOff_, nullptr)) {
        drag->dispose();
        releaseLater(std::move(drag));
    }
    dragOff_ = std::make_shared<DressIngItemHelp>(salon_);
    dragOff_->addEventListener(DressDrag::CHANGE, this, [this] {
        // This runs inside the drag's own dispatch, so the drag goes to `releaseLater` in place of
        // being destroyed here.
        if (auto drag = std::exchange(dragOff_, nullptr)) {
            drag->removeEventListeners(this);
            releaseLater(std::move(drag));
        }
        // The table is settled by now: 1 after a drop off the pet, unchanged after a drop on it,
        // in which case `dressed` puts the item back.
        panel_->refreshPanel();
        dressed();
    });
    dragOff_->setData(*m_main, *m_pet, *part);
}

void DressStep::dressed() {
    freshDress(*m_pet, salon_);
    if (keeper_) {
        keeper_->savefunn();
    }
}

} // namespace pawkeep
