#include "measure.h"
#include "runtime/input/pointer.h"
#include "support/journeys.h"

#include <cmath>
#include <numbers>

namespace pawkeep::bench {
namespace {

constexpr int kBathFrame = 3;
constexpr double kStroke = 40;

/// A player in the bath, one pointer event a frame: it goes for the tool, leads what it carries to
/// its target, and rubs, scrubs and taps where the task is.
class BathPlayer {
public:
    explicit BathPlayer(test::TestGame& game) : game_(game) {}

    void play() {
        ++frame_;
        MovieClip& main = game_.root().child("cont_mc.bgClip.main");
        const MovieClip* scene = main.find("stepMC");
        if (scene == nullptr) {
            return;
        }
        const Point aim = aimIn(*scene);
        const double angle = frame_ * std::numbers::pi / 6;
        const Point at = aim + Point{std::cos(angle) * kStroke, std::sin(angle) * kStroke};
        game_.move(at);
        if (tapping_ && frame_ % 12 == 0) {
            game_.press(at);
        } else if (tapping_ && frame_ % 12 == 1) {
            game_.release(at);
        }
    }

private:
    Point aimIn(const MovieClip& scene) {
        tapping_ = false;
        const auto centre = [](const DisplayObject& object) {
            return object.stageBounds().center();
        };
        if (const DisplayObject* tool = scene.find<DisplayObject>("aa"); tool && tool->visible()) {
            const DisplayObject* target = scene.find<DisplayObject>("hit");
            carrying_ =
                carrying_ || (target != nullptr &&
                              tool->stageBounds().contains(game_.runtime().pointer().position()));
            return carrying_ && target != nullptr ? centre(*target) : centre(*tool);
        }
        carrying_ = false;
        if (const DisplayObject* area = scene.find<DisplayObject>("g")) {
            const Rect box = area->stageBounds();
            return {box.x + box.width * (0.2 + 0.6 * (frame_ % 60) / 60.0), box.center().y};
        }
        tapping_ = true;
        const Sprite* holder = scene.find("conter");
        for (const Sprite* place : {holder, static_cast<const Sprite*>(&scene)}) {
            for (char letter = 'a'; place != nullptr && letter <= 'e'; ++letter) {
                const MovieClip* target = place->find(std::string("hit") + letter);
                if (target != nullptr && target->visible() && target->mouseEnabled()) {
                    return centre(*target);
                }
            }
        }
        // Over the whole coat, where the lather and the water are.
        tapping_ = false;
        return {640 + 170 * std::sin(frame_ / 7.0), 400 + 210 * std::sin(frame_ / 11.0)};
    }

    test::TestGame& game_;
    int frame_ = 0;
    bool carrying_ = false;
    bool tapping_ = false;
};

void photoBath(benchmark::State& state) {
    test::TestGame game(fullHd());
    test::launchToStartPage(game);
    test::playToMenu(game);
    test::pickTile(game, 1);
    MovieClip& main = game.root().child("cont_mc.bgClip.main");
    while (main.currentFrame() < kBathFrame) {
        game.wait(300);
        game.tap("skipBtn");
    }
    BathPlayer player(game);
    measureFrames(state, game, [&] { player.play(); });
    state.counters["bath_frame"] = main.child("stepMC").currentFrame();
}
BENCHMARK(photoBath)->Apply(asFrames);

} // namespace
} // namespace pawkeep::bench
