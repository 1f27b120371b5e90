#include "publisher/construct/banner.h"

#include "localization/text_case.h"
#include "publisher/localization/loc_velmora.h"
#include "publisher/utils/picture_fetch.h"
#include "publisher/velmora.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/time/timer.h"
#include "runtime/trace.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr double kBackgroundLong = 780;
constexpr double kBackgroundShort = 300;
constexpr double kCarouselIcon = 140;
constexpr int kSetSize = 3;
constexpr double kShowDelay = 100;
constexpr double kCarouselStep = 5;
constexpr double kArrowPause = 5;
constexpr double kDesignWidth = 290;
constexpr double kDesignHeight = 240;
constexpr double kClipHeightShare = 1.15;
constexpr double kFrameRate = 30;
constexpr int kTitleSize = 15;

void log(std::string_view line) {
    VelMora::debugLog(std::string(line));
}

/// Starts loading a picture into `clip`, sized on arrival.
void loadThumb(const Owner* owner, const std::string& url, Sprite& clip, double width,
               double height, std::function<void()> onArrival = {}) {
    log("load " + url);
    Handle<Sprite> target = clip;
    fetchPicture(owner, url,
                 [target, width, height, onArrival](std::shared_ptr<const Raster> picture,
                                                    const std::string& error) {
                     Sprite* holder = target.get();
                     if (!picture || holder == nullptr) {
                         log("Error: " + error);
                         return;
                     }
                     if (onArrival) {
                         onArrival();
                     }
                     const Ref<Bitmap> shown = make<Bitmap>(picture);
                     shown->setWidth(width);
                     shown->setHeight(height);
                     holder->removeChildren();
                     holder->addChild(shown);
                 });
}

void stopClip(MovieClip* clip) {
    if (clip != nullptr) {
        clip->gotoAndStop(1);
    }
}

} // namespace

Frame1::Frame1(BannerGame game, int masterId, double size)
    : game_(std::move(game)), masterId_(masterId), size_(size), holder_(make<Sprite>()) {
    setName("icon_" + game_.gameId);
    holder_->setButtonMode(true);
    addChild(holder_);
    addEventListener(MouseEvent::MOUSE_UP, this, &Frame1::click);
    const Path path = VelMora::hub().path();
    log("load " + path.icon(game_.icon));
    fetchPicture(this, path.icon(game_.icon),
                 [this](std::shared_ptr<const Raster> picture, const std::string& error) {
                     if (!picture) {
                         log("Error: " + error);
                         return;
                     }
                     arrived(std::move(picture));
                 });
}

void Frame1::arrived(std::shared_ptr<const Raster> picture) {
    picture_ = make<Bitmap>(std::move(picture));
    holder_->addChild(picture_);
    setSize(size_);
    VelMora::hub().banner->iconLoadedUpdBanner();
}

void Frame1::setSize(double size) {
    size_ = size;
    if (picture_) {
        picture_->setWidth(size);
        picture_->setHeight(size);
    }
}

void Frame1::click() {
    VelMoraHub& hub = VelMora::hub();
    hub.dispatch(VelMora::BANNER_CLICKED);
    hub.send(bannerClickRequest(hub.path(), hub.requestValues(), game_, masterId_),
             "the banner click");
    runtime().system().openLink(game_.marketUrl);
}

Background::Background(bool horizontal, const std::string& pictureName) : holder_(make<Sprite>()) {
    const double width = horizontal ? kBackgroundLong : kBackgroundShort;
    const double height = horizontal ? kBackgroundShort : kBackgroundLong;
    addChild(make<Shape>(Figure{.box = {0, 0, width, height},
                                .fill = std::nullopt,
                                .stroke = Color::rgb(0, 0),
                                .lineWidth = 0.1}));
    addChild(holder_);
    loadThumb(this, VelMora::hub().path().icon(pictureName), *holder_, width, height);
}

PublisherBanner::PublisherBanner() = default;
PublisherBanner::~PublisherBanner() = default;

void PublisherBanner::setWaitingSet(const BannerSet& set) {
    dataNextLoaded_ = set;
    iconsNext_.clear();
    const int masterId = VelMora::hub().masterId;
    const double size = bannerVersion_ == 1 ? params_.thumbSize : kCarouselIcon;
    for (const BannerGame& game : set.games) {
        iconsNext_.push_back(make<Frame1>(game, masterId, size));
    }
}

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
    params_ = geometry;
    setTimeout(this, kShowDelay, [this] { tick(); });
}

void PublisherBanner::tick() {
    if (dataNextLoaded_ && !dataNextLoaded_->games.empty() && parent_) {
        dataLoaded_ = std::move(dataNextLoaded_);
        icons_ = std::move(iconsNext_);
        dataNextLoaded_.reset();
        iconsNext_.clear();
        if (bannerVersion_ == 1) {
            buildVersion1();
        } else {
            buildVersion2();
        }
    }
    VelMora::hub().requestBannerSet();
}

void PublisherBanner::hide() {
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
    if (thumb == 0 || kSetSize * thumb > along) {
        thumb = (along - 5) / kSetSize;
    }
    thumb = std::min(thumb, across);
    const double separation = (along - kSetSize * thumb) / (kSetSize + 1);
    params_.thumbSize = thumb;
    container_ = make<Sprite>();
    container_->setName("velmoraBanner");
    container_->setPosition(params_.x, params_.y);
    Ref<Background>& background = horizontal ? backgroundH_ : backgroundV_;
    if (background) {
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
    const double offset = (along - kSetSize * step + separation) / 2;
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

void PublisherBanner::makeBannerClip() {
    bannerMc_ = makeClip("McVelmoraBanner");
    bannerMc_->setName("velmoraCarousel");
    for (const auto& arrow : {std::pair{"btnRight", 1}, {"btnLeft", -1}}) {
        const int add = arrow.second;
        bannerMc_->child(arrow.first).addEventListener(MouseEvent::MOUSE_DOWN, this, [this, add] {
            showNextBannerIcon(add);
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
        const double scale = params_.contWidth / kDesignWidth;
        clip.setScaleX(scale);
        clip.setScaleY(scale);
        clip.setX(params_.width / 2);
        if (bannerAlign_ == -1 || bannerAlign_ == 0 || bannerAlign_ == 1) {
            clip.setY(bannerAlign_ == -1  ? 0
                      : bannerAlign_ == 0 ? params_.height / 2 - kDesignHeight * scale / 2
                                          : params_.height - kDesignHeight * scale);
        }
    } else {
        const double scale = kClipHeightShare * params_.contHeight / kDesignHeight;
        clip.setScaleX(scale);
        clip.setScaleY(scale);
        clip.setY(0);
        if (bannerAlign_ == -1 || bannerAlign_ == 0 || bannerAlign_ == 1) {
            clip.setX(bannerAlign_ == -1  ? kDesignWidth * scale / 2
                      : bannerAlign_ == 0 ? params_.width / 2
                                          : params_.width - kDesignWidth * scale / 2);
        }
    }
    container_->addChild(bannerMc_);
    bannerAlreadySendedImpressions_.clear();
    carouselTime_ = 0;
    carouselPause_ = 0;
    iconInxNow_ = 0;
    showNextBannerIcon(0);
}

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
        holder.setChildIndex(*flash, holder.numChildren() - 1);
        flash->gotoAndPlay(1);
    }
}

void PublisherBanner::reportGame(const BannerGame& game) {
    if (!bannerAlreadySendedImpressions_.emplace(game.campaignId, game.gameId).second) {
        return;
    }
    VelMoraHub& hub = VelMora::hub();
    hub.send(bannerGameImpressionRequest(hub.path(), hub.requestValues(), game),
             "the banner impression");
}

void PublisherBanner::carousel() {
    MovieClip* clip = bannerMc_.get();
    if (VelMora::appDeactivatedNow() || clip == nullptr || !clip->visible() ||
        clip->parent() == nullptr || clip->stage() == nullptr) {
        return;
    }
    const double frameTime = 1 / (kFrameRate + 0.001);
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

void PublisherBanner::iconLoadedUpdBanner() {
    MovieClip* clip = bannerMc_.get();
    if (clip != nullptr && clip->visible() && clip->parent() != nullptr) {
        showNextBannerIcon(0, false);
    }
}

namespace {

struct PlaceholderShape {
    double bannerWidth, bannerHeight, contX, contY, contWidth, contHeight, thumbSize;
};

constexpr PlaceholderShape kVertical{300, 780, 18, 28, 264, 742, 242};
constexpr PlaceholderShape kHorizontal{780, 300, 20, 20, 742, 264, 242};

std::map<std::string, Handle<Velmora>>& registered() {
    struct Registry {
        std::map<std::string, Handle<Velmora>> byParent;
    };
    return runtime().services().obtain<Registry>().byParent;
}

} // namespace

Velmora::Velmora(const ClipArt& art) : MovieClip(art) {
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { measureAndShow(true); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [] { Velmora::hide(); });
}

void Velmora::measureAndShow(bool registering) {
    const double measuredWidth = width();
    const double measuredHeight = height();
    setScale(1);
    DisplayObject& button = child<DisplayObject>("velmora_btn");
    button.setWidth(measuredWidth);
    button.setHeight(measuredHeight);
    button.setVisible(false);
    const bool horizontal = measuredWidth > measuredHeight;
    const PlaceholderShape& shape = horizontal ? kHorizontal : kVertical;
    const double rw = button.width() / shape.bannerWidth;
    const double rh = button.height() / shape.bannerHeight;
    VelMora::show({.type = horizontal ? "horizontal" : "vertical",
                   .x = 0,
                   .y = 0,
                   .width = width(),
                   .height = height(),
                   .contX = std::floor(shape.contX * rw),
                   .contY = std::floor(shape.contY * rh),
                   .contWidth = std::floor(shape.contWidth * rw),
                   .contHeight = std::floor(shape.contHeight * rh),
                   .thumbSize = std::floor(shape.thumbSize * rh)},
                  *this);
    if (registering && parent() != nullptr) {
        registered()[parent()->name()] = this;
    }
}

void Velmora::show() {
    measureAndShow(false);
}

void Velmora::hide() {
    try {
        VelMora::hide();
    } catch (const std::exception&) {
    }
}

Velmora* Velmora::getInstance(const DisplayObject& clip) {
    const auto found = registered().find(clip.name());
    return found != registered().end() ? found->second.get() : nullptr;
}

} // namespace pawkeep
