/*
 * Shows a long list of games with a fixed set of ROWS row clips. Presses, drags and the arrow
 * buttons only set speeds and flags; update turns them into a movement per frame, and moveBy hands
 * it to step in pieces of at most one row. step moves the container and counts the way in shift_;
 * past two rows, two clips go from one end to the other and are redrawn with new entries.
 * topIndex_ is the list index of the first clip, and rows_ stays in the order seen on screen.
 */
#include "publisher/construct/more_games_view.h"

#include "publisher/localization/loc_velmora.h"
#include "publisher/velmora.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"

#include <cmath>

namespace pawkeep {
namespace {

constexpr double kDesignWidth = 1280;
constexpr double kDesignHeight = 960;
constexpr double kOffStage = 5000;
constexpr double kStartY = 3 * MoreGamesView::BTN_H;
constexpr int kStartShift = 4 * MoreGamesView::BTN_H;
constexpr int kRecycleShift = 2 * MoreGamesView::BTN_H;
constexpr double kFriction = 0.9;
constexpr double kFlingDecay = 0.5;
constexpr double kDragSlop = 3;
constexpr int kSpinnerCycle = 20;

double pointerY() {
    return runtime().pointer().position().y;
}

} // namespace

MoreGamesView::MoreGamesView(MoreGamesApp& model, MoreGamesApp::OnClick onClick)
    : model_(model), onClick_(std::move(onClick)), panel_(makeClip("McMoreGamesAppSkin")),
      outer_(make<Sprite>()), rowContainer_(make<Sprite>()) {
    panel_->setName("moreGames");
    // Together with the container's start at three rows, this puts the first row one row height
    // less 12 below the panel's origin.
    outer_->setY(-2.0 * BTN_H - 12);
    rowContainer_->setY(kStartY);
    shift_ = kStartShift;
    outer_->addChild(rowContainer_);
    panel_->addChildAt(outer_, 1);
    buildRows();
    buildHeader();
    panel_->addEventListener(Event::ENTER_FRAME, this, &MoreGamesView::update);
    panel_->setVisible(false);
}

void MoreGamesView::buildRows() {
    LocVELMORA& texts = LocVELMORA::INS();
    for (int j = 0; j < ROWS; ++j) {
        Row row{.clip = makeClip("McMoreGamesAppBtn"), .inx = j, .gl = nullptr};
        row.clip->setName("row" + std::to_string(j));
        row.clip->setY(j * BTN_H);
        rowContainer_->addChild(row.clip);
        texts.locText(row.clip->child<TextField>("btnInstall.txt"), LocVELMORA::IDS_TR_INSTALL, 1,
                      true, CaseMode::caseUp);
        texts.locText(row.clip->child<TextField>("featured.txt"), LocVELMORA::IDS_TR_NEW, 1, true,
                      CaseMode::caseUp);
        // The listeners hold the clip and not a row index, because recycling reorders rows_ while
        // the clips live on.
        MovieClip* clip = row.clip.get();
        // Remembers where the press began; tapRow accepts a release only on the same clip.
        clip->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, clip] { pressedRow_ = clip; });
        clip->addEventListener(MouseEvent::MOUSE_UP, this,
                               [this, clip](Event& event) { tapRow(clip, event); });
        clip->child("btnInstall").setMouseChildren(false);
        clip->setButtonMode(true);
        rows_.push_back(std::move(row));
    }
    for (Row& row : rows_) {
        drawRow(row);
    }
}

void MoreGamesView::buildHeader() {
    LocVELMORA::INS().locText(panel_->child<TextField>("mcHead.txt"), LocVELMORA::IDS_TR_MORE_GAMES,
                              1, true, CaseMode::caseUp);
    panel_->child("btnUp").addEventListener(MouseEvent::MOUSE_DOWN, this, [this](Event& event) {
        buttonSpeed_ = -BTN_SCROLL_SPD;
        // Keeps the press from reaching the stage container, where onStagePress would start a drag
        // and replace the button's speed.
        event.stopPropagation();
    });
    panel_->child("btnDown").addEventListener(MouseEvent::MOUSE_DOWN, this, [this](Event& event) {
        buttonSpeed_ = BTN_SCROLL_SPD;
        event.stopPropagation();
    });
    panel_->child("mcHead.btnClose").addEventListener(MouseEvent::MOUSE_UP, this, [this] {
        if (isOpen()) {
            VelMora::hub().dispatch(VelMora::MOREAPPS_DISMISSED);
        }
        close();
    });
}

void MoreGamesView::show(Sprite& stageContainer) {
    // Drops the listeners of the earlier showing first; otherwise showing twice in one container
    // would handle its presses twice.
    if (Sprite* previous = stageContainer_.get()) {
        previous->removeEventListeners(MouseEvent::MOUSE_DOWN, this);
        previous->removeEventListeners(MouseEvent::MOUSE_UP, this);
    }
    stageContainer_ = stageContainer;
    stageContainer.addEventListener(MouseEvent::MOUSE_DOWN, this, &MoreGamesView::onStagePress);
    stageContainer.addEventListener(MouseEvent::MOUSE_UP, this, &MoreGamesView::onStageRelease);
    panel_->setVisible(true);
    panel_->setX(0);
    LocVELMORA::INS().loadCookiesOrUseOSlangOrSetDefault();
    panel_->setScaleX(Stage::kWidth / kDesignWidth);
    panel_->setScaleY(Stage::kHeight / kDesignHeight);
    stageContainer.addChild(panel_);
    speed_ = 0;
    pressed_ = false;
}

void MoreGamesView::close() {
    if (!stageContainer_) {
        return;
    }
    panel_->setVisible(false);
    panel_->setX(kOffStage);
    panel_->removeFromParent();
    speed_ = 0;
    pressed_ = false;
}

void MoreGamesView::redraw(const std::vector<std::string>& list) {
    // Keeps only the address, so the caller's list must outlive its use here.
    list_ = &list;
    for (std::size_t i = rows_.size(); i-- > 0;) {
        drawRow(rows_[i]);
    }
}

void MoreGamesView::drawRow(Row& row) {
    MovieClip& clip = *row.clip;
    if (row.inx < listSize()) {
        clip.setVisible(true);
        const std::shared_ptr<GameInfo>* entry = model_.getGameInfo(row.inx);
        if (entry == nullptr) {
            clip.setVisible(false);
            return;
        }
        row.gl = *entry;
        clip.child<TextField>("txtTitle").setText(row.gl->record.title);
        clip.child("featured").setVisible(row.gl->record.featured != 0);
        drawIcon(row);
    } else {
        clip.setVisible(false);
        // Clearing the entry also makes tapRow ignore this clip.
        row.gl = nullptr;
        clip.child<TextField>("txtTitle").setText("");
    }
}

void MoreGamesView::drawIcon(Row& row) {
    Sprite& holder = row.clip->child<Sprite>("ico");
    DisplayObject& skeleton = holder.getChildAt(0);
    MovieClip& spinner = row.clip->child("loadingCircle");
    skeleton.setVisible(true);
    spinner.setVisible(true);
    // A recycled clip may still carry the icon of its former game at index 1; index 0 is the
    // skeleton, which always stays.
    if (holder.numChildren() > 1) {
        holder.removeChild(holder.getChildAt(1));
    }
    // Without a picture yet, the skeleton and spinner stay visible until the row is drawn again.
    if (!row.gl->icon_bmp) {
        return;
    }
    const Ref<Bitmap> picture = make<Bitmap>(row.gl->icon_bmp);
    picture->setName("icon");
    holder.addChild(picture);
    // The skeleton sets place and size for the icon, measured in the holder's own coordinates
    // since the icon is its child.
    const Rect box = skeleton.getBounds(holder);
    picture->setPosition(box.x, box.y);
    picture->setWidth(box.width);
    picture->setHeight(box.height);
    skeleton.setVisible(false);
    spinner.setVisible(false);
}

void MoreGamesView::tapRow(MovieClip* clip, Event& event) {
    const auto row =
        std::ranges::find(rows_, clip, [](const Row& each) { return each.clip.get(); });
    // Counts as a tap only if press and release hit the same clip, no drag took place in between,
    // and the row has an entry.
    if (pressedRow_ != clip || scrolling_ || row == rows_.end() || !row->gl) {
        return;
    }
    // Holds its own share of the entry, so it stays alive even if the handler causes the rows to
    // be redrawn.
    const std::shared_ptr<GameInfo> entry = row->gl;
    // The release is stopped below and does not reach onStageRelease, so its resets are done here.
    buttonSpeed_ = 0;
    pressed_ = false;
    scrolling_ = false;
    event.stopPropagation();
    onClick_(*entry);
}

void MoreGamesView::onStagePress() {
    if (!pressed_) {
        pressed_ = true;
        lastY_ = pointerY();
        largestSpeed_ = 0;
    }
}

void MoreGamesView::onStageRelease() {
    buttonSpeed_ = 0;
    pressed_ = false;
    scrolling_ = false;
}

void MoreGamesView::update() {
    if (!isOpen()) {
        return;
    }
    const int n = listSize();
    if (buttonSpeed_ != 0) {
        speed_ = buttonSpeed_;
    }
    // The container position at which the down arrow disappears. With five entries more than ROWS
    // it is -5.8 row heights, cut to a whole number.
    const double lowest = std::trunc(-BTN_H * (n - ROWS + 2) + 1.2 * BTN_H);
    panel_->child("btnUp").setVisible(n > VISIBLE_BUTTONS_ON_SCREEN &&
                                      rowContainer_->y() < kStartY);
    panel_->child("btnDown").setVisible(n > VISIBLE_BUTTONS_ON_SCREEN &&
                                        rowContainer_->y() > lowest);
    // Runs through frames 1 to 19 and starts again; one counter keeps all the spinners in step.
    if (++spinnerFrame_ >= kSpinnerCycle) {
        spinnerFrame_ = 1;
    }
    for (Row& row : rows_) {
        MovieClip& spinner = row.clip->child("loadingCircle");
        if (spinner.visible()) {
            spinner.gotoAndStop(spinnerFrame_);
        }
    }
    if (pressed_) {
        const double y = pointerY();
        // A finger moving up gives a positive speed, which scrolls towards the end of the list.
        speed_ = lastY_ - y;
        lastY_ = y;
        if (std::abs(speed_) > std::abs(largestSpeed_)) {
            largestSpeed_ = speed_;
        }
    } else {
        // Applies to a held arrow button too, which therefore scrolls at nine tenths of its set
        // speed.
        speed_ *= kFriction;
        if (pressedLastFrame_) {
            // On the first frame after a release the recent peak speed takes over, so a fling
            // survives a finger that slowed just before lifting.
            speed_ = largestSpeed_;
        }
    }
    // Halved on each frame so that old movement soon stops counting: a peak of 40 is worth 20 a
    // frame later, then 10.
    largestSpeed_ *= kFlingDecay;
    if (pressed_ && std::abs(speed_) > kDragSlop) {
        scrolling_ = true;
    }
    pressedLastFrame_ = pressed_;
    moveBy(speed_);
}

void MoreGamesView::moveBy(double speed) {
    // Movement under one unit is dropped, which is where a decaying fling comes to rest.
    if (std::abs(speed) < 1) {
        return;
    }
    const int sign = speed > 0 ? 1 : -1;
    const double size = std::abs(speed);
    // A speed of 2.5 rows becomes two full steps and one of half a row. One step recycles at most
    // two clips, so a larger jump could outrun them.
    const int whole = static_cast<int>(size / BTN_H);
    for (int i = 0; i < whole; ++i) {
        step(BTN_H * sign);
    }
    step(static_cast<int>(sign * (size - BTN_H * whole)));
}

void MoreGamesView::step(int d) {
    const int n = listSize();
    rowContainer_->setY(rowContainer_->y() - d);
    shift_ -= d;
    // A list that fits into the clips needs no recycling, so its end stop is worked out here. b is
    // negative when there are more entries than visible rows.
    if (n <= ROWS) {
        const int b = VISIBLE_BUTTONS_ON_SCREEN - n;
        if (shift_ < b * BTN_H + BTN_BORDER_OFFSET) {
            shift_ = b * BTN_H + BTN_BORDER_OFFSET;
            rowContainer_->setY((b + 1) * BTN_H + BTN_BORDER_OFFSET);
        }
    }
    if (shift_ < -kRecycleShift) {
        recycleDown();
        shift_ += kRecycleShift;
    } else if (shift_ > kRecycleShift) {
        recycleUp();
        // At the top, recycleUp sets shift_ to four rows and this leaves two, exactly on the
        // limit, so the next pull beyond the top reaches the stop again.
        shift_ -= kRecycleShift;
    }
}

void MoreGamesView::recycleDown() {
    const int n = listSize();
    // The last clip already shows the end of the list, so nothing is recycled and the container is
    // held at its lowest position.
    if (topIndex_ + ROWS >= n) {
        shift_ = -kStartShift;
        const double highest = -BTN_H * (n - ROWS + 2) + BTN_BORDER_OFFSET;
        if (rowContainer_->y() < highest) {
            rowContainer_->setY(highest);
        }
        return;
    }
    for (int i = 0; i < 2; ++i) {
        ++topIndex_;
        Row row = std::move(rows_.front());
        rows_.erase(rows_.begin());
        // Moves the clip below the last one by the length of the whole set. If only one entry is
        // left, the second clip gets index n and drawRow hides it.
        row.clip->setY(row.clip->y() + ROWS * BTN_H);
        row.inx = topIndex_ + ROWS - 1;
        drawRow(row);
        rows_.push_back(std::move(row));
    }
}

void MoreGamesView::recycleUp() {
    // At the first entry the container goes back to its start position instead of recycling.
    if (topIndex_ <= 0) {
        rowContainer_->setY(kStartY);
        shift_ = kStartShift;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        --topIndex_;
        Row row = std::move(rows_.back());
        rows_.pop_back();
        // Mirrors recycleDown: the last clip moves above the first and takes the entry just before
        // it.
        row.clip->setY(row.clip->y() - ROWS * BTN_H);
        row.inx = topIndex_;
        drawRow(row);
        rows_.insert(rows_.begin(), std::move(row));
    }
}

} // namespace pawkeep
