/*
 * Builds the display object for a Placement. makePlaced() has makeObject() choose a text field, a
 * drawing or a timeline clip, then lays on the shared settings such as pose, tint, filters, fit
 * and pointer behaviour. Palettes pass inwards: the placement's own colours are merged with those
 * of the clip around it, and the result goes to the drawing or the inner clip.
 */
#include "runtime/symbols/placing.h"

#include "runtime/display/shape.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "runtime/symbols/symbol_library.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace pawkeep {
namespace {

Ref<DisplayObject> makeDrawing(const Placement& placement, const Palette& palette) {
    auto shape = make<Shape>(runtime().library().drawableOf(placement, palette));
    const Point origin =
        placement.originAtCenter ? shape->localBounds().center() : placement.origin;
    shape->setArtMatrix(Matrix::translation(-origin.x, -origin.y));
    // fitInto() sets an art matrix too, which on the shape itself would replace the one just set
    // for the origin, and makeButton() needs a MovieClip. Hence the clip around the shape.
    if (placement.name.empty() && !placement.button && !placement.fit) {
        return shape;
    }
    auto clip = make<MovieClip>();
    clip->addChild(shape);
    return clip;
}

Ref<DisplayObject> makeTimeline(const Placement& placement, Palette palette) {
    // Ends a symbol that holds itself.
    const CallScope scope;
    CallScope::checkDepth();
    SymbolLibrary& library = runtime().library();
    Ref<MovieClip> clip =
        runtime().classes().make({library.symbolOf(placement), std::move(palette)});
    if (placement.playsFromFirstFrame) {
        clip->gotoAndPlay(library.firstFrameOf(placement));
    } else if (!placement.firstFrame.empty()) {
        clip->gotoAndStop(library.firstFrameOf(placement));
    }
    return clip;
}

Ref<DisplayObject> makeObject(const Placement& placement, const Palette& outerPalette) {
    if (placement.kind == Placement::Kind::text) {
        return make<TextField>(*placement.text, placement.textBox);
    }
    Palette palette = placement.palette;
    // insert() leaves existing entries alone, so the placement's own colours win and the outer
    // palette only fills the gaps.
    palette.insert(outerPalette.begin(), outerPalette.end());
    return placement.kind == Placement::Kind::clip ? makeTimeline(placement, std::move(palette))
                                                   : makeDrawing(placement, palette);
}

// The smaller ratio keeps the proportions: 200 by 50 in a box of 100 by 50 is scaled by min(0.5,
// 1) = 0.5. Empty bounds are left alone, as the ratios divide by them.
void fitInto(DisplayObject& object, Point box) {
    const Rect bounds = object.localBounds();
    if (!bounds.empty()) {
        const double scale = std::min(box.x / bounds.width, box.y / bounds.height);
        object.setArtMatrix(Matrix::scaling(scale, scale) *
                            Matrix::translation(-bounds.center().x, -bounds.center().y));
    }
}

void makeButton(MovieClip& clip) {
    clip.setButtonMode(true);
    clip.setMouseChildren(false);
    // `label` is captured as a bare pointer, so the string must outlive the listener, as the
    // literals below do.
    const auto showOn = [&clip](const char* type, const char* label) {
        if (clip.hasLabel(label)) {
            clip.addEventListener(type, &clip, [&clip, label] { clip.gotoAndStop(label); });
        }
    };
    showOn(MouseEvent::MOUSE_OVER, "over");
    showOn(MouseEvent::MOUSE_OUT, "up");
    showOn(MouseEvent::MOUSE_DOWN, "down");
    showOn(MouseEvent::MOUSE_UP, "up");
}

} // namespace

Ref<DisplayObject> makePlaced(const Placement& placement, const Palette& outerPalette) {
    Ref<DisplayObject> object = makeObject(placement, outerPalette);
    object->setName(placement.name);
    object->drive(placement.pose);
    object->setPivot(placement.pivot);
    object->setTint(object->tint() * placement.tint);
    // `hidden` can hide the object but can't show one that is already invisible.
    object->setVisible(object->visible() && !placement.hidden);
    if (!placement.filters.empty()) {
        object->setFilters(placement.filters);
    }
    if (placement.fit) {
        fitInto(*object, *placement.fit);
    }
    Sprite* sprite = object->asSprite();
    if (placement.button && sprite != nullptr) {
        makeButton(*sprite->asClip());
    }
    if (!placement.takesPointer) {
        sprite != nullptr ? sprite->setTakesPointer(false) : object->setMouseEnabled(false);
    }
    return object;
}

} // namespace pawkeep
