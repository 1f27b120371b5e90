#pragma once

#include <functional>
#include <vector>

namespace pawkeep::hotel {

/// Gives uniform numbers in [0, 1).
using RandomSource = std::function<double()>;

/// One boarded pet: its kind, its owner, and the timer by which it asks for things.
class Pet {
public:
    /// The need on show of a pet that wants nothing.
    static constexpr int kContent = -1;

    /// `owner` is 1 to 5, `id` the place in the level's list, and `needs` is not empty.
    Pet(int kind, int owner, int id, std::vector<int> needs, RandomSource random);

    int SkillID() const { return kind_; }
    int getNPC() const { return player_; }
    int ID() const { return id_; }

    /// The need on show: a need id, the owner's id, or below 1 for none.
    int curTip() const { return curTip_; }
    bool FindTask(int id) const { return id == curTip_; }

    /// Counts one frame towards the next need, which is the owner when `isEnd`.
    void updata(bool isEnd);

    /// Shows the owner in place of whatever the pet wanted.
    void wantOwner() { curTip_ = player_; }

    /// The pending need has been served.
    void Finish();

    /// The teardown: the pet asks for nothing and its need clock starts over.
    void distory();

private:
    int drawNeed();

    int kind_;
    int player_;
    int id_;
    std::vector<int> iosArr_; ///< the level's needs
    std::vector<int> temArr_; ///< the needs already asked for
    RandomSource random_;
    int randID_; ///< frames from one served need to the next ask
    int ticks_ = 0;
    int tip_ = 0; ///< the pending need; while there is one the timer rests
    int curTip_ = kContent;
};

} // namespace pawkeep::hotel
