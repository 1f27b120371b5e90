#include "publisher/construct/more_games_view.h"
#include "publisher/more_games_app.h"
#include "publisher_fixture.h"
#include "runtime/storage/folders.h"
#include "runtime/storage/json_reader.h"
#include "runtime/text/text_field.h"
#include "support/nested_json.h"
#include "support/temporary_folder.h"

namespace pawkeep::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MoreGames, CompareIconStampsDigitByDigit) {
    const struct {
        const char* fresh;
        const char* stored;
        bool newer;
    } cases[] = {
        {"2021-03-05", "2021-02-28", true},
        {"2021-02-28", "2021-03-05", false},
        {"2021-03-05", "2021-03-05", false},
        {"2021-03", "2021-03-05", false},
        {"2021-03-05 1", "2021-03-05", true},
        {"x9", "19", false},
        {"", "1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNewVersion(c.fresh, c.stored), c.newer) << c.fresh << " against " << c.stored;
    }
}

struct Shown : Publisher {
    using Publisher::Publisher;

    /// The titles of the rows that can be seen, top to bottom.
    std::vector<std::string> visibleTitles() {
        std::vector<std::pair<double, std::string>> rows;
        for (int i = 0; i < MoreGamesView::ROWS; ++i) {
            const DisplayObject* row = seen("row" + std::to_string(i));
            if (row == nullptr) {
                continue;
            }
            const Rect box = row->stageBounds();
            if (box.y >= 0 && box.bottom() <= Stage::kHeight + 1) {
                rows.emplace_back(
                    box.y, static_cast<const Sprite*>(row)->child<TextField>("txtTitle").text());
            }
        }
        std::ranges::sort(rows);
        std::vector<std::string> titles;
        titles.reserve(rows.size());
        for (auto& [y, title] : rows) {
            titles.push_back(title);
        }
        return titles;
    }
};

TEST(MoreGames, FlingToBothEndsAndOpenTheTappedGame) {
    Shown game;
    game.start();
    VelMora::showMoreGamesApp(*game.host);
    ASSERT_TRUE(game.waitForReach("row0"));
    game.wait(3000);
    game.keepPicture("more-games-top");
    const std::vector<std::string> top = game.visibleTitles();
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), "Splashy Whale (sample)");
    EXPECT_EQ(game.seen("btnUp"), nullptr);
    EXPECT_NE(game.seen("btnDown"), nullptr);

    game.drag({640, 700}, {640, 100}, 4);
    game.wait(3000);
    game.keepPicture("more-games-bottom");
    EXPECT_EQ(game.visibleTitles().back(), "Duckling Ahoy (sample)");
    EXPECT_NE(game.seen("btnUp"), nullptr);
    EXPECT_EQ(game.seen("btnDown"), nullptr);

    game.drag({640, 100}, {640, 700}, 4);
    game.wait(3000);
    EXPECT_EQ(game.visibleTitles(), top);

    game.takeEvents();
    game.tap("row1");
    EXPECT_THAT(game.takeEvents(), ElementsAre(VelMora::MOREAPPS_CLICKED));
    EXPECT_THAT(game.system().openedLinks(),
                ElementsAre(game.server().baseUrl() + "/publisher/store/cupcake"));
    EXPECT_NE(game.seen("moreGames"), nullptr);
}

TEST(MoreGames, AnswerTheBackAndMenuKeysBeforeTheLeaveDialog) {
    Shown game;
    game.start();
    std::vector<bool> heard;
    Owner leaveDialog;
    game.runtime().addEventListener(KeyboardEvent::KEY_DOWN, &leaveDialog, [&](KeyboardEvent& key) {
        heard.push_back(key.isDefaultPrevented());
    });
    game.runtime().keyPress(Key::back);
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_FALSE(game.runtime().hasExited());

    for (const Key key : {Key::back, Key::menu}) {
        VelMora::showMoreGamesApp(*game.host);
        ASSERT_NE(game.seen("moreGames"), nullptr);
        game.takeEvents();
        game.runtime().keyPress(key);
        EXPECT_EQ(game.seen("moreGames"), nullptr);
        EXPECT_THAT(game.takeEvents(), ElementsAre(VelMora::MOREAPPS_DISMISSED));
    }
    EXPECT_THAT(heard, ElementsAre(true));
    game.runtime().keyPress(Key::menu);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(MoreGames, OpenOfflineFromWhatTheLastRunKept) {
    TemporaryFolder data;
    {
        Shown online({.dataFolder = data.path()});
        online.start();
        ASSERT_TRUE(online.waitUntil(
            [] { return VelMora::hub().moreGames->viewList().size() == 12; }, 3000));
        online.wait(8000);
    }
    Shown offline({.dataFolder = data.path(), .offline = true});
    offline.start();
    EXPECT_TRUE(VelMora::moreGamesEnable());
    VelMora::showMoreGamesApp(*offline.host);
    ASSERT_NE(offline.seen("moreGames"), nullptr);
    offline.frames(2);
    EXPECT_EQ(offline.visibleTitles().front(), "Splashy Whale (sample)");
    EXPECT_NE(offline.seen("icon"), nullptr);
    offline.keepPicture("more-games-offline");
}

TEST(MoreGames, SkipStoredEntriesThatAreMissingBrokenOrOutsideTheirFolder) {
    Shown game({.offline = true});
    const Folder& documents = game.runtime().folders().documents;
    const std::string folder = "corvanta/moreApps/";
    documents.writeString(folder + "list_" + Publisher::key() + ".jsn",
                          "30_101,../../x_1,31_102,31_103,32_104,33_105");
    documents.writeString(folder + "30/101/info.jsn",
                          R"({"campaign_id":30,"id_game":101,"title":"Kept","icon_loaded":false})");
    documents.writeString(folder + "31/102/info.jsn", R"({"campaign_id":31,)");
    documents.writeBytes(folder + "32/104/info.jsn", "\x01");
    documents.writeString(folder + "33/105/info.jsn",
                          R"({"campaign_id":33,"id_game":105,"title":"Deep","more":)" +
                              nestedArrays(kDeepestJson) + "}");
    game.start();
    EXPECT_THAT(VelMora::hub().moreGames->viewList(), ElementsAre("30_101"));
    EXPECT_TRUE(VelMora::moreGamesEnable());
}

TEST(MoreGames, NeverOpenWithoutAListAndNoDismissalWhenClosed) {
    Shown game({.offline = true});
    game.start();
    VelMora::showMoreGamesApp(*game.host);
    EXPECT_EQ(game.seen("moreGames"), nullptr);
    EXPECT_FALSE(VelMora::hub().moreGames->hide());
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(MoreGames, KeepTheirOrderAndGamesThatTheServerDropsUntilTheNextRun) {
    Shown game({.offline = true});
    game.start();
    MoreGamesApp& model = *VelMora::hub().moreGames;
    const auto listOf = [](const std::vector<std::pair<int, std::string>>& games) {
        MoreGamesList list;
        for (auto& [id, stamp] : games) {
            list.games.push_back({.campaignId = 1, .idGame = id, .iconLastUpdate = stamp});
        }
        return list;
    };
    model.newGamesListFromServer(listOf({{1, "2021-01-01"}, {2, "2021-01-01"}}));
    model.newGamesListFromServer(listOf({{3, "2021-01-01"}, {2, "2021-01-01"}}));
    EXPECT_THAT(model.viewList(), ElementsAre("1_1", "1_2", "1_3"));
    const GameInfo* before = model.getGameInfo(1)->get();
    model.newGamesListFromServer(listOf({{2, "2021-01-01"}}));
    EXPECT_EQ(model.getGameInfo(1)->get(), before);
    model.newGamesListFromServer(listOf({{2, "2021-02-01"}}));
    EXPECT_NE(model.getGameInfo(1)->get(), before);
    EXPECT_EQ(model.getGameInfo(3), nullptr);
}

} // namespace
} // namespace pawkeep::test
