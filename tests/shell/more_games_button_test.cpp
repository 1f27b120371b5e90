#include "hotel/hotel_screen.h"
#include "hotel/ui_bar.h"
#include "runtime/sound/sound_mixer.h"
#include "salon/salon_controller.h"
#include "support/journeys.h"
#include "webgame/music_name_defined.h"

#include <gmock/gmock.h>

#include <functional>

namespace pawkeep::test {
namespace {

/// A More games of a screen, reached by pointer from the menu.
struct Screen {
    const char* name;
    std::function<DisplayObject&(TestGame&)> open;
};

/// More games on that screen of the salon, or on the first that shows it.
DisplayObject& salonMore(TestGame& game, int tile, int frame = 0) {
    pickTile(game, tile);
    SalonController* salon = nullptr;
    if (!game.waitUntil(
            [&] {
                clearTheWay(game);
                salon = dynamic_cast<SalonController*>(game.seen("bgClip"));
                return salon != nullptr && salon->runningStep() != nullptr;
            },
            10000)) {
        throw std::runtime_error("the salon never opened");
    }
    for (MovieClip* more = nullptr;; salon->_nextGame()) {
        more = salon->find("main.btnMoreGame");
        if (more != nullptr && more->visible() && salon->child("main").currentFrame() >= frame) {
            game.wait(1600);
            return *more;
        }
    }
}

DisplayObject& hotelMore(TestGame& game) {
    openHotel(game);
    return game.root().childrenOf<hotel::HotelScreen>().front()->uibar().child("more");
}

// With the network up but no list of games known, as when the publisher's server is dead or
// fails, More games opens nothing; it still answers the tap with the padlock's sound and a shake.
TEST(MoreGames, WithNoListKnownATapIsAnsweredLikeAPadlockThatCanDoNothing) {
    const Screen screens[] = {
        {"salon 2", [](TestGame& game) -> DisplayObject& { return salonMore(game, 5); }},
        {"salon 2, dress-up",
         [](TestGame& game) -> DisplayObject& { return salonMore(game, 5, 12); }},
        {"salon 3", [](TestGame& game) -> DisplayObject& { return salonMore(game, 15); }},
        {"hotel", hotelMore},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        TestGame game;
        game.server().setFault("/index.php", standin::Fault::wrong(500));
        launchToStartPage(game);
        playToMenu(game);
        DisplayObject& more = screen.open(game);
        const double rest = more.x();
        game.tap(game.reach(more));
        // Once, though a caption and its button may both hear the touch.
        EXPECT_THAT(game.runtime().sounds().sounding(),
                    testing::Contains(MusicNameDefined::LOCKED).Times(1));
        double farthest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            game.frames(1);
            farthest = std::max(farthest, std::abs(more.x() - rest));
        }
        EXPECT_GT(farthest, 2) << "it shakes";
        EXPECT_EQ(more.x(), rest) << "and comes back to rest";
        EXPECT_EQ(game.stage().find("moreGames"), nullptr);
    }
}

} // namespace
} // namespace pawkeep::test
