/*
 * Leads from launch to the menu, a picker tile or the hotel, by tapping a button and then waiting
 * for the root's label to change. Popups and advertisements can come at any moment, so awaitScreen
 * clears them on each poll and not just once.
 */
#include "support/journeys.h"

#include "support/consent_answers.h"
#include "support/sample_ads.h"

namespace pawkeep::test {
namespace {

constexpr double kPatience = 30000;
constexpr double kSettling = 200;

void awaitScreen(TestGame& game, const std::string& label) {
    const auto arrived = [&] {
        clearTheWay(game);
        return game.root().currentLabel() == label;
    };
    if (!game.waitUntil(arrived, kPatience)) {
        throw std::runtime_error("the screen " + label + " never came");
    }
}

void scrollTo(TestGame& game, const DisplayObject& tile) {
    constexpr int kMostStrokes = 8;
    constexpr double kLowestInView = 600;
    // The bounds are read again before each stroke, so dragging stops as soon as the tile's centre
    // is at 600 or higher up. A tile already there is not dragged at all.
    for (int stroke = 0; stroke < kMostStrokes && tile.stageBounds().center().y > kLowestInView;
         ++stroke) {
        game.drag({640, 600}, {640, 450}, 20);
        game.wait(1000);
    }
}

} // namespace

void clearTheWay(TestGame& game) {
    if (consentPopupIsUp(game)) {
        answerAsChild(game);
    }
    sitThroughInterstitial(game);
    if (const MovieClip* wayOut = game.stage().find("standin.close")) {
        game.tap(*wayOut);
    }
}

void tapToScreen(TestGame& game, std::string_view button, const std::string& label) {
    // Something lying over the button would take the tap in its place.
    clearTheWay(game);
    game.tap(button);
    awaitScreen(game, label);
}

void launchToStartPage(TestGame& game) {
    game.launch();
    awaitScreen(game, "startpage");
}

void playToMenu(TestGame& game) {
    // The rating prompt comes a frame after the start page.
    game.frames(1);
    clearTheWay(game);
    game.tap("play_mc");
    awaitScreen(game, "mainlevelpage");
}

void pickTile(TestGame& game, int tile) {
    game.tap("level_mc1");
    game.wait(kSettling);
    const MovieClip& picked = game.root().child("slectmc.stepMC.p" + std::to_string(tile));
    scrollTo(game, picked);
    game.tap(picked);
    awaitScreen(game, "gamepage");
}

void openHotel(TestGame& game) {
    tapToScreen(game, "level_mc2", "page4");
}

} // namespace pawkeep::test
