#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep::hotel {

/// The heads-up bar: level, coins, score, the day's clock and the task bar. The level and the
/// coins are mirrored to the root for the main menu's hotel tile.
class UIbar : public MovieClip {
public:
    static constexpr int kFullFrame = 100;

    explicit UIbar(const ClipArt& art);

    int LV() const { return lv_; }
    /// Also stores the level.
    void setLV(int lv);
    int Meny() const { return meny_; }
    void setMeny(int coins);
    int score() const { return score_; }
    void setScore(int score);
    const std::string& Time() const { return time_; }
    void setTime(std::string time);

    int tot() const { return tot_; }
    /// A new target, and the tasks counted afresh.
    void setTot(int tot);
    int curr() const { return curr_; }
    void setCurr(int curr);
    /// The task bar is full.
    bool isWin() const;

    /// Shows what is stored, a clock of "00:00" and an empty task bar.
    void reset();

private:
    void mirror();
    void showTasks();

    int lv_ = 1;
    int meny_ = 0;
    int score_ = 0;
    std::string time_;
    int tot_ = 1;
    int curr_ = 0;
};

} // namespace pawkeep::hotel
