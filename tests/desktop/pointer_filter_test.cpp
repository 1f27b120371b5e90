/*
 * Drives a PointerFilter on made-up time and compares what reaches a RecordingSink with the exact
 * lines expected. The clock moves on only in the fixture's move(), so each test sets the gap
 * between moves and nothing sleeps. Presses and releases are given the sink directly, while a move
 * is first handed to the filter and reaches the sink only through deliverDueMove().
 */
#include "desktop/pointer_filter.h"

#include "recording_sink.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Pointers : public testing::Test {
protected:
    static constexpr auto kMouse = PointerFilter::kMouse;
    static constexpr PointerFilter::PointerId kThumb = 7;
    static constexpr PointerFilter::PointerId kPalm = 8;

    // The default gap is longer than a sixtieth of a second (about 16.7 ms), so the rate limit
    // holds back none of these moves.
    void move(PointerFilter::PointerId pointer, double x, double y,
              std::chrono::milliseconds after = 20ms) {
        now += after;
        filter.move(pointer, {x, y});
        filter.deliverDueMove(sink, now);
    }

    PointerFilter filter;
    test::RecordingSink sink;
    PointerFilter::Clock::time_point now;
};

TEST_F(Pointers, AWobblyTapIsATapWhereTheFingerLanded) {
    filter.press(sink, kThumb, {100, 100});
    // The finger strays by 7 and 6, about 9.2 in a straight line, which still counts as a tap.
    move(kThumb, 107, 94);
    filter.release(sink, kThumb, {108, 95});
    EXPECT_THAT(sink.take(), ElementsAre("move 100 100", "press 100 100", "release 100 100"));
}

TEST_F(Pointers, PastTheSlopEveryMoveCountsAndOnlyTheFirstFingerDoes) {
    filter.press(sink, kThumb, {100, 100});
    filter.press(sink, kPalm, {500, 500});
    move(kPalm, 600, 600);
    move(kMouse, 700, 700);
    filter.release(sink, kPalm, {600, 600});
    move(kThumb, 120, 100);
    // Only 1 away from the landing point, but the move to 120 has already ended the tap, so this
    // one is reported too.
    move(kThumb, 101, 100);
    filter.release(sink, kThumb, {102, 100});
    move(kPalm, 650, 650);
    EXPECT_THAT(sink.take(), ElementsAre("move 100 100", "press 100 100", "move 120 100",
                                         "move 101 100", "move 102 100", "release 102 100"));
}

TEST_F(Pointers, AFastMouseGivesAtMostSixtyMovesASecondAndEndsWhereItStopped) {
    for (int x = 1; x <= 1000; ++x) {
        move(kMouse, x, 0, 1ms);
    }
    // A gap of 16.7 ms rounded up to whole steps of 1 ms is 17 ms, or about 58 moves in the 1000
    // ms, hence a range and not one number.
    EXPECT_THAT(sink.take().size(), testing::AllOf(testing::Ge(55U), testing::Le(60U)));
    ASSERT_TRUE(filter.nextMoveDue());
    filter.deliverDueMove(sink, *filter.nextMoveDue());
    EXPECT_THAT(sink.take(), ElementsAre("move 1000 0"));
    EXPECT_FALSE(filter.nextMoveDue());
}

TEST_F(Pointers, AFingerWhoseReleaseIsLostBlocksNoOther) {
    filter.press(sink, kThumb, {1, 1});
    sink.take();
    // The release is reported at the finger's last place, and the next finger then counts as the
    // first.
    filter.releaseAny(sink);
    filter.press(sink, kPalm, {50, 50});
    EXPECT_THAT(sink.take(), ElementsAre("release 1 1", "move 50 50", "press 50 50"));
}

} // namespace
} // namespace pawkeep
