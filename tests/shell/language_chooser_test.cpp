/*
 * Drives the language list on the start page with simulated taps and reads the outcome back from
 * the display tree. Captions are compared as text, either looked up by name or taken from the
 * first text field inside a clip. Where a choice has to survive a restart, two games run one after
 * the other on the same temporary folder, so that what the first one stored decides what the
 * second one shows. The first of them sits in a block of its own, which destroys it before the
 * second opens the folder.
 */
#include "ads/rate_box_example.h"
#include "nnetwork/n_network.h"
#include "runtime/storage/stores.h"
#include "runtime/text/text_field.h"
#include "shell/main.h"
#include "standin/sample_app_rater.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// Searches depth first, in child order, and returns the first text field it meets, or null if the
// branch holds none. The pointer leads into the live display tree, so it is good only as long as
// that field exists.
const TextField* fieldIn(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        return field;
    }
    if (const auto* holder = dynamic_cast<const Sprite*>(&object)) {
        for (const Ref<DisplayObject>& each : holder->children()) {
            if (const TextField* found = fieldIn(*each)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A button without a caption yields an empty string, so the comparison in the test fails with a
// readable message instead of following a null pointer.
std::string playCaption(TestGame& game) {
    const TextField* caption = fieldIn(game.root().child("play_mc"));
    return caption != nullptr ? caption->text() : "";
}

/// Opens the chooser with a finger, and taps the button of that flag.
void choose(TestGame& game, std::string_view flag) {
    game.tap("chooser");
    // The flag is looked for only after the list has had two frames to open.
    game.frames(2);
    game.tap(flag);
    game.frames(1);
}

TEST(LanguageChooser, OpensToOneFingerWithAllItsRowsOnTheScreen) {
    TestGame game;
    launchToStartPage(game);
    game.tap("chooser");
    game.frames(2);
    const Sprite& chooser = game.root().child<Sprite>("languages.chooser");
    int buttons = 0;
    for (const Ref<DisplayObject>& each : chooser.children()) {
        // The pop-up is recognised by its 27 children and not by a name. Adding or removing a
        // language therefore means changing this number and the total below.
        if (const auto* popUp = dynamic_cast<const Sprite*>(each.get());
            popUp != nullptr && popUp->numChildren() == 27) {
            EXPECT_TRUE(popUp->visible());
            EXPECT_DOUBLE_EQ(popUp->alpha(), 1);
            for (const Ref<DisplayObject>& button : popUp->children()) {
                const Rect bounds = button->stageBounds();
                EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 &&
                            bounds.x + bounds.width <= Stage::kWidth &&
                            bounds.y + bounds.height <= Stage::kHeight)
                    << button->name();
                // A finger needs about 40 pixels of a 1280-wide screen.
                EXPECT_GE(bounds.height, 40) << button->name();
                ++buttons;
            }
        }
    }
    // Also proves that exactly one pop-up matched: none would leave the count at 0, and two would
    // bring it to 54.
    EXPECT_EQ(buttons, 27);
    game.keepPicture("shell-language-chooser-open");
}

TEST(LanguageChooser, SwitchesTheGameAtOnceAndKeepsTheChoiceAfterARestart) {
    struct Case {
        const char* flag;
        const char* play;
        const char* name;
    };
    // Entries that share a code with a later one come back as chosen.
    const std::vector<Case> cases = {
        {"de", "SPIELEN", "DEUTSCH"},
        {"es_ar", "JUGAR", "ESPAÑOL"},
        {"en_us", "PLAY", "ENGLISH"},
        {"ar", "العب", "العربية"},
    };
    // Shared by all the cases, so each one after the first starts from the language stored by the
    // one before and has to replace it. The device language "fr" is not among the cases, so
    // falling back on it would show.
    TemporaryFolder data;
    for (const Case& each : cases) {
        {
            TestGame game({.dataFolder = data.path(), .language = "fr"});
            launchToStartPage(game);
            choose(game, each.flag);
            EXPECT_EQ(playCaption(game), each.play) << each.flag;
            EXPECT_EQ(game.seen(each.flag), nullptr) << "the list closes at the choice";
        }
        TestGame again({.dataFolder = data.path(), .language = "fr"});
        launchToStartPage(again);
        EXPECT_EQ(playCaption(again), each.play) << each.flag;
        EXPECT_EQ(again.root().child("languages.chooser.flag").currentLabel(), each.flag);
        EXPECT_EQ(again.root().child<TextField>("languages.chooser.txt").text(), each.name);
    }
}

// Returns "(none)" both when nothing of that name is seen and when it is no text field, which
// keeps those apart from a field that is merely empty.
std::string textOf(TestGame& game, std::string_view name) {
    const auto* field = dynamic_cast<const TextField*>(game.seen(name));
    return field != nullptr ? field->text() : "(none)";
}

TEST(LanguageChooser, ChangesTheTextsOfEveryDialogToo) {
    TestGame game({.language = "en"});
    launchToStartPage(game);
    // Past start-up's ten seconds, in which a loss of focus brings no resume panel.
    game.wait(5000);
    // The leave dialog has written its labels before the choice, the rating prompt its texts.
    game.runtime().keyPress(Key::back);
    game.frames(1);
    EXPECT_EQ(textOf(game, "yes"), "YES");
    game.tap("leaveui_no");
    choose(game, "de");

    game.runtime().keyPress(Key::back);
    game.frames(1);
    EXPECT_EQ(textOf(game, "exit"), "Spiel beenden?");
    EXPECT_EQ(textOf(game, "yes"), "JA");
    EXPECT_EQ(textOf(game, "no"), "NEIN");
    // The strip's text may come later than the dialog itself, so it is polled for up to 3000 ms
    // before its wording is compared.
    EXPECT_TRUE(game.waitUntil([&] { return game.seen("txtMG") != nullptr; }, 3000));
    EXPECT_EQ(textOf(game, "txtMG"), "MEHR SPIELE") << "the publisher's strip in the dialog";
    game.tap("leaveui_no");

    game.runtime().deactivate();
    game.runtime().activate();
    game.frames(1);
    EXPECT_EQ(textOf(game, "resume"), "Weiterspielen");
    EXPECT_EQ(textOf(game, "ok"), "OK");
    game.tap("resume_ui");

    NNetwork::INS().showDialog();
    game.frames(1);
    EXPECT_EQ(textOf(game, "text_label"), "KEINE VERBINDUNG ZUM NETZ");
    game.tap("okBtn");

    // A store without in-app reviews: the prompt is the rater's own dialog, with the texts.
    dynamic_cast<standin::SampleAppRater&>(game.runtime().services().get<AppRater>())
        .device()
        .installer = InstallerStore::amazon;
    RateBoxExample::ins()->showRatingDialog();
    game.frames(1);
    EXPECT_EQ(textOf(game, "title"), "Bewerte uns");
}

TEST(LanguageChooser, StartsInTheDeviceLanguageOnlyAtTheFirstLaunch) {
    TemporaryFolder data;
    {
        TestGame game({.dataFolder = data.path(), .language = "pt-BR"});
        launchToStartPage(game);
        EXPECT_EQ(game.root().child("languages.chooser.flag").currentLabel(), "pt");
    }
    // No flag was tapped in the first run, yet "ja" has no effect here: the language of the first
    // launch counts as the stored one from then on.
    TestGame later({.dataFolder = data.path(), .language = "ja"});
    launchToStartPage(later);
    EXPECT_EQ(later.root().child("languages.chooser.flag").currentLabel(), "pt");
}

} // namespace
} // namespace pawkeep::test
