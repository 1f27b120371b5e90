/*
 * Plays the two pet choosers as a child would, by tapping their clips, and reads the outcome from
 * the shared DataVo and from a count of NEXT_GAME events. The carousel must wrap smoothly at both
 * ends, and the board must accept only the first tap.
 */
#include "salon/pet_choosers.h"
#include "support/test_game.h"
#include "webgame/api.h"
#include "webgame/data_vo.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

class ChooserTest : public testing::Test, public Owner {
protected:
    MovieClip& showChooser(const char* mainClip, IGameStep& step) {
        const Ref<MovieClip> main = makeClip(mainClip);
        main->setPosition(640, 160);
        game.stage().addChild(main);
        step.play(*main);
        game.frames(1);
        game.keepPicture(std::string(mainClip) + "_chooser");
        // Registered with the fixture as owner. Each choice is announced by one event, so the
        // count also reveals a choice made twice.
        API::eventListener().add(GameType::NEXT_GAME, this, [this] { ++choices; });
        return *main;
    }

    TestGame game;
    int choices = 0;
};

TEST_F(ChooserTest, TheCarouselComesRoundAtEitherEnd) {
    PetCarousel carousel;
    MovieClip& main = showChooser("Main_573", carousel);
    MovieClip& strip = main.child("stepMC.childMain");
    const auto turn = [&](const char* arrow, int times) {
        for (int time = 0; time < times; ++time) {
            game.tap(main.child(arrow));
            // Lets the strip finish its slide before the next tap.
            game.wait(500);
        }
    };
    turn("btnRight", PetCarousel::kPositions);
    // A full round ends where it began, so the carousel opens on position 5. Positions count from
    // 1 and stops from 0, hence kStops[4].
    EXPECT_EQ(carousel.position(), 5);
    EXPECT_DOUBLE_EQ(strip.x(), PetCarousel::kStops[4]);

    turn("btnLeft", 4);
    ASSERT_EQ(carousel.position(), 1);
    const double width = strip.width();
    game.tap(main.child("btnLeft"));
    EXPECT_EQ(carousel.position(), 10);
    // Read straight after the tap, before the slide: going left from position 1, the strip first
    // leaps by nearly its own width and then glides to stop 10, so the wrap looks like any other
    // turn.
    EXPECT_LT(strip.x(), PetCarousel::kStops[0] - width * 0.9) << "jumps by its own width";
    game.wait(500);
    EXPECT_DOUBLE_EQ(strip.x(), PetCarousel::kStops[9]);
    turn("btnRight", 1);
    EXPECT_EQ(carousel.position(), 1);
    EXPECT_DOUBLE_EQ(strip.x(), PetCarousel::kStops[0]);

    turn("btnRight", 2);
    game.tap(main.child("btnNext1"));
    // Two turns right of position 1 is position 3, and that number becomes the pet.
    EXPECT_EQ(DataVo::getInstance().petNo, 3);
    EXPECT_EQ(choices, 1);
}

TEST_F(ChooserTest, TheBoardTakesOneChoice) {
    PetBoard board;
    MovieClip& main = showChooser("Main_1147", board);
    game.tap(main.child("p11"));
    game.tap(main.child("p7"));
    EXPECT_EQ(DataVo::getInstance().petNo, 11);
    EXPECT_EQ(choices, 1);
    board.dispose();
}

} // namespace
} // namespace pawkeep::test
