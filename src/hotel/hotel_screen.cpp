#include "hotel/hotel_screen.h"

#include "hotel/door_clips.h"
#include "hotel/panels.h"
#include "hotel/rules/levels.h"
#include "hotel/rules/pet.h"
#include "hotel/sitter.h"
#include "hotel/station_clips.h"
#include "hotel/ui_bar.h"
#include "hotel/walker.h"
#include "runtime/text/text_field.h"
#include "webgame/game_host.h"
#include "webgame/music_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace pawkeep::hotel {
namespace {

constexpr double kSecond = 1000;
constexpr int kGameOversPerHouseAd = 3;
/// The walker's layer goes below this many of the screen's topmost children: the panels.
constexpr int kPanelsAboveFloor = 5;
constexpr int kPausedPanel = 4;
constexpr double kResting = 0.55;
/// How much of the sitter shows while she stands over what the child must see, and the share of
/// the way to it that she fades each frame.
constexpr double kSeeThrough = 0.5;
constexpr double kFadeStep = 0.25;
/// The food on the counter, which the child must see past the sitter while a pet asks for it.
constexpr std::array kFoodStations{"btn0", "btn1", "btn2", "btn3"};
constexpr const char* kNotNow = "Quxiao";

/// The set-up panel's fields and what set-up writes into them: the walker's unit size, two grid
/// sizes and the block size.
struct SetUpField {
    const char* name;
    int value;
};
constexpr std::array<SetUpField, 4> kSetUpPanel{
    {{"mass", 1}, {"row", 25}, {"col", 30}, {"num", 20}}};
constexpr const char* kSetUpDone = "设置完成";

double randomDraw() {
    return runtime().random().next();
}

/// A number of the set-up panel, whose fields take digits only; an empty field or a 0 gives the
/// value that set-up wrote.
int setUpNumber(const TextField& field, int written) {
    std::string digits = field.text();
    std::erase_if(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; });
    int read = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), read);
    return parsed.ec != std::errc{} || read == 0 ? written : read;
}

} // namespace

HotelScreen::HotelScreen(const ClipArt& art)
    : MovieClip(art), time_(std::make_unique<Timer>(kSecond)), clock_(std::make_unique<Owner>()) {
    addFrameScript(1, [this] {
        stop();
        setUp();
    });
    addFrameScript(2, [this] { startPlay(); });
}

HotelScreen::~HotelScreen() = default;

UIbar& HotelScreen::uibar() const {
    return child<UIbar>("uibar");
}

void HotelScreen::setUp() {
    isNpc_ = false;
    gameOverCount_ = 0;
    child("mloading").setVisible(false);
    ioArr_ = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    setTIP();

    std::array<int, kSetUpPanel.size()> sizes{};
    for (std::size_t i = 0; i < kSetUpPanel.size(); ++i) {
        auto& field = child<TextField>(kSetUpPanel[i].name);
        field.setText(std::to_string(kSetUpPanel[i].value));
        sizes[i] = setUpNumber(field, kSetUpPanel[i].value);
    }
    child<TextField>("ok.label").setText(kSetUpDone);
    auto walker = make<Game>(sizes[0], sizes[1], sizes[2], sizes[3], *this);
    walker->addEventListener(MoveEnd::SEND_END, this, &HotelScreen::on_Move_End);
    addChildAt(walker, numChildren() - kPanelsAboveFloor);
    game_ = walker.get();

    paseHover_.setData(child("pase"));
    soundHover_.setData(child("sound"));
    // The root's own sound button stands above every screen: one is enough.
    child("sound").setVisible(gameHost().btnSound() == nullptr);
    child("shandian").setVisible(false);
    child("shandian").setTakesPointer(false);
    addEventListener(Event::ENTER_FRAME, this, &HotelScreen::keepInSight);
}

void HotelScreen::keepInSight() {
    auto& sitter = child<PAnimate>("pla");
    const Rect her = sitter.getBounds(*this);
    const auto hidden = [&](const DisplayObject* thing) {
        return thing != nullptr && thing->visible() && thing->getBounds(*this).intersects(her);
    };
    // The owner at the door is the visit's figure; the empty door has none.
    bool hides = hidden(door().find<DisplayObject>("mc.mc"));
    for (const char* name : kFoodStations) {
        const auto& food = child<Station>(name);
        hides = hides || (isAskedFor(food.Index) && hidden(&food));
    }
    const double wanted = hides ? kSeeThrough : 1;
    if (sitter.alpha() == wanted) {
        return; // a still screen stays still
    }
    const double now = sitter.alpha() + (wanted - sitter.alpha()) * kFadeStep;
    sitter.setAlpha(std::abs(wanted - now) < kFadeStep / 10 ? wanted : now);
}

bool HotelScreen::isAskedFor(int need) const {
    return std::ranges::any_of(
        quan_, [need](const Mao* pen) { return pen->petData && pen->petData->FindTask(need); });
}

void HotelScreen::startPlay() {
    child("btnhome").addEventListener(MouseEvent::MOUSE_DOWN, this, &HotelScreen::onHome);
    stop();
    initGame();
}

void HotelScreen::initGame() {
    const HotelRecord record = getShareObj();
    startScore_ = record.fenshu;
    startCoins_ = record.goldNum;
    player_.animate = nullptr;
    player_.release(Hand::left);
    player_.release(Hand::right);
    isGet_ = false;
    cur_cur_ = 0;

    const Level level = levelOf(record.lv);
    ioArr_ = level.needs;
    curTot_ = level.pets;
    game_TotTime_ = level.seconds;

    UIbar& bar = uibar();
    bar.setLV(record.lv);
    bar.setTot(level.tasks);
    bar.setTime(timeFormat(game_TotTime_ * static_cast<int>(kSecond)));
    bar.setMeny(startCoins_);
    bar.setScore(startScore_);

    auto& sitter = child<PAnimate>("pla");
    player_.animate = [&sitter](Hand hand, int frame) {
        (hand == Hand::left ? sitter.zuo : sitter.you) = frame;
        sitter.setZtai(PAnimate::kStanding);
    };
    pushPet();
    UIdistory();
    game_->makePlayer();
    openIO();
    TIP& trash = child<TIP>("tip12");
    trash.sub().setVisible(true);
    trash.setSelecte(true);

    MovieClip& countdown = child("daojishi");
    countdown.gotoAndPlay(2);
    countdown.addEventListener(STAT_GAME, this, &HotelScreen::statGame);
    child("mc_laji").addEventListener(MouseEvent::CLICK, this, &HotelScreen::onLaji);
}

void HotelScreen::pushPet() {
    petArr_.clear();
    for (int i = 0; i < curTot_; ++i) {
        const int owner = 1 + static_cast<int>(randomDraw() * kOwnerCount);
        petArr_.push_back(
            std::make_shared<Pet>(i % 2 == 0 ? kDog : kCat, owner, i, ioArr_, &randomDraw));
    }
}

void HotelScreen::goTime() {
    time_->start();
    time_->addEventListener(Timer::TIMER, clock_.get(), [this] { onTimer(); });
    addEventListener(Event::ENTER_FRAME, clock_.get(), [this] { onRun(); });
}

void HotelScreen::stopTime() {
    time_->stop();
    // A fresh owner: the clock's listeners end with the old one.
    clock_ = std::make_unique<Owner>();
}

void HotelScreen::onTimer() {
    --game_TotTime_;
    uibar().setTime(timeFormat(game_TotTime_ * static_cast<int>(kSecond)));
    if (game_TotTime_ == 0) {
        timeUp();
    }
}

void HotelScreen::timeUp() {
    if (uibar().isWin()) {
        winDay();
    } else {
        loseDay();
    }
}

void HotelScreen::winDay() {
    setAllisWin();
    UIdistory();
    // The pets in pens go on asking, now for their owners.
    time_->stop();
    isGet_ = true;
    onPlay_init();
}

void HotelScreen::loseDay() {
    stopTime();
    // What the level earned, or what the shop took, is undone.
    HotelRecord record = HotelStore::instance().read();
    record.fenshu = startScore_;
    record.goldNum = startCoins_;
    HotelStore::instance().save(record);
    distory();
    UIdistory();
    child("win").gotoAndStop(ResultPanel::kGameOver);
    if (++gameOverCount_ % kGameOversPerHouseAd == 0 && gameHost().adsSupported()) {
        gameHost().setBannerVisibility(false);
        gameHost().showHouseInterstitial();
    }
    child<PAnimate>("pla").setZtai(PAnimate::kLost);
}

void HotelScreen::setAllisWin() {
    for (const auto& pet : petArr_) {
        pet->wantOwner();
    }
    for (Station* station : childrenOf<Station>()) {
        if (station->petData && dynamic_cast<Mao*>(station) == nullptr) {
            if (MovieClip* inside = station->find("mc")) {
                inside->gotoAndStop(kActivityEnds);
            }
        }
    }
}

void HotelScreen::keepWin() {
    // Kept as soon as it is won, so that a game closed on the level-up panel loses nothing and
    // the menu's copy agrees with the hotel's.
    const UIbar& bar = uibar();
    HotelRecord record = HotelStore::instance().read();
    record.fenshu = bar.score();
    record.goldNum = bar.Meny();
    ++record.lv;
    HotelStore::instance().save(record);
    gameHost().storeFun1(record.lv, record.goldNum);
}

void HotelScreen::nextLv() {
    const HotelRecord record = HotelStore::instance().read();
    distory();
    child("win").gotoAndStop(1);
    if (gameHost().adsSupported() && interstitialBefore(record.lv)) {
        gameHost().showInterstitialAd(this, [this] { continuePlayGameSession(); });
    } else {
        continuePlayGameSession();
    }
}

void HotelScreen::continuePlayGameSession() {
    initGame();
}

bool HotelScreen::buyTime(int seconds, int price) {
    HotelRecord record = HotelStore::instance().read();
    if (record.goldNum < price) {
        return false;
    }
    record.goldNum -= price;
    HotelStore::instance().save(record);
    game_TotTime_ += seconds;
    uibar().setMeny(record.goldNum);
    return true;
}

void HotelScreen::pushUIEvent() {
    MovieClip& pause = child("pase");
    pause.removeEventListeners(MouseEvent::CLICK, this);
    pause.setButtonMode(true);
    pause.setAlpha(1);
    pause.addEventListener(MouseEvent::CLICK, this, &HotelScreen::onPause);
    MovieClip& shop = child("shandian");
    shop.setButtonMode(true);
    shop.addEventListener(MouseEvent::CLICK, this, [this] { child<TimeShop>("shangdian").Show(); });
}

void HotelScreen::UIdistory() {
    for (const char* button : {"pase", "shandian"}) {
        child(button).setButtonMode(false);
        child(button).removeEventListeners(MouseEvent::CLICK, this);
    }
    // Faded while it does nothing, so that a child does not wonder why; a tap on it is still
    // answered, by sound, as it already swells under the finger.
    MovieClip& pause = child("pase");
    pause.setAlpha(kResting);
    pause.addEventListener(MouseEvent::CLICK, this,
                           [] { MusicController::getInstance().play(kNotNow, 1); });
}

void HotelScreen::refuse(DisplayObject& tapped) {
    MusicController::getInstance().play(kNotNow, 1);
    headShake_.shake(tapped);
}

void HotelScreen::onPause() {
    stopTime();
    child("win").gotoAndStop(kPausedPanel);
}

void HotelScreen::onHome() {
    stopTime();
    distory();
    onPlay_end();
    gameHost().removefun();
}

void HotelScreen::distory() {
    hideTrashPicker();
    child("mc_laji").removeEventListeners(MouseEvent::CLICK, this);
    stopTime();
    onPlay_end();
    uibar().reset();
    child<TimeShop>("shangdian").Hit();
    game_->distory();
    child("fetchHint").setVisible(false);
    auto& sitter = child<PAnimate>("pla");
    sitter.setShou();
    sitter.setZtai(PAnimate::kStanding);
    resetAllIO();
}

void HotelScreen::hideTrashPicker() {
    child("mc_laji").setVisible(false);
}

} // namespace pawkeep::hotel
