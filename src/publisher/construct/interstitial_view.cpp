/*
 * Lays out an interstitial panel from a template and runs its life on the stage. redraw takes the
 * first game and places the creative, frame, close button and extras; requestShow waits out a
 * delay, then display captures the stage, hides its children and adds the capture, the shade and
 * the panel. From then on animate, run on each frame, fades the shade in, brings the panel to its
 * place and later plays the closing. A tap or a finished closing ends in takeAway, which gives the
 * stage back. Whether the panel has a parent is the shared test of being up.
 */
#include "publisher/construct/interstitial_view.h"

#include "publisher/localization/loc_velmora.h"
#include "publisher/utils/pic_loader.h"
#include "publisher/velmora.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

using nlohmann::json;

constexpr double kWidth = InterstitialAds::DEFAULT_MC_WIDTH;
constexpr double kHeight = InterstitialAds::DEFAULT_MC_HEIGHT;
constexpr double kPercent = 100;
constexpr double kInset = 2;
constexpr double kOffStage = 5000;
constexpr double kClosedY = -800;
constexpr double kCloseEnough = 30;
constexpr double kSettled = 3;
constexpr double kRiseShare = 1.5;
constexpr double kLeaveShare = 4;
constexpr double kFadeStep = 0.02;
constexpr double kFadeShare = 10;
constexpr double kFadeCloseEnough = 0.1;
/// Screens wider than this take the wide built-in pictures.
constexpr int kWideShape = 123;

// A value of the wrong type is treated like a missing one, so a malformed entry falls back and
// does not throw. The text and truth readers below work the same way.
double numberIn(const json& entry, const char* key, double fallback) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<double>() : fallback;
}

std::string textIn(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

bool truthIn(const json& entry, const char* key, bool fallback) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

unsigned colourIn(const json& entry, const char* key, unsigned fallback) {
    // Clamped while still a double, because converting a negative or too large double to unsigned
    // is undefined.
    return static_cast<unsigned>(std::clamp(numberIn(entry, key, fallback), 0.0, double{0xFFFFFF}));
}

/// The properties that an extra element may set on itself.
void copyProperties(const json& entry, DisplayObject& element) {
    // For an extra element x and y are only offsets at this point; addExtras adds the frame's
    // position to them afterwards.
    element.setX(numberIn(entry, "x", 0));
    element.setY(numberIn(entry, "y", 0));
    element.setAlpha(numberIn(entry, "alpha", 1));
    element.setRotation(numberIn(entry, "rotation", 0));
    element.setScaleX(numberIn(entry, "scaleX", 1));
    element.setScaleY(numberIn(entry, "scaleY", 1));
    element.setVisible(truthIn(entry, "visible", true));
}

std::vector<Filter> filtersOf(const json& entry) {
    std::vector<Filter> filters;
    const auto list = entry.find("filtersArr");
    if (list == entry.end() || !list->is_array()) {
        return filters;
    }
    constexpr double kRed = 0xFF0000;
    for (const json& each : *list) {
        const std::string type = textIn(each, "type");
        // Unknown filter types are skipped, and the rest of the list still applies.
        if (type != "glow" && type != "shadow") {
            continue;
        }
        const bool glow = type == "glow";
        // The fallbacks depend on the type: a bare glow is red with blur 6 and strength 2, a bare
        // shadow black with blur 4 and strength 1.
        Filter filter{.color = Color::rgb(colourIn(each, "color", glow ? kRed : 0),
                                          numberIn(each, "alpha", 1)),
                      .blurX = numberIn(each, "blurX", glow ? 6 : 4),
                      .blurY = numberIn(each, "blurY", glow ? 6 : 4),
                      .strength = numberIn(each, "strength", glow ? 2 : 1),
                      .quality = static_cast<int>(numberIn(each, "quality", 1)),
                      .offset = {},
                      .inner = truthIn(each, "inner", false),
                      .knockout = glow && truthIn(each, "knockout", false)};
        if (!glow) {
            constexpr double kDegrees = 180;
            const double distance = numberIn(each, "distance", 4);
            const double angle = numberIn(each, "angle", 45) * M_PI / kDegrees;
            // Turns distance and angle in degrees into an x and y offset; the fallbacks 4 and 45
            // give about 2.83 each way.
            filter.offset = {distance * std::cos(angle), distance * std::sin(angle)};
        }
        filters.push_back(filter);
    }
    return filters;
}

} // namespace

InterstitialView::InterstitialView(InterstitialAds& model, PicLoader& pictures,
                                   InterstitialAds::OnClick onClick)
    : model_(model), pictures_(pictures), onClick_(std::move(onClick)), panel_(make<Sprite>()),
      creative_(make<Sprite>()), frame_(make<Sprite>()), close_(make<Sprite>()),
      background_(make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color::white())) {
    panel_->setName("houseInterstitial");
    creative_->setName("creative");
    frame_->setName("frame");
    // The frame lies over the creative, so it must let presses through or the creative could not
    // be tapped.
    frame_->setTakesPointer(false);
    close_->setName("close");
    close_->setButtonMode(true);
    creative_->setButtonMode(true);
    background_->setName("houseInterstitialShade");
    // The order is the stacking order: creative at the bottom, frame over it, close button on top.
    for (const Ref<Sprite>& part : {creative_, frame_, close_}) {
        panel_->addChild(part);
    }
    creative_->addEventListener(MouseEvent::MOUSE_DOWN, this, &InterstitialView::tap);
    // Only raises a flag; animate plays the closing and calls takeAway at its end.
    close_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { closing_ = true; });
    panel_->addEventListener(Event::ENTER_FRAME, this, &InterstitialView::animate);
}

InterstitialView::~InterstitialView() = default;

void InterstitialView::redraw() {
    const Interstitials* data = model_.data();
    // Without games the earlier layout stays, and redrawed_ is left as it was, so a stale layout
    // remains marked stale.
    if (data != nullptr && !data->games.empty()) {
        applyTemplate(*data);
    }
}

void InterstitialView::applyTemplate(const Interstitials& data) {
    const InterstitialGame& game = data.games.front();
    const FrameTemplate& frame = data.frameTemplate;
    // A copy, so a tap reports the game that was laid out even if the model's list has changed
    // since.
    current_ = game;
    redrawed_ = true;
    const Point size{std::trunc(kWidth * frame.fillWidth / kPercent),
                     std::trunc(kHeight * frame.fillHeight / kPercent)};
    bgColor_ = frame.bgColor;
    targetAlpha_ = frame.bgAlpha / kPercent;
    background_->setDrawable(drawableOf(
        Figure{.box = {0, 0, Stage::kWidth, Stage::kHeight}, .fill = Color::rgb(bgColor_)}));

    const int ratio = model_.screenRatio();
    if (!game.creativeSet.empty()) {
        const Creative& creative = game.creativeSet[nearestIndex(
            game.creativeSet, ratio, [](const Creative& each) { return each.ratio; })];
        // The creative is smaller than the frame by the inset on both sides: a 600 by 400 frame
        // holds a 596 by 396 creative.
        pictures_.replaceBmd(*creative_, size.x - 2 * kInset, size.y - 2 * kInset, creative.url);
    }
    // The part of the panel that the frame leaves free. Centring moves the frame by half of it,
    // right or bottom by all of it, and any other alignment by none; a fillWidth of 80 with
    // "center" leaves a tenth of kWidth on the left.
    const double spareX = kWidth * (1 - frame.fillWidth / kPercent);
    const double spareY = kHeight * (1 - frame.fillHeight / kPercent);
    const Point at{frame.xOffset + kInset +
                       (frame.xAlign == "center"  ? spareX / 2
                        : frame.xAlign == "right" ? spareX
                                                  : 0),
                   frame.yOffset + kInset +
                       (frame.yAlign == "center"   ? spareY / 2
                        : frame.yAlign == "bottom" ? spareY
                                                   : 0)};
    creative_->setPosition(at);

    // Chooses the suffix of the built-in pictures: a ratio of 124 takes 177, while 123 still takes
    // 150.
    const int shape = ratio > kWideShape ? 177 : 150;
    const auto shapeOf = [](const ShapedPicture& each) { return each.shape; };
    const std::string frameName =
        frame.picFrame.empty() ? "frame_default_" + std::to_string(shape)
                               : frame.picFrame[nearestIndex(frame.picFrame, ratio, shapeOf)].name;
    // Takes the inset off again, so the frame's corner lies just outside the creative's.
    const Point frameAt{at.x - kInset, at.y - kInset};
    pictures_.replaceBmd(*frame_, size.x, size.y, frameName);
    frame_->setPosition(frameAt);
    placeCloseButton(frame, frameAt, size, shape);
    addExtras(frame, frameAt, size);
}

// The built-in button stands in until the template's own has come, so the panel can always close.
void InterstitialView::placeCloseButton(const FrameTemplate& frame, Point frameAt, Point frameSize,
                                        int shape) {
    // The template gives the scale in percent, so 50 becomes 0.5; 0 counts as not set and means
    // full size.
    const double scale = frame.btnCloseScale != 0 ? frame.btnCloseScale / kPercent : 1;
    close_->setScale(scale);
    pictures_.replaceBmd(*close_, -1, -1, "close_default_" + std::to_string(shape));
    const auto shapeOf = [](const ShapedPicture& each) { return each.shape; };
    if (!frame.picBtnClose.empty()) {
        pictures_.replaceBmd(
            *close_, -1, -1,
            frame.picBtnClose[nearestIndex(frame.picBtnClose, model_.screenRatio(), shapeOf)].name);
    }
    close_->setName("close");
    close_->setPivot({});
    // Stores the wanted centre, not a corner, because the button's size can change when another
    // picture arrives. With the frame at x 10, 600 wide and btnCloseX 95, the centre is at 580.
    closeCentre_ = {frameAt.x + frameSize.x * frame.btnCloseX / kPercent,
                    frameAt.y + frameSize.y * frame.btnCloseY / kPercent};
    centreCloseButton();
}

void InterstitialView::centreCloseButton() {
    // Works from the current bounds and is run again by animate on each frame, so a button whose
    // picture arrives late still ends up centred.
    const Rect box = close_->localBounds();
    const double width = box.width * close_->scaleX();
    const double height = box.height * close_->scaleY();
    // Keeps the whole button within the panel's width. The inner max stops the upper limit from
    // falling below 0 for a button wider than the panel, since clamp needs ordered limits. A
    // centre of 580 and a width of 40 give x 560.
    close_->setX(std::clamp(closeCentre_.x - width / 2, 0.0, std::max(0.0, kWidth - width)));
    close_->setY(std::clamp(closeCentre_.y - height / 2, 0.0, std::max(0.0, kHeight - height)));
}

void InterstitialView::addExtras(const FrameTemplate& frame, Point frameAt, Point frameSize) {
    // The extras of the previous layout go first, or a second redraw would pile new ones on top of
    // them.
    for (const Ref<DisplayObject>& old : extras_) {
        old->removeFromParent();
    }
    extras_.clear();
    for (const ExtraElement& extra : frame.additionalElements) {
        const json& entry = extra.entry;
        Ref<DisplayObject> element;
        if (extra.kind == ExtraElement::Kind::picture) {
            const Ref<Sprite> holder = make<Sprite>();
            // Extras are added above the creative and the close button, so neither pictures nor
            // texts may take the pointer from them.
            holder->setTakesPointer(false);
            pictures_.replaceBmd(*holder, numberIn(entry, "width", -1),
                                 numberIn(entry, "height", -1), textIn(entry, "bmd"));
            element = holder;
        } else {
            const Ref<TextField> field = make<TextField>();
            const std::string align = textIn(entry, "align");
            field->setMouseEnabled(false);
            field->setText(textIn(entry, "text"));
            field->setTextFormat({.font = textIn(entry, "font").empty()
                                              ? std::nullopt
                                              : std::optional(textIn(entry, "font")),
                                  .size = numberIn(entry, "size", 20),
                                  .color = colourIn(entry, "color", 0),
                                  .bold = truthIn(entry, "bold", false),
                                  .italic = truthIn(entry, "italic", false),
                                  .underline = truthIn(entry, "underline", false),
                                  .align = align == "center"  ? TextAlign::center
                                           : align == "right" ? TextAlign::right
                                                              : TextAlign::left,
                                  .url = std::nullopt});
            // A field without a width entry keeps its own width; an entry that is not a number
            // gives 100.
            if (entry.contains("width")) {
                field->setWidth(numberIn(entry, "width", 100));
            }
            element = field;
        }
        copyProperties(entry, *element);
        // Adds the frame's corner and a share of the frame in percent. With x 5, the frame at 10
        // and 600 wide, and xi 50, the element lands at 315.
        element->setX(element->x() + frameAt.x + frameSize.x * numberIn(entry, "xi", 0) / kPercent);
        element->setY(element->y() + frameAt.y + frameSize.y * numberIn(entry, "yi", 0) / kPercent);
        element->setFilters(filtersOf(entry));
        panel_->addChild(element);
        extras_.push_back(element);
    }
}

void InterstitialView::requestShow(DisplayObject& object, double delay) {
    delay_ = delay;
    stage_ = object.stage();
    // A request made while the panel is up ends here, so it does not cancel a closing that is
    // under way.
    if (model_.data() == nullptr || isUp()) {
        return;
    }
    // One timer serves all requests made while it runs: a later one changes the target stage but
    // not the delay already started.
    if (!pending_) {
        pending_ = true;
        setTimeout(this, delay_, [this] { display(); });
    }
    closing_ = false;
}

void InterstitialView::display() {
    pending_ = false;
    Sprite* stage = stage_.get();
    // Checked again because the stage may have gone or the panel come up during the delay; without
    // a laid-out game there is nothing to show.
    if (stage == nullptr || isUp() || !current_) {
        return;
    }
    if (!screenshot_) {
        screenshot_ = make<Bitmap>();
        screenshot_->setName("stillGame");
    }
    // Must be taken before the loop below hides the stage's children, or the still picture would
    // lack them.
    screenshot_->setBitmapData(std::make_shared<const Raster>(drawStage()));
    hiddenBefore_.clear();
    for (int i = stage->numChildren(); i-- > 0;) {
        DisplayObject& child = stage->getChildAt(i);
        if (!child.visible()) {
            // Remembers children that were hidden already, so that takeAway does not reveal them.
            hiddenBefore_.emplace_back(child);
        }
        child.setVisible(false);
    }
    // Added in stacking order: still picture, shade, panel. They come after the hiding loop, which
    // would otherwise hide them too.
    stage->addChild(screenshot_);
    stage->addChild(background_);
    stage->addChild(panel_);
    // The panel waits far below the stage until animate has faded the shade in.
    panel_->setY(kOffStage);
    bgAlpha_ = 0;
    drawBackground();
    LocVELMORA::INS().loadCookiesOrUseOSlangOrSetDefault();
    // The layout is in kWidth by kHeight units and is stretched to the stage separately on each
    // axis.
    panel_->setScaleX(Stage::kWidth / kWidth);
    panel_->setScaleY(Stage::kHeight / kHeight);
    // takeAway moves both parts to x 5000 and may leave them hidden, so both settings are undone
    // here.
    for (DisplayObject* part : {static_cast<DisplayObject*>(background_.get()),
                                static_cast<DisplayObject*>(panel_.get())}) {
        part->setVisible(true);
        part->setX(0);
    }
}

void InterstitialView::animate() {
    if (!isUp() || !panel_->visible()) {
        return;
    }
    centreCloseButton();
    const double y = panel_->y();
    if (closing_) {
        if (std::abs(y - kClosedY) > kCloseEnough) {
            // Covers a quarter of the remaining way to -800 per frame: from 0 to -200, then -350.
            // The shade starts fading once the panel is within 30 of the end.
            panel_->setY(y + (kClosedY - y) / kLeaveShare);
        } else if (bgAlpha_ > 0) {
            // From 1 the first step gives 0.88. The fixed part of the step makes the value reach 0
            // in the end, where a purely proportional fade would only approach it.
            bgAlpha_ += -kFadeStep - bgAlpha_ / kFadeShare;
            drawBackground();
        } else {
            takeAway();
        }
        return;
    }
    // Fades first and moves the panel only when the shade is within 0.1 of its target. With a
    // target of 1, the first step from 0 gives 0.12.
    if (targetAlpha_ - bgAlpha_ > kFadeCloseEnough) {
        bgAlpha_ += kFadeStep + (targetAlpha_ - bgAlpha_) / kFadeShare;
        drawBackground();
    } else if (std::abs(y) > kSettled) {
        // Leaves a third of the distance per frame, so 5000 becomes about 1667 and then 556, until
        // the panel is within 3 of its place.
        panel_->setY(y - y / kRiseShare);
    }
}

void InterstitialView::drawBackground() {
    // The last fading step can take bgAlpha_ below 0, so the drawn value is cut off there.
    background_->setAlpha(std::max(bgAlpha_, 0.0));
}

void InterstitialView::tap() {
    // The handler gets a pointer to this local copy, which stays valid even if the call leads to a
    // new layout that replaces current_. It must not be kept after the call.
    const std::optional<InterstitialGame> game = current_;
    onClick_(game ? &*game : nullptr);
    takeAway();
}

bool InterstitialView::takeAway() {
    pending_ = false;
    // Read before the panel is removed, since isUp depends on its parent; it decides whether there
    // is a stage to restore and is also the answer.
    const bool wasUp = isUp();
    for (DisplayObject* part : {static_cast<DisplayObject*>(background_.get()),
                                static_cast<DisplayObject*>(panel_.get())}) {
        part->setVisible(false);
        part->setX(kOffStage);
    }
    if (wasUp) {
        Sprite* stage = panel_->parent();
        for (const Ref<DisplayObject>& child : stage->children()) {
            const bool wasHidden =
                std::ranges::any_of(hiddenBefore_, [&](const Handle<DisplayObject>& each) {
                    return each.get() == child.get();
                });
            if (!wasHidden) {
                child->setVisible(true);
            }
        }
        hiddenBefore_.clear();
        screenshot_->removeFromParent();
        background_->removeFromParent();
        panel_->removeFromParent();
        // Sent only if the panel really was up, and after the stage has been restored, so
        // listeners find the game visible again.
        VelMora::hub().dispatch(VelMora::INTERSTITIAL_DISMISSED);
    }
    // A layout marked stale is redone now, with the panel off the stage, and is ready for the next
    // showing.
    if (!redrawed_) {
        redraw();
    }
    return wasUp;
}

} // namespace pawkeep
