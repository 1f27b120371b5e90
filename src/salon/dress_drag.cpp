/*
 * Carries a wardrobe item under the pointer and finds out on release whether it landed on the pet.
 * `begin` makes the copy and registers the frame and release listeners; `release` takes the drag
 * down with `end`, lets the subclass act in `dropped`, and then sends "change". Each subclass
 * starts the drag from its own `setData`, one with an item of the panel, the other with a part of
 * the pet.
 */
#include "salon/dress_drag.h"

#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "webgame/data_vo.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"
#include "webgame/param_event.h"

#include <charconv>

namespace pawkeep {
namespace {

void playPop() {
    MusicController::getInstance().play(MusicNameDefined::btn_click, 1);
}

} // namespace

void DressDrag::begin(MovieClip& container, MovieClip& pet, int frame, std::string part) {
    pet_ = pet;
    frame_ = frame;
    part_ = std::move(part);
    // The part loses its first letter here, so "p2" asks for the symbol `copyPrefix` plus "2".
    const Ref<MovieClip> copy = makeClip(salon_.wardrobe.copyPrefix + part_.substr(1));
    copy->gotoAndStop(frame);
    copy->setTakesPointer(false);
    copy->setPosition(container.mouse());
    container.addChild(copy);
    copy_ = copy;
    copy->startDrag(true);
    runtime().pointer().hide(this, copy.get());
    swing_.hangAt(copy->x());
    copy->addEventListener(Event::ENTER_FRAME, this, &DressDrag::swing);
    runtime().stage().addEventListener(MouseEvent::MOUSE_UP, this, &DressDrag::release);
}

void DressDrag::swing() {
    copy_->setRotation(swing_.follow(copy_->x()));
}

void DressDrag::release() {
    // The tested point is the copy's own origin, read before `end` takes the copy off its parent.
    const Point dropAt = copy_->localToGlobal({0, 0});
    const bool onPet = pet_ && pet_->hitTestPoint(dropAt, true);
    end();
    // The subclass acts before "change" goes out, because listeners then read the choice table
    // that the drop may have altered.
    dropped(onPet);
    dispatchEvent(CHANGE);
}

void DressDrag::end() {
    disown();
    runtime().pointer().show();
    if (MovieClip* copy = copy_.get()) {
        if (runtime().pointer().dragged() == copy) {
            DisplayObject::stopDrag();
        }
        copy->removeFromParent();
    }
    copy_ = nullptr;
}

void DressDrag::dispose() {
    if (copy_) {
        end();
    }
    disown();
}

void DressItemHelp::setData(MovieClip& container, MovieClip& pet, DisplayObject& item) {
    item_ = item;
    item.setVisible(false);
    const std::string& name = item.name();
    // "p2_14" has its one underscore at index 2, which gives frame 14 and part "p2". A second
    // underscore or a missing number starts no drag.
    const std::size_t cut = name.find('_');
    int frame = 0;
    if (cut == std::string::npos || name.find('_', cut + 1) != std::string::npos ||
        std::from_chars(name.data() + cut + 1, name.data() + name.size(), frame).ec !=
            std::errc{}) {
        return;
    }
    begin(container, pet, frame, name.substr(0, cut));
}

void DressItemHelp::dispose() {
    DressDrag::dispose();
    if (item_) {
        item_->setVisible(true);
    }
}

void DressItemHelp::dropped(bool onPet) {
    if (item_) {
        item_->setVisible(true);
    }
    if (onPet) {
        dispatchEvent(ParamEvent(ParamEvent::PARAM_EVENT, frame(), part()));
        playPop();
    }
}

void DressIngItemHelp::setData(MovieClip& container, MovieClip& pet, MovieClip& part) {
    part.gotoAndStop(1);
    const auto& table = DataVo::getInstance().data;
    const auto worn = table.find(part.name());
    begin(container, pet, worn == table.end() ? 1 : worn->second, part.name());
}

void DressIngItemHelp::dropped(bool onPet) {
    // A drop on the pet leaves the table alone, so the item returns when `DressStep` applies the
    // table again.
    if (!onPet) {
        DataVo::getInstance().data[part()] = 1;
        playPop();
    }
}

} // namespace pawkeep
