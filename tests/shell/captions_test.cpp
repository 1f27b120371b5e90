/*
 * Starts the game once in each language of kLanguages and measures the texts it shows against
 * their boxes. InLanguage stores the language choice on disk, launches and answers the consent
 * question; the tests then gather the text fields, and faultOf turns each into a list of its
 * faults, empty when it is fine. One test covers the caption clips, another the loading bar, the
 * leave and resume panels and the no-network dialog. The last one checks that a single press on a
 * caption inside a listening button acts once.
 */
#include "localization/languages.h"
#include "nnetwork/n_network.h"
#include "runtime/display/shape.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/text/text_field.h"
#include "shell/main.h"
#include "support/consent_answers.h"
#include "support/journeys.h"
#include "webgame/caption_clip.h"
#include "webgame/game_host.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace pawkeep::test {
namespace {

/// Below this a child can't read a caption from arm's length.
constexpr double kSmallestLegibleSize = 14;
// Spare room for a whole dimension, not for each side: a box 200 wide takes text up to 195 wide.
constexpr double kMargin = 5;

/// A game that starts in that language, as if the player had chosen it before.
struct InLanguage : TestGame {
    // The base class is built from optionsFor, so the stored choice is on disk before the game
    // exists.
    explicit InLanguage(const LanguageEntry& language) : TestGame(optionsFor(language)) {
        launch();
        // The loading bar writes its texts again once consent is settled.
        answerAsChild(*this);
        frames(1);
    }

    static Options optionsFor(const LanguageEntry& language) {
        // A folder must outlive the game that uses it, and the base class is built before any
        // member of InLanguage could hold one. The static list keeps them until the program ends,
        // one more for each game started.
        static std::vector<std::unique_ptr<TemporaryFolder>> folders;
        folders.push_back(std::make_unique<TemporaryFolder>());
        const nlohmann::json choice = {{"loc", language.shortCode},
                                       {"locFlag", language.iconLabel}};
        // A true result means that the write failed. ASSERT_FALSE can't be used in a function that
        // returns a value, so a failure is recorded here and the game starts all the same.
        EXPECT_FALSE(writeFileAtomically(folders.back()->path() / "stores" / "localization.json",
                                         choice.dump()));
        return {.dataFolder = folders.back()->path()};
    }
};

/// What is wrong with a written field, or nothing.
std::string faultOf(const TextField& field) {
    // Faults add up, so one failure message names them all, such as " missing glyphs size
    // 12.000000". A field without a size counts as 0 and is reported as too small.
    std::string fault;
    const double size = field.textFormat().size.value_or(0);
    if (field.text().empty() || field.text().find("!!!") != std::string::npos) {
        fault += " no text";
    }
    if (field.missingGlyphs() > 0) {
        fault += " missing glyphs";
    }
    if (size < kSmallestLegibleSize) {
        fault += " size " + std::to_string(size);
    }
    // Some scripts' lines stand far above and below their letters: what counts is what is drawn.
    const double height = std::min(field.textHeight(), field.drawable()->bounds().height);
    if (field.textWidth() + kMargin > field.width() || height + kMargin > field.height()) {
        fault += " outside its box";
    }
    return fault;
}

TEST(Captions, FitTheirBoxesLegiblyInEveryLanguage) {
    for (const LanguageEntry& language : kLanguages) {
        InLanguage game(language);
        Sprite& sheet = game.stage().addChild(make<Sprite>());
        // The backdrop is a Shape and goes in first, so it lies behind the captions; the cast to
        // MovieClip below passes over it.
        sheet.addChild(
            make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color::rgb(0xF4B96B)));
        int cell = 0;
        for (std::string_view name : captionClipNames()) {
            const Ref<MovieClip> caption = makeClip(name);
            // Four captions to a row: cell 6 falls in column 2 of row 1, at x = 170 + 2 * 315 =
            // 800 and y = 60 + 108 = 168.
            const int column = cell % 4;
            const int row = cell / 4;
            caption->setPosition(170 + column * 315, 60 + row * 108);
            sheet.addChild(caption);
            ++cell;
        }
        game.wait(100);
        for (const Ref<DisplayObject>& each : sheet.children()) {
            if (const auto* caption = dynamic_cast<const MovieClip*>(each.get())) {
                const auto& field = caption->child<TextField>("txt");
                EXPECT_EQ(faultOf(field), "")
                    << language.fileTag << " " << caption->symbolName() << " \"" << field.text()
                    << "\" at " << field.textFormat().size.value_or(0);
            }
        }
        // Every language is measured, but only these keep a picture, with the tag in its name to
        // tell them apart.
        if (std::set<std::string_view>{"DE", "RU", "ARA", "TH", "HI", "JA"}.contains(
                language.fileTag)) {
            game.keepPicture("shell-captions-" + std::string(language.fileTag));
        }
    }
}

TEST(ServiceTexts, FitTheirBoxesLegiblyInEveryLanguage) {
    for (const LanguageEntry& language : kLanguages) {
        InLanguage game(language);
        game.runtime().keyPress(Key::back);
        game.frames(1);
        // Until consent is settled the bar shows only its second frame's "please wait".
        const MovieClip& bar = game.root().child("bar_content");
        // The display tree owns these fields, so the pointers are good only within this pass,
        // while its game lives.
        std::vector<const TextField*> fields;
        for (const char* name : {"loading", "wait", "wait2"}) {
            // The bar need not have all three names on its current frame, so absent ones are left
            // out here; the assertion after the loop demands at least one.
            if (const TextField* field = bar.find<TextField>(name)) {
                fields.push_back(field);
            }
        }
        ASSERT_FALSE(fields.empty()) << language.fileTag;
        for (const char* path :
             {"leave_ui.exit", "leave_ui.leaveui_yes.yes", "leave_ui.leaveui_no.no",
              "resume_ui.resume", "resume_ui.leaveui_yes.ok"}) {
            // Unlike the bar's texts these are all required: a null goes into the list as it is
            // and fails the check in the last loop, before anything reads it.
            fields.push_back(game.stage().find<TextField>(std::string("leaveui.") + path));
        }
        NNetwork::INS().showDialog();
        for (const char* path : {"noNetwork.text_label", "noNetwork.okBtn.ok_label"}) {
            fields.push_back(game.stage().find<TextField>(path));
        }
        for (const TextField* field : fields) {
            ASSERT_NE(field, nullptr) << language.fileTag;
            EXPECT_EQ(faultOf(*field), "")
                << language.fileTag << " " << field->name() << " \"" << field->text() << "\" at "
                << field->textFormat().size.value_or(0);
        }
    }
}

TEST(Captions, RunTheMoreGamesActionOnceForAPressThatTheirButtonAlsoHears) {
    // Offline, the more games action ends in the no-network dialog, which gives the test something
    // to count.
    TestGame game({.offline = true});
    launchToStartPage(game);
    Sprite& button = game.stage().addChild(make<Sprite>());
    // The caption is a child of this button, so a press on it bubbles up to this listener, which
    // hands the same event to the handler.
    button.addEventListener(MouseEvent::MOUSE_DOWN, &button,
                            [](Event& press) { gameHost().btnLinkHandler(&press); });
    button.addChild(makeClip("Symbol51_1837")).setPosition(640, 384);
    game.frames(1);
    game.tap({640, 384});
    // A second dialog could lie unnoticed over the first, so the log is counted as well as the
    // dialog looked for.
    EXPECT_EQ(game.log.count("NNetworkDialog"), 1);
    EXPECT_NE(game.seen("noNetwork"), nullptr);
}

} // namespace
} // namespace pawkeep::test
