/*
 * Runs the dressing screen, where the frame of each LV layer in the picture is the only record of
 * what the pet wears. A category tap turns the list to that category's page, and a press on an
 * item there moves the matching layer to the item's frame. Whenever the list changes frame, the
 * hover effects are dropped first and attached again to the buttons then present. On leaving,
 * distory reads the layers back into the shared outfit.
 */
#include "steps1/wardrobe.h"

#include "steps1/game_main1.h"
#include "steps1/tool.h"
#include "webgame/instance_number.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kCategoryButtons = 9;
constexpr int kItems = 10;
constexpr int kBedLayer = 2;
// PartnerLayer installs a script on each frame from 1 to this one; a later frame would leave the
// partner where it was.
constexpr int kPartnerFrames = 7;

void restartClick() {
    MusicController::getInstance().playAfresh("DianJi");
}

} // namespace

// A picture without the layer is left as it is, so callers need not check which layers a pet has.
void dressLayer(Sprite& picture, int layer, int frame) {
    if (MovieClip* clip = picture.find("LV" + std::to_string(layer))) {
        clip->gotoAndStop(frame);
    }
    if (layer == kBedLayer) {
        if (MovieClip* back = picture.find("LV20")) {
            back->gotoAndStop(frame);
        }
    }
}

WardrobePage::WardrobePage(const ClipArt& art) : MovieClip(art) {}

void WardrobePage::init(Sprite& holder) {
    // Drops the helpers of the previous page, so repeated calls do not pile up effects.
    remove();
    for (int item = 1; item <= kItems; ++item) {
        if (DisplayObject* button = holder.find<DisplayObject>("a" + std::to_string(item))) {
            joinChildren(*button);
            btnArr_.push_back(std::make_unique<ElasticBtnHelps>());
            btnArr_.back()->setData(*button);
        }
    }
    stop();
}

void WardrobePage::remove() {
    btnArr_.clear();
}

Wardrobe::Wardrobe(const ClipArt& art) : MovieClip(art) {
    // init looks up child clips by name, so it runs as the script of frame 1 instead of in the
    // constructor.
    addFrameScript(1, [this] { init(); });
}

void Wardrobe::init() {
    setMouseEnabled(false);
    ccarr_.clear();
    currID_ = GameMain1::playerIndex();
    // Pets 1 and 2 use sub-page frame 1, higher numbers use frame 2.
    idc_ = currID_ > 2 ? 2 : 1;
    // The picture turns to the pet's frame before onReset below, which dresses the layers found
    // there.
    child("Show").gotoAndStop(currID_);

    MovieClip& bar = child("List");
    m_list_ = bar.child<WardrobePage>("List");
    m_list_->setMouseEnabled(false);
    // One listener on the list serves every page, since presses on the items bubble up to it; page
    // turns need no new registration.
    m_list_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Wardrobe::onListClick1);
    m_list_->gotoAndStop(1);
    if (MovieClip* page = subPage()) {
        page->gotoAndStop(idc_);
    }
    attachItems();
    onReset();

    bar.setMouseEnabled(false);
    for (int button = 0; button < kCategoryButtons; ++button) {
        if (DisplayObject* category = bar.find<DisplayObject>("btn" + std::to_string(button))) {
            category->setButtonMode(true);
            joinChildren(*category);
            category->addEventListener(MouseEvent::CLICK, this, &Wardrobe::onDown);
            ccarr_.push_back(std::make_unique<ElasticBtnHelps>());
            ccarr_.back()->setData(*category);
        }
    }
}

// Looked up afresh on each call, because the list's frame decides whether a sub-page exists.
MovieClip* Wardrobe::subPage() const {
    return m_list_ ? m_list_->find("mc") : nullptr;
}

// Items sit either in the sub-page or directly on the list, and the effects go to whichever holds
// them.
void Wardrobe::attachItems() {
    if (MovieClip* page = subPage()) {
        page->setMouseEnabled(false);
        m_list_->init(*page);
    } else if (m_list_) {
        m_list_->init(*m_list_);
    }
}

void Wardrobe::onDown(Event& tap) {
    // Buttons count from 0 and list frames from 1: "btn2" gives 2 after its three letters, so
    // category 3.
    const int category = numberAfter(tap.currentTarget<DisplayObject>()->name(), 3) + 1;
    restartClick();
    // The effects end while their buttons are still on the page, before the frame change replaces
    // them.
    m_list_->remove();
    m_list_->gotoAndStop(category);
    if (MovieClip* page = subPage()) {
        // Odd categories open on the sub-page for this pet's group, even ones on frame 1. For pet
        // 3, category 3 opens on frame 2 and category 4 on frame 1.
        page->gotoAndStop(category % 2 == 1 ? idc_ : 1);
    }
    attachItems();
}

void Wardrobe::turnSubPage(int step) {
    MovieClip* page = subPage();
    if (page == nullptr) {
        return;
    }
    m_list_->remove();
    const int frames = page->totalFrames();
    // Wraps at both ends. With 3 frames, going back from 1 gives (0 - 1 + 3) % 3 + 1 = 3; adding
    // the frame count keeps the left side of % from being negative.
    page->gotoAndStop((page->currentFrame() - 1 + step + frames) % frames + 1);
    attachItems();
}

void Wardrobe::onListClick1(MouseEvent& press) {
    // The pressed child of the page, or of its sub-page.
    auto* pressed = press.target<DisplayObject>();
    // The press may land on a part deep inside a button, so this climbs to the ancestor that
    // carries the button's name.
    while (pressed != nullptr && pressed->parent() != m_list_.get() &&
           pressed->parent() != subPage()) {
        pressed = pressed->parent();
    }
    if (pressed == nullptr) {
        return;
    }
    const std::string& name = pressed->name();
    if (name == "btnUp") {
        turnSubPage(-1);
    } else if (name == "btnDown") {
        turnSubPage(1);
    } else if (name == "btnColse") {
        m_list_->remove();
        // The last frame is the closed list. No items are attached there, and a category tap opens
        // the list again.
        m_list_->gotoAndStop(m_list_->totalFrames());
    } else if (name.size() > 1 && name[0] == 'a' && numberAfter(name, 1) > 0) {
        // The list's frame is the category, and its layer is one lower. On frame 3, item "a5" puts
        // LV2 on frame 5; pressing it again finds LV2 already there and returns it to dataArr[2],
        // frame 7.
        const int category = m_list_->currentFrame();
        const int item = numberAfter(name, 1);
        restartClick();
        const MovieClip* layer = picture().find("LV" + std::to_string(category - 1));
        const bool worn = layer != nullptr && layer->currentFrame() == item;
        dressLayer(picture(), category - 1, worn ? dataArr.at(category - 1) : item);
    }
}

// Puts LV0 to LV3 on frame 7 and LV4 on frame 4; LV20 follows LV2 through dressLayer.
void Wardrobe::onReset() {
    for (int layer = 0; layer < static_cast<int>(dataArr.size()); ++layer) {
        dressLayer(picture(), layer, dataArr.at(layer));
    }
}

// Must run while the picture still holds its layers, as their current frames are the outfit.
void Wardrobe::distory() {
    ccarr_.clear();
    if (m_list_) {
        m_list_->remove();
    }
    Outfit& outfit = Tool::towArr();
    // The outfit outlives this screen, so entries from an earlier visit are removed before the new
    // ones are added.
    outfit.clear();
    for (const Ref<DisplayObject>& layer : picture().children()) {
        // Keeps movie clips with "LV" anywhere in their name, in the picture's child order; back
        // and partner layers count as entries of their own.
        if (const MovieClip* clip = layer->asSprite() ? layer->asSprite()->asClip() : nullptr;
            clip != nullptr && clip->name().find("LV") != std::string::npos) {
            outfit.emplace_back(clip->name(), clip->currentFrame());
        }
    }
}

PartnerLayer::PartnerLayer(const ClipArt& art, bool stopsAtFirst) : MovieClip(art) {
    for (int frame = 1; frame <= kPartnerFrames; ++frame) {
        // The partner is moved from the frame scripts, so it follows however this layer reaches a
        // frame, be it dressLayer or playing on.
        addFrameScript(frame, [this, frame, stopsAtFirst] {
            if (frame == 1 && stopsAtFirst) {
                stop();
            }
            // The script can run while the clip has no parent, and then there is no partner to
            // look for.
            if (parent() != nullptr) {
                if (MovieClip* partner = parent()->find("LV25")) {
                    partner->gotoAndStop(frame);
                }
            }
        });
    }
}

} // namespace pawkeep
