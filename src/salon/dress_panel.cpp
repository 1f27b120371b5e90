/*
 * Shows one category of wardrobe items and turns a press on one into a drag onto the pet.
 * `showDressIndex` moves to the category's frame and page and wires the items found there;
 * `select` then creates the drag, passes its choice on as the panel's own event and refreshes the
 * panel after the drop. The current frame holds the category and `stepMC` the page, and
 * `itemHolder` hides the difference between paged and unpaged panels.
 */
#include "salon/dress_panel.h"

#include "runtime/motion/tweens.h"
#include "webgame/data_vo.h"
#include "webgame/dis_visible_change_help.h"
#include "webgame/handler_action.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"
#include "webgame/param_event.h"

namespace pawkeep {
namespace {

constexpr double kGrowSeconds = 20.0 / 24;
constexpr std::size_t kLongestItemName = 6;

bool isItem(const DisplayObject& child) {
    const std::string& name = child.name();
    return name.size() <= kLongestItemName && name.starts_with('p') &&
           name.find('_', 1) != std::string::npos;
}

std::string partOf(const DisplayObject& item) {
    return item.name().substr(0, item.name().find('_'));
}

} // namespace

// `salon` must not be null and must outlive the panel, which keeps a reference to it.
DressPanel::DressPanel(const ClipArt& art, const Salon* salon) : MovieClip(art), salon_(*salon) {
    if (!salon_.wardrobe.pagedPanel) {
        return;
    }
    MovieClip& closer = child("btnClose");
    closeHover_.setData(closer);
    closer.setButtonMode(true);
    closer.addEventListener(MouseEvent::CLICK, this, &DressPanel::close);
    child("btnLeft").addEventListener(MouseEvent::CLICK, this, [this] { turnPage(-1); });
    child("btnRight").addEventListener(MouseEvent::CLICK, this, [this] { turnPage(1); });
}

void DressPanel::show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    setVisible(true);
    if (salon_.wardrobe.pagedPanel) {
        tweenTo(this, *this, kGrowSeconds, {.scale = 1, .ease = ease::elasticOut});
    }
}

// The old listeners and hovers go before the frame changes, and `items` is read after it, since it
// looks at the children of the frame and page then showing.
void DressPanel::showDressIndex(int category, int page) {
    m_eventMap.removeAllListener();
    itemHovers_.clear();
    gotoAndStop(category);
    if (salon_.wardrobe.pagedPanel) {
        child("stepMC").gotoAndStop(page);
    }
    for (DisplayObject* item : items()) {
        m_eventMap.addListener(*item, MouseEvent::MOUSE_DOWN, this, &DressPanel::select);
        item->setButtonMode(true);
        itemHovers_.push_back(std::make_unique<ElasticBtnHelps>());
        itemHovers_.back()->setData(*item);
        // The items shown share one part, so the last one read names it; a page without items
        // leaves the former part in place.
        part_ = partOf(*item);
    }
    refreshPanel();
}

// Sets the visibility of every item from the table, so an item worn before comes back. With `p1`
// at 14, the child "p1_14" is the one hidden; frame 1 stands for a bare part.
void DressPanel::refreshPanel() {
    const auto& table = DataVo::getInstance().data;
    const auto worn = table.find(part_);
    const std::string wornName =
        worn == table.end() || worn->second == 1 ? "" : part_ + "_" + std::to_string(worn->second);
    for (DisplayObject* item : items()) {
        item->setVisible(item->name() != wornName);
    }
}

void DressPanel::dispose() {
    m_eventMap.removeAllListener();
    itemHovers_.clear();
    if (auto drag = std::exchange(drag_, nullptr)) {
        drag->dispose();
        releaseLater(std::move(drag));
    }
    closeHover_.dispose();
    if (MovieClip* closer = find("btnClose")) {
        closer->removeEventListener(MouseEvent::CLICK, this, &DressPanel::close);
    }
}

void DressPanel::select(MouseEvent& press) {
    // One drag at a time: an unfinished one loses the panel's listeners and is disposed, which
    // shows its item again.
    if (auto drag = std::exchange(drag_, nullptr)) {
        drag->removeEventListeners(this);
        drag->dispose();
        releaseLater(std::move(drag));
    }
    auto* item = press.currentTarget<DisplayObject>();
    MovieClip* container = parent() != nullptr ? parent()->asClip() : nullptr;
    if (item == nullptr || container == nullptr) {
        return;
    }
    drag_ = std::make_shared<DressItemHelp>(salon_);
    drag_->addEventListener(ParamEvent::PARAM_EVENT, this, [this](ParamEvent& choice) {
        dispatchEvent(ParamEvent(choice.type(), choice.data(), choice.dataType()));
    });
    // `DressStep` has written the choice to the table by the time "change" arrives, so the refresh
    // can hide the dropped item.
    drag_->addEventListener(DressDrag::CHANGE, this, &DressPanel::refreshPanel);
    drag_->setData(*container, container->child("pet"), *item);
    MusicController::getInstance().play(MusicNameDefined::btn_click, 1);
}

void DressPanel::close() {
    shown_ = false;
    const auto closed = std::make_shared<HandlerAction>([this] { dispatchEvent(CLOSE); });
    DisVisibleChangeHelp(*this, false, closed);
}

void DressPanel::turnPage(int by) {
    MovieClip& pages = child("stepMC");
    // The pages go round: with 3 pages, back from 1 gives 0 and so page 3, and on from 3 gives 4
    // and so page 1.
    int page = pages.currentFrame() + by;
    if (page <= 0) {
        page = pages.totalFrames();
    } else if (page > pages.totalFrames()) {
        page = 1;
    }
    showDressIndex(currentFrame(), page);
}

const Sprite& DressPanel::itemHolder() const {
    if (salon_.wardrobe.pagedPanel) {
        return child("stepMC");
    }
    return *this;
}

std::vector<DisplayObject*> DressPanel::items() const {
    std::vector<DisplayObject*> found;
    for (const Ref<DisplayObject>& each : itemHolder().children()) {
        if (isItem(*each)) {
            found.push_back(each.get());
        }
    }
    return found;
}

} // namespace pawkeep
