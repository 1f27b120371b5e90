/*
 * Shows a banner of games in one of two layouts: a row of up to three thumbnails, or a carousel
 * clip with one game at a time. A set that arrives only waits; the delayed tick that follows show
 * makes it current, builds the layout and asks for another set. If no set waits at that moment,
 * nothing is built until a later show. In the carousel, the arrows, the frame listener and
 * iconLoadedUpdBanner all go through showNextBannerIcon. Hiding drops the current set and the
 * container but keeps the carousel clip for reuse.
 */
#include "publisher/construct/banner.h"

#include "localization/text_case.h"
#include "publisher/localization/loc_velmora.h"
#include "publisher/velmora.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/time/timer.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr double kCarouselIcon = 140;
// Both the number of places in the row and the number of icons that either layout looks at.
constexpr int kSetSize = 3;
constexpr double kShowDelay = 100;
constexpr double kCarouselStep = 5;
constexpr double kArrowPause = 5;
constexpr double kDesignWidth = 290;
constexpr double kDesignHeight = 240;
constexpr double kClipHeightShare = 1.15;
constexpr int kTitleSize = 15;

void log(std::string_view line) {
    VelMora::debugLog(std::string(line));
}

// Accepts null, so callers can pass the result of a `find` directly.
void stopClip(MovieClip* clip) {
    if (clip != nullptr) {
        clip->gotoAndStop(1);
    }
}

} // namespace

PublisherBanner::PublisherBanner() = default;
PublisherBanner::~PublisherBanner() = default;

// Replaces any set still waiting and leaves the one on the screen alone. The icon size is
// provisional, since both layouts set it again when they place an icon.
void PublisherBanner::setWaitingSet(const BannerSet& set) {
    dataNextLoaded_ = set;
    iconsNext_.clear();
    const int masterId = VelMora::hub().masterId;
    const double size = bannerVersion_ == 1 ? params_.thumbSize : kCarouselIcon;
    for (const BannerGame& game : set.games) {
        iconsNext_.push_back(make<Frame1>(game, masterId, size));
    }
}

// An image that is not given leaves the earlier background of that direction in place.
void PublisherBanner::makeBackgrounds(const std::optional<std::string>& imageH,
                                      const std::optional<std::string>& imageV) {
    if (imageH) {
        backgroundH_ = make<Background>(true, *imageH);
    }
    if (imageV) {
        backgroundV_ = make<Background>(false, *imageV);
    }
}

void PublisherBanner::show(const BannerGeometry& geometry, Sprite& parent) {
    if (container_) {
        VelMora::hide();
    }
    parent_ = parent;
    // buildVersion1 overwrites the thumbnail size in this copy, so each showing has to start from
    // the caller's geometry.
    params_ = geometry;
    setTimeout(this, kShowDelay, [this] { tick(); });
}

void PublisherBanner::tick() {
    if (dataNextLoaded_ && !dataNextLoaded_->games.empty() && parent_) {
        dataLoaded_ = std::move(dataNextLoaded_);
        icons_ = std::move(iconsNext_);
        // A moved-from optional still holds a value, so it must be reset, or the next tick would
        // find a waiting set.
        dataNextLoaded_.reset();
        iconsNext_.clear();
        if (bannerVersion_ == 1) {
            buildVersion1();
        } else {
            buildVersion2();
        }
    }
    // Asked for whether or not anything was built; the reply can serve only a later showing.
    VelMora::hub().requestBannerSet();
}

void PublisherBanner::hide() {
    // Without a loaded set showNextBannerIcon returns at once, which keeps the clip's remaining
    // listeners from changing anything.
    dataLoaded_.reset();
    for (const Ref<Frame1>& icon : icons_) {
        icon->removeFromParent();
    }
    icons_.clear();
    if (bannerMc_) {
        stopClip(bannerMc_->find("bee"));
        stopClip(bannerMc_->find("fx"));
    }
    removeContainer();
}

// Takes down the layout only. Both builders call it first, when the new icons are already in
// `icons_` and must survive.
void PublisherBanner::removeContainer() {
    if (thumbs_) {
        thumbs_->removeFromParent();
        thumbs_.reset();
    }
    if (container_) {
        container_->removeFromParent();
        container_.reset();
    }
}

// Needs a loaded set, which tick ensures. A single impression covers the whole set, while the
// carousel reports game by game.
void PublisherBanner::buildVersion1() {
    removeContainer();
    VelMoraHub& hub = VelMora::hub();
    hub.send(bannerSetImpressionRequest(hub.path(), hub.requestValues(), *dataLoaded_),
             "the banner impression");
    const bool horizontal = params_.type == "horizontal";
    if (!horizontal && params_.type != "vertical") {
        log("VelMora.construct: You need enter a valid type, it can be 'horizontal' or "
            "'vertical'.");
        return;
    }
    const double along = horizontal ? params_.contWidth : params_.contHeight;
    const double across = horizontal ? params_.contHeight : params_.contWidth;
    double thumb = params_.thumbSize;
    // A size of 0, or one at which three thumbnails do not fit, is replaced. With 290 along, a
    // size of 100 needs 300, so it becomes (290 - 5) / 3 = 95.
    if (thumb == 0 || kSetSize * thumb > along) {
        thumb = (along - 5) / kSetSize;
    }
    thumb = std::min(thumb, across);
    // The rest is shared by four gaps, two between the thumbnails and two at the ends. With 290
    // along and 80 across, the thumbnail shrinks from 95 to 80 and each gap is (290 - 240) / 4 =
    // 12.5.
    const double separation = (along - kSetSize * thumb) / (kSetSize + 1);
    // Kept so that setWaitingSet can make the next icons of this layout at the same size.
    params_.thumbSize = thumb;
    container_ = make<Sprite>();
    container_->setName("velmoraBanner");
    container_->setPosition(params_.x, params_.y);
    Ref<Background>& background = horizontal ? backgroundH_ : backgroundV_;
    if (background) {
        // Added before the thumbnails so that it lies beneath them.
        container_->addChild(background);
        background->setWidth(params_.width);
        background->setHeight(params_.height);
    }
    thumbs_ = make<Sprite>();
    thumbs_->addChild(
        make<Shape>(Rect{0, 0, params_.contWidth, params_.contHeight}, Color::rgb(0, 0)));
    thumbs_->setPosition(params_.contX, params_.contY);
    container_->addChild(thumbs_);
    const double step = thumb + separation;
    // In the same example the step is 92.5 and the offset 12.5, so thumbnails start at 12.5, 105
    // and 197.5, and 12.5 stays free at the end.
    const double offset = (along - kSetSize * step + separation) / 2;
    // Places are reckoned for three icons even when there are fewer, so missing ones leave the end
    // of the row blank.
    for (std::size_t i = 0; i < icons_.size() && i < kSetSize; ++i) {
        Frame1& icon = *icons_[i];
        icon.setSize(thumb);
        const double first = step * static_cast<double>(i) + offset;
        const double middle = (across - thumb) / 2;
        icon.setPosition(horizontal ? first : middle, horizontal ? middle : first);
        thumbs_->addChild(icons_[i]);
    }
    if (Sprite* parent = parent_.get()) {
        parent->addChild(container_);
    }
}

// Runs once per banner object, because the clip outlives each showing; a second call on the same
// clip would double its listeners.
void PublisherBanner::makeBannerClip() {
    bannerMc_ = makeClip("McVelmoraBanner");
    bannerMc_->setName("velmoraCarousel");
    for (const auto& arrow : {std::pair{"btnRight", 1}, {"btnLeft", -1}}) {
        const int add = arrow.second;
        bannerMc_->child(arrow.first).addEventListener(MouseEvent::MOUSE_DOWN, this, [this, add] {
            showNextBannerIcon(add);
            // Holds the carousel but does not restart its step: a press 2 seconds into a step
            // delays the next automatic change by about 5 + 3 seconds.
            carouselPause_ = kArrowPause;
        });
    }
    bannerMc_->addEventListener(Event::ENTER_FRAME, this, &PublisherBanner::carousel);
    if (auto* caption = bannerMc_->find<TextField>("txtMG")) {
        LocVELMORA::INS().locText(*caption, LocVELMORA::IDS_TR_MORE_GAMES, 1, true,
                                  CaseMode::caseUp);
    }
}

void PublisherBanner::buildVersion2() {
    removeContainer();
    container_ = make<Sprite>();
    container_->setName("velmoraBanner");
    container_->setPosition(params_.x, params_.y);
    thumbs_ = make<Sprite>();
    container_->addChild(thumbs_);
    if (Sprite* parent = parent_.get()) {
        parent->addChild(container_);
    }
    if (!bannerMc_) {
        makeBannerClip();
    }
    MovieClip& clip = *bannerMc_;
    if (params_.type == "vertical") {
        // Fits the clip's design width to the content width: 145 gives a scale of 0.5 and a height
        // of 120.
        const double scale = params_.contWidth / kDesignWidth;
        clip.setScaleX(scale);
        clip.setScaleY(scale);
        clip.setX(params_.width / 2);
        // -1, 0 and 1 mean top, middle and bottom; another value leaves the position as it was.
        // For a scaled height of 120 in a banner of 300 they give 0, 90 and 180.
        if (bannerAlign_ == -1 || bannerAlign_ == 0 || bannerAlign_ == 1) {
            clip.setY(bannerAlign_ == -1  ? 0
                      : bannerAlign_ == 0 ? params_.height / 2 - kDesignHeight * scale / 2
                                          : params_.height - kDesignHeight * scale);
        }
    } else {
        // Types other than "vertical" end up here. The scale follows the content height and lets
        // the clip be 15% taller than it.
        const double scale = kClipHeightShare * params_.contHeight / kDesignHeight;
        clip.setScaleX(scale);
        clip.setScaleY(scale);
        clip.setY(0);
        // Here the values mean left, middle and right. The half widths are there because the clip
        // is placed by its horizontal centre.
        if (bannerAlign_ == -1 || bannerAlign_ == 0 || bannerAlign_ == 1) {
            clip.setX(bannerAlign_ == -1  ? kDesignWidth * scale / 2
                      : bannerAlign_ == 0 ? params_.width / 2
                                          : params_.width - kDesignWidth * scale / 2);
        }
    }
    container_->addChild(bannerMc_);
    // Clip and counters outlive a showing, so they are reset before the first game is shown;
    // clearing the reports lets each game count again.
    bannerAlreadySendedImpressions_.clear();
    carouselTime_ = 0;
    carouselPause_ = 0;
    iconInxNow_ = 0;
    showNextBannerIcon(0);
}

// Moves by `add` games, where 0 shows the current one again and restarts the "bee" and "fx" clips.
// `fx` governs only the flash over the icon.
void PublisherBanner::showNextBannerIcon(int add, bool fx) {
    if (!dataLoaded_ || dataLoaded_->games.empty() || !bannerMc_) {
        return;
    }
    MovieClip& clip = *bannerMc_;
    if (add == 0 && clip.find("bee") != nullptr) {
        clip.child("bee").gotoAndPlay(1);
        if (MovieClip* sparkle = clip.find("fx")) {
            sparkle->gotoAndPlay(1);
        }
    }
    const int count = static_cast<int>(dataLoaded_->games.size());
    // Wraps at both ends, which is enough for steps of one: among three games, 2 + 1 gives 0 and 0
    // - 1 gives 2.
    iconInxNow_ += add;
    if (iconInxNow_ >= count) {
        iconInxNow_ = 0;
    } else if (iconInxNow_ < 0) {
        iconInxNow_ = count - 1;
    }
    const BannerGame& game = dataLoaded_->games[iconInxNow_];
    Frame1* shown = nullptr;
    for (std::size_t i = 0; i < icons_.size() && i < kSetSize; ++i) {
        icons_[i]->removeFromParent();
        // Both ids must match. If no icon does, the name is shown without one.
        if (icons_[i]->campaign_id() == game.campaignId && icons_[i]->game_id() == game.gameId) {
            shown = icons_[i].get();
        }
    }
    LocVELMORA::INS().writeInArea(clip.child<TextField>("txt"),
                                  withCase(game.name, CaseMode::caseUp), 1, kTitleSize);
    reportGame(game);
    Sprite& holder = clip.child<Sprite>("icoCont");
    if (shown != nullptr) {
        shown->setSize(kCarouselIcon);
        shown->setPosition(0, 0);
        holder.addChild(*shown);
    }
    MovieClip* flash = clip.find("icoCont.osv");
    if (flash != nullptr && fx) {
        // The icon was just added on top, so the flash is raised to the last index to play over
        // it.
        holder.setChildIndex(*flash, holder.numChildren() - 1);
        flash->gotoAndPlay(1);
    }
}

void PublisherBanner::reportGame(const BannerGame& game) {
    // `emplace` reports false for a pair already present, so redraws and further rounds of the
    // carousel send nothing.
    if (!bannerAlreadySendedImpressions_.emplace(game.campaignId, game.gameId).second) {
        return;
    }
    VelMoraHub& hub = VelMora::hub();
    hub.send(bannerGameImpressionRequest(hub.path(), hub.requestValues(), game),
             "the banner impression");
}

void PublisherBanner::carousel() {
    MovieClip* clip = bannerMc_.get();
    // Neither the pause nor the step advances while the app is deactivated or the clip is hidden
    // or off the stage.
    if (VelMora::appDeactivatedNow() || clip == nullptr || !clip->visible() ||
        clip->parent() == nullptr || clip->stage() == nullptr) {
        return;
    }
    // Time is counted as a fixed share per frame and not read from a clock, so slow frames stretch
    // the 5 seconds.
    const double frameTime = 1 / (Stage::kFrameRate + 0.001);
    if (carouselPause_ > 0) {
        carouselPause_ -= frameTime;
        return;
    }
    carouselTime_ += frameTime;
    if (carouselTime_ >= kCarouselStep) {
        carouselTime_ = 0;
        showNextBannerIcon(1);
    }
}

// Redraws the current game without a flash. It was reported when first shown, so no second
// impression goes out.
void PublisherBanner::iconLoadedUpdBanner() {
    MovieClip* clip = bannerMc_.get();
    if (clip != nullptr && clip->visible() && clip->parent() != nullptr) {
        showNextBannerIcon(0, false);
    }
}

} // namespace pawkeep
