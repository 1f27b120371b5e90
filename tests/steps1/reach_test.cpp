#include "photo_walkthrough.h"
#include "support/journeys.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace pawkeep::test {
namespace {

// What a child must reach in the photo game lies wholly on the stage and clear of the buttons that
// stand in the corners, on every task, for every pet and on every shape of screen.

/// The host's buttons in the corners. Skip and Next keep their place on the frames where they are
/// placed, shown or not yet: they come by themselves, and must then be found free.
const std::vector<std::string> kCornerButtons{"btnExit",   "btnMore",   "skipBtn",  "nextBtn",
                                              "tishi",     "showBtn",   "btnReset", "btnSave",
                                              "btnReplay", "rateus_btn"};
bool keepsItsPlace(const std::string& button) {
    return button == "skipBtn" || button == "nextBtn";
}

/// The places that may be reached on the scene: the targets that things are carried to.
bool isDropTarget(const std::string& name) {
    return name == "hit" ||
           (name.size() == 2 && name[0] == 'b' && name[1] >= '1' && name[1] <= '8');
}

/// Whether it belongs to the picture that the Hint button shows.
bool inHintPicture(const DisplayObject& object) {
    for (const Sprite* holder = object.parent(); holder != nullptr; holder = holder->parent()) {
        if (holder->name() == "tishi") {
            return true;
        }
    }
    return false;
}

/// A hand, an arrow, or a ring of the picture that the Hint button shows.
bool isHint(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    return (clip != nullptr &&
            (clip->symbolName() == "UiHintArrow" || clip->symbolName() == "UiHintHand")) ||
           (object.asSprite() == nullptr && inHintPicture(object));
}

bool onStage(const Rect& bounds) {
    return bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= Stage::kWidth &&
           bounds.bottom() <= Stage::kHeight;
}

/// Far more than the stage, so that what lies beyond its edges is seen too.
const Rect kEverywhere{-10000, -10000, 20000, 20000};

/// A tool that hangs on the pointer starts where the finger is.
bool followsThePointer(const DisplayObject& object) {
    return object.name().starts_with("gensui");
}

struct Reachable {
    const DisplayObject* object;
    std::string path;
    /// What can be seen of it: a mask may hide some of it.
    Rect bounds;
};

/// The shown things inside the holder that take the pointer, that things go to, or that point.
void collect(const DisplayObject& object, const std::string& path, Rect seen,
             std::vector<Reachable>& found) {
    if (!object.visible() || object.isMask() || followsThePointer(object)) {
        return;
    }
    if (const DisplayObject* mask = object.mask()) {
        seen = seen.intersection(mask->stageBounds());
    }
    const Rect bounds = object.stageBounds().intersection(seen);
    if (bounds.empty()) {
        return;
    }
    const bool takesPointer = object.buttonMode() && object.mouseEnabled();
    if (takesPointer || isDropTarget(object.name()) || isHint(object)) {
        found.push_back({&object, path, bounds});
        return;
    }
    const Sprite* sprite = object.asSprite();
    if (sprite == nullptr) {
        return;
    }
    for (const Ref<DisplayObject>& child : sprite->children()) {
        collect(*child, path + "." + child->name(), seen, found);
    }
}

std::string describe(const Rect& rect) {
    std::ostringstream out;
    out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
    return out.str();
}

/// Every fault on the screen as it is now, one a line; empty when there is none. With `onlyHints`
/// the faults of the hints alone.
std::string faultsOnScreen(TestGame& game, const std::vector<const Sprite*>& holders,
                           bool onlyHints = false) {
    MovieClip& main = photoMain(game);
    std::vector<std::pair<std::string, Rect>> corners;
    for (const std::string& name : kCornerButtons) {
        const auto* button = main.find<DisplayObject>(name);
        if (button != nullptr && (button->visible() || keepsItsPlace(name))) {
            corners.emplace_back(name, button->stageBounds());
        }
    }
    if (const auto* sound = game.root().find<DisplayObject>("btnSound")) {
        corners.emplace_back("btnSound", sound->stageBounds());
    }
    // A task's bar is read, and nothing that points or is taken may cover it.
    for (const Sprite* holder : holders) {
        const auto* bar = holder->find<DisplayObject>("loading");
        if (bar != nullptr && bar->visible()) {
            corners.emplace_back("loading", bar->stageBounds());
        }
    }
    std::vector<Reachable> reachable;
    for (const Sprite* holder : holders) {
        for (const Ref<DisplayObject>& child : holder->children()) {
            collect(*child, holder->name() + "." + child->name(), kEverywhere, reachable);
        }
    }
    std::string faults;
    for (const auto& [object, path, bounds] : reachable) {
        if (onlyHints && !isHint(*object)) {
            continue;
        }
        if (!onStage(bounds)) {
            faults += path + " " + describe(bounds) + " leaves the stage\n";
        }
        for (const auto& [name, corner] : corners) {
            if (bounds.intersects(corner)) {
                faults += path + " " + describe(bounds) + " lies over " + name + " " +
                          describe(corner) + "\n";
            }
        }
    }
    return faults;
}

/// What of the scene, besides its room, lies under Next: once Next is shown, nothing of the scene
/// is to be hidden by it, for a child taps what it sees.
std::string underNext(const MovieClip& scene, const DisplayObject& next) {
    std::string faults;
    const auto& children = scene.children();
    for (std::size_t index = 1; index < children.size(); ++index) {
        const DisplayObject& child = *children[index];
        const Rect bounds = child.stageBounds();
        if (child.visible() && !bounds.empty() && bounds.intersects(next.stageBounds())) {
            faults += scene.symbolName() + " child " + std::to_string(index) + " '" + child.name() +
                      "' " + describe(bounds) + " lies under Next\n";
        }
    }
    return faults;
}

/// A hint's hand taps once a second, and its arrow bobs a little faster.
constexpr int kBeatFrames = 30;

/// The hints move, with their beat and on to what is left to do: they are looked at on every frame
/// of play, and each hint that goes wrong on a frame of a scene is told once, where it first did.
class HintWatch {
public:
    explicit HintWatch(TestGame& game) {
        game.stage().addEventListener(Event::ENTER_FRAME, &watch_, [this, &game] {
            const MovieClip* scene = photoMain(game).find("stepMC");
            if (scene == nullptr) {
                return;
            }
            std::istringstream lines(faultsOnScreen(game, {scene}, true));
            for (std::string line; std::getline(lines, line);) {
                const std::string where =
                    scene->symbolName() + " frame " + std::to_string(scene->currentFrame());
                faults_.try_emplace(where + " " + line.substr(0, line.find(' ')),
                                    where + ": " + line + "\n");
            }
        });
    }

    std::string faults() const {
        std::string all;
        for (const auto& [hint, fault] : faults_) {
            all += fault;
        }
        return all;
    }

private:
    std::map<std::string, std::string> faults_;
    Owner watch_;
};

struct Screen {
    int pet;
    WindowSize size;
};

class Reach : public testing::TestWithParam<Screen> {
protected:
    TestGame game{{.size = GetParam().size}};
};

TEST_P(Reach, EveryTaskOfTheCareScenesIsClearOfTheCorners) {
    launchToStartPage(game);
    playToMenu(game);
    startPhotoGame(game, GetParam().pet);
    MovieClip& main = photoMain(game);
    const HintWatch hints(game);
    for (int step = 2; step <= 4; ++step) {
        for (;;) {
            MovieClip& scene = stoppedScene(game);
            const std::string faults = faultsOnScreen(game, {&scene});
            EXPECT_EQ(faults, "") << scene.symbolName() << " frame " << scene.currentFrame();
            // Each task waits a whole beat of its hints, and shows what its Hint button shows.
            game.frames(kBeatFrames);
            if (const auto* hint = main.find<DisplayObject>("tishi");
                hint != nullptr && hint->visible()) {
                game.tap(*hint);
                game.frames(kBeatFrames);
            }
            if (scene.currentFrame() == scene.totalFrames()) {
                EXPECT_EQ(underNext(scene, main.child<DisplayObject>("nextBtn")), "");
                break;
            }
            doTask(game, 30000, kBeatFrames);
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.seen("nextBtn") != nullptr; }, 1000));
        game.tap("nextBtn");
        ASSERT_TRUE(game.waitUntil([&] { return main.currentFrame() == step + 1; }, 1000));
    }
    EXPECT_EQ(hints.faults(), "");
}

TEST_P(Reach, EveryPageOfTheDressingScreenIsClearOfTheCorners) {
    launchToStartPage(game);
    skipToDressing(game, GetParam().pet);
    MovieClip& main = photoMain(game);
    MovieClip& wardrobe = main.child("stepMC1");
    const std::vector<const Sprite*> holders{&wardrobe, &main.child("panel"),
                                             &main.child("panel1")};
    for (int category = 1; category <= 5; ++category) {
        openCategory(game, category);
        EXPECT_EQ(faultsOnScreen(game, holders), "") << "decoration category " << category;
    }
    for (int category = 0; category <= 4; ++category) {
        game.tap(wardrobe.child("List.btn" + std::to_string(category)));
        game.wait(500);
        EXPECT_EQ(faultsOnScreen(game, holders), "") << "wardrobe category " << category;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Reach,
                         testing::Values(Screen{1, {1024, 768}}, Screen{2, {1280, 768}},
                                         Screen{3, {1920, 1080}}, Screen{4, {2560, 1080}}));

} // namespace
} // namespace pawkeep::test
