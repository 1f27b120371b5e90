#pragma once

#include "salon/dress_drag.h"
#include "salon/dress_panel.h"
#include "webgame/elastic_btn_helps.h"
#include "webgame/game_step.h"
#include "webgame/param_event.h"

#include <array>
#include <memory>

namespace pawkeep {

class SalonMainClip;

/// The dress frame's kit: the three category buttons open the kit panel, an item dragged onto
/// the pet dresses it, and a worn item pulled off the pet comes off. Every change also keeps the
/// main clip's outfit, which the final show wears.
class DressStep : public Owner, public IGameStep {
public:
    explicit DressStep(const Salon& salon) : salon_(salon) {}

    void play(MovieClip& main) override;
    void dispose() override;

private:
    void openCategory(int category);
    void showPanel(int category);
    void bringButtonsBack();
    void hoverButtons();
    void choose(ParamEvent& choice);
    void dragOff(MouseEvent& press);
    void dressed();

    const Salon& salon_;
    Handle<MovieClip> m_main;
    /// Keeps the outfit for the final show; null on a frame of another clip.
    Handle<SalonMainClip> keeper_;
    Handle<MovieClip> m_pet;
    Handle<DressPanel> panel_;
    std::array<Handle<MovieClip>, 3> buttons_;
    std::array<Handle<MovieClip>, 3> parts_;
    std::vector<std::unique_ptr<ElasticBtnHelps>> hovers_;
    std::shared_ptr<DressIngItemHelp> dragOff_;
};

} // namespace pawkeep
