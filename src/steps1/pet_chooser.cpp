/*
 * Shows the pet tiles and stores the tapped one through GameMain1, where later scenes read it. The
 * first frame wires the tiles and starts a short timer that shows the parent's "nextBtn", so no
 * tap is needed to go on. The tiles' listeners and that timer belong to tiles_, which distory lets
 * go.
 */
#include "steps1/pet_chooser.h"

#include "runtime/time/timer.h"
#include "steps1/game_main1.h"
#include "steps1/tool.h"

namespace pawkeep {
namespace {

constexpr double kNextButtonMs = 10;

std::string tileName(int pet) {
    return "p" + std::to_string(pet);
}

} // namespace

PetChooser::PetChooser(const ClipArt& art) : MovieClip(art) {
    addFrameScript(1, [this] { onLV33(); });
}

void PetChooser::onLV33() {
    stop();
    std::vector<std::string> names;
    for (int pet = 1; pet <= GameMain1::kPets; ++pet) {
        MovieClip& tile = child(tileName(pet));
        joinChildren(tile);
        tile.setButtonMode(true);
        hoverSound(tile, tiles_);
        tile.addEventListener(MouseEvent::MOUSE_DOWN, &tiles_,
                              [this](Event& press) { onXuan(press); });
        names.push_back(tileName(pet));
    }
    Tool::setEff(*this, names);
    setTimeout(&tiles_, kNextButtonMs, [this] { onXuaninit(); });
}

void PetChooser::onXuaninit() {
    if (DisplayObject* next =
            parent() != nullptr ? parent()->find<DisplayObject>("nextBtn") : nullptr) {
        next->setVisible(true);
    }
}

void PetChooser::onXuan(Event& press) {
    auto* tile = press.currentTarget<MovieClip>();
    // The pet is read from the last character of the tile's name, so "p3" gives 3; this holds only
    // while pet numbers have one digit.
    GameMain1::setPlayerIndex(tile->name().back() - '0');
    onXuaninit();
    // Only a change of tile resets the old mark; tapping the chosen tile again leaves it as it is.
    if (chosen_ && chosen_.get() != tile) {
        MovieClip& selection = chosen_->child("mc");
        selection.gotoAndStop(1);
    }
    chosen_ = *tile;
    MovieClip& selection = tile->child("mc");
    // Past frame 1 the mark is already playing or shown, so a repeated tap does not restart it.
    if (selection.currentFrame() == 1) {
        selection.gotoAndPlay(2);
    }
}

void PetChooser::distory() {
    tiles_.disown();
    Tool::removeEff();
}

} // namespace pawkeep
