#pragma once

#include "hotel/hotel_store.h"
#include "hotel/markers.h"
#include "hotel/rules/player_mode.h"
#include "runtime/time/timer.h"
#include "webgame/elastic_btn_helps.h"
#include "webgame/head_shake.h"

#include <map>
#include <memory>
#include <vector>

namespace pawkeep::hotel {

class Game;
class MoveEnd;
class Pet;
class Toola11;
class UIbar;

/// The pet hotel: one screen that plays its levels one after another. A level starts with a
/// countdown, then owners bring their pets, the player serves the pets' needs against the clock,
/// and, when the task bar is full at the end of the day, the owners come back for their pets.
/// Set-up and the level's flow are in hotel_screen.cpp, the door in hotel_door.cpp and the
/// service at stations, pens and trash in hotel_service.cpp.
class HotelScreen : public MovieClip, public MarkerHost {
public:
    static constexpr const char* STAT_GAME = "statGame";

    explicit HotelScreen(const ClipArt& art);
    ~HotelScreen() override;

    /// Starts the stored level.
    void initGame();
    /// Goes on to the level that the win stored.
    void nextLv();
    /// Starts or resumes the clock and the pets' needs.
    void goTime();
    void stopTime();

    HotelRecord getShareObj() { return HotelStore::instance().getShareObj(); }
    /// Sells seconds for coins; false, and nothing changes, when the coins are too few.
    bool buyTime(int seconds, int price);

    bool isNpc() const override { return isNpc_; }
    Game& game() override { return *game_; }
    void hideTrashPicker() override;
    void refuse(DisplayObject& tapped) override;

    // What the screen shows, for those who watch it.
    bool isGet() const { return isGet_; }
    int game_TotTime() const { return game_TotTime_; }
    bool clockRuns() const { return time_->running(); }
    const PlayerMode& player() const { return player_; }
    UIbar& uibar() const;

private:
    // hotel_screen.cpp: set-up and the level's flow.
    void setUp();
    /// Where the sitter stands over the owner at the door, or over food that a pet asks for, she
    /// turns see-through.
    void keepInSight();
    bool isAskedFor(int need) const;
    void startPlay();
    void pushPet();
    void onTimer();
    void timeUp();
    void winDay();
    /// Stores the level just completed, with what it earned, as the next one to play.
    void keepWin();
    void loseDay();
    void setAllisWin();
    void continuePlayGameSession();
    void pushUIEvent();
    /// Disarms the pause and shop buttons, which `pushUIEvent` arms.
    void UIdistory();
    void onPause();
    void onHome();
    /// The teardown of a level: clock, walk, bar, sitter and stations back to their start.
    void distory();

    // hotel_door.cpp: the owners at the door.
    void statGame();
    void addNPC(int ID, int BB, int stat, bool walksIn);
    void onPlay_over();
    void onPlay_out();
    void onPlay_init();
    void pushTask();
    void handBack();
    void onPlay_end();
    Toola11& door() const;
    void pointTheWay();
    const DisplayObject* petToFetch() const;

    // hotel_service.cpp: stations, pens and trash.
    void setTIP();
    void hitAllBtn();
    void showStation(const TIP& marker, bool shown);
    void openIO();
    void on_Move_End(MoveEnd& event);
    void takeFood(const Station& station);
    void useDevice(Station& station);
    void pushObject(Mao& pen);
    void throwAway();
    void onActionEnd(Event& event);
    void onRun();
    void onLaji(Event& event);
    void resetAllIO();
    void countTask();
    void popBubble(MovieClip& bubble, int frame);
    MovieClip& bubbleOf(const Mao& pen) const;
    void releaseMarkersOf(const Station& station);

    Game* game_ = nullptr;
    PlayerMode player_;
    std::vector<std::shared_ptr<Pet>> petArr_;
    int cur_cur_ = 0;
    int curTot_ = 0;
    bool isGet_ = false;
    bool isNpc_ = false;
    std::vector<int> ioArr_;
    std::vector<TIP*> iosArr_;
    std::vector<Mao*> quan_;
    /// The home height of each need bubble, by name.
    std::map<std::string, double> yy_;
    int game_TotTime_ = 0;
    std::unique_ptr<Timer> time_;
    int startScore_ = 0;
    int startCoins_ = 0;
    int gameOverCount_ = 0;
    /// The clock and the pets' needs; it ends with them.
    std::unique_ptr<Owner> clock_;
    HeadShake headShake_;
    ElasticBtnHelps paseHover_;
    ElasticBtnHelps soundHover_;
};

} // namespace pawkeep::hotel
