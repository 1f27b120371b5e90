#pragma once

#include "platform/input.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace pawkeep {

/// Turns a mouse and any number of fingers into the one steady pointer that the games expect:
/// only the first to go down counts, a wobbly tap is a tap, and a fast mouse scrubs no faster than
/// a slow one.
class PointerFilter {
public:
    using Clock = std::chrono::steady_clock;
    using PointerId = std::int64_t;

    /// In stage coordinates.
    struct Position {
        double x = 0;
        double y = 0;
        bool operator==(const Position&) const = default;
    };

    /// Any other id is a finger.
    static constexpr PointerId kMouse = -1;
    /// How far a pressed pointer may stray before it counts as moving.
    static constexpr double kSlop = 12;
    static constexpr std::chrono::microseconds kMoveInterval{1'000'000 / 60 + 1};

    /// Notes the position, for `deliverDueMove` to hand on.
    void move(PointerId pointer, Position position);
    void press(InputSink& sink, PointerId pointer, Position position);
    void release(InputSink& sink, PointerId pointer, Position position);
    /// Lifts whatever is down, for when its own release may never arrive.
    void releaseAny(InputSink& sink);

    /// Hands on the latest position, unless the last move was too recent.
    void deliverDueMove(InputSink& sink, Clock::time_point now);
    /// When the move that is being held back falls due.
    std::optional<Clock::time_point> nextMoveDue() const;

private:
    void deliverMove(InputSink& sink);

    std::optional<PointerId> down_;
    bool withinSlop_ = false;
    std::optional<Position> latest_;
    std::optional<Position> delivered_;
    Clock::time_point nextMove_;
};

} // namespace pawkeep
