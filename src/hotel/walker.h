#pragma once

#include "hotel/rules/grid.h"
#include "runtime/display/movie_clip.h"

#include <deque>

namespace pawkeep::hotel {

class PAnimate;

/// Sent, bubbling, when the sitter has reached a marker.
class MoveEnd : public Event {
public:
    static constexpr const char* SEND_END = "send_end";

    explicit MoveEnd(std::string data) : Event(SEND_END, true), data_(std::move(data)) {}

    /// The instance name of the marker reached; empty for none.
    const std::string& _data() const { return data_; }

private:
    std::string data_;
};

/// Walks the sitter over the floor to the markers that the player queues, one cell every two
/// frames. Its layer covers the floor, unseen, so that taps on the floor reach nothing below it.
class Game : public Sprite {
public:
    /// `screen` holds the sitter "pla" and the markers. The floor is always the hotel's; the other
    /// sizes are those that the screen's set-up hands over.
    Game(int square, int row, int col, int block, Sprite& screen);

    /// Puts the sitter back on its first cell, standing.
    void makePlayer();
    /// Starts the walk to the oldest queued marker, unless a walk is under way or the sitter is
    /// hidden.
    void onGo();
    /// Goes on with the queue, if there is one.
    void nextPoint();
    /// Ends the walk where the sitter stands and empties the queue; the markers become idle.
    void distory();

    /// Queues a walk to that marker's cell.
    void queue(const std::string& marker, Cell cell);
    /// Takes a queued marker out again. False when it was not queued.
    bool unqueue(const std::string& marker);
    bool isQueued(const std::string& marker) const;

    bool isMove() const { return isMove_; }
    PAnimate& player() const;
    /// The sitter's cell.
    Cell playerCell() const;

private:
    struct Target {
        Cell cell;
        std::string marker;
    };

    void onGridClick(Cell target);
    void step();
    void arrive();
    void releaseMarker(const std::string& name);
    void drawFloor();

    Sprite& screen_;
    Grid grid_;
    int square_;
    std::deque<Target> queue_;
    std::vector<Cell> route_;
    std::size_t index_ = 0;
    std::string currtip_;
    bool isMove_ = false;
};

} // namespace pawkeep::hotel
