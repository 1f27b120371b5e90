/*
 * Tests the text commands that drive the game: each gets an answer, which is "ok", data, or a line
 * beginning with "error: ". The first test sends good and bad commands to a small scene and then
 * reads the scene back as JSON. The second plays the same commands twice and compares both the
 * answers and the picture.
 */
#include "app/driver.h"
#include "graphics/codecs.h"
#include "runtime/storage/atomic_file.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pawkeep {
namespace {

TEST(Driver, AnswersEachCommandWithOneLine) {
    test::TestGame game({.size = WindowSize{640, 360}}, R"(
symbol TestSign frames=9
  label later 4
  text name=txt at=10,20 size=200,50 text="Hello"
)");
    game.stage().addChild(makeClip("TestSign"));
    // The space shows that "shot" takes the rest of the line as its path.
    const std::string file = game.folder.path() / "a shot.png";
    for (const std::string command : {"wait 100", "tap 5 5", "network down", "key menu"}) {
        EXPECT_EQ(answerCommand(game, command), "ok") << command;
    }
    // Covers an empty line, an unknown command, missing, non-numeric and negative arguments, an
    // unknown key and a file that can't be written.
    for (const std::string command :
         {"", "fly", "tap 1", "tap 1 nan", "frames -1", "key enter", "shot /no/such/folder.png"}) {
        EXPECT_THAT(answerCommand(game, command), testing::StartsWith("error: ")) << command;
    }
    EXPECT_EQ(answerCommand(game, "sounds"), "[]");
    EXPECT_EQ(answerCommand(game, "shot " + file), "ok");
    EXPECT_EQ(decodePicture(readFile(file).value()).value().width(), 640);

    const auto sign = nlohmann::json::parse(answerCommand(game, "tree"))["children"][0];
    EXPECT_EQ(sign["symbol"], "TestSign");
    // The accepted commands moved the clip on to frame 6. The label began at frame 4 and still
    // holds there.
    EXPECT_EQ(sign["frame"], 6);
    EXPECT_EQ(sign["label"], "later");
    EXPECT_EQ(sign["children"][0]["text"], "Hello");
    EXPECT_EQ(sign["children"][0]["bounds"], nlohmann::json({10, 20, 200, 50}));
}

// So a bug report's commands show the bug again, and a screenshot can be compared with the last.
TEST(Driver, TheSameSeedAndCommandsGiveTheSameRun) {
    const auto play = [] {
        test::TestGame game({.seed = 5});
        game.launch();
        std::string answers;
        // Past the loading screen, and from the start page into a game.
        for (const std::string command :
             {"wait 6000", "tap 640 675", "wait 1500", "tree", "sounds"}) {
            answers += answerCommand(game, command) + '\n';
        }
        // The pair holds copies, so the picture outlives the game, which ends with this call. The
        // second run therefore starts from a new game.
        return std::pair{answers, game.screen()};
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second);
}

} // namespace
} // namespace pawkeep
