#include "graphics/figure.h"
#include "runtime/display/shape.h"
#include "runtime/render/raster_cache.h"
#include "runtime/render/shapes_ahead.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_library.h"
#include "support/eventually.h"
#include "support/reference_scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <thread>

namespace pawkeep {
namespace {

constexpr std::uint32_t kGround = 0xFFFFFAF0;

TEST(Renderer, AFrameDrawnByChangedAreaEqualsTheSameFrameDrawnWhole) {
    test::TestGame game;
    test::ReferenceScene scene(game, 30);
    MovieClip& bubbles = scene.clip().child("bubbles");
    MovieClip& pet = scene.clip().child("pet");
    Shape& window = scene.clip().addChild(
        make<Shape>(Figure{Figure::Kind::ellipse, {500, 200, 250, 400}, Color{}}));
    bubbles.setMask(&window);
    const std::vector<Callback> changes{
        [&] { bubbles.getChildAt(3).removeFromParent(); },
        [&] { bubbles.addChild(bubbles.getChildAt(0)); },
        [&] { bubbles.setChildIndex(bubbles.getChildAt(9), 0); },
        [&] { window.setX(window.x() + 7); },
        [&] { pet.setAlpha(pet.alpha() - 0.1); },
        [&] { pet.setScale(pet.scaleX() * -0.97); },
        [&] { pet.setFilters(std::vector<Filter>(1 - pet.filters().size())); },
        [&] {
            pet.setTint(pet.tint() * Color{1, 0.9, 0.8});
        },
        [&] { bubbles.setMask(bubbles.mask() != nullptr ? nullptr : &window); }};
    Renderer renderer(960, 540);
    for (std::size_t frame = 0; frame < 3 * changes.size(); ++frame) {
        scene.scrub();
        changes[frame % changes.size()]();
        game.frames(1);
        renderer.render();
        ASSERT_TRUE(renderer.picture() == renderer.redrawnWhole()) << "frame " << frame;
    }
}

// In the window the picture is drawn straight into the window's own pixels, which held anything
// before the first frame: each frame must leave them as a whole redraw of it, through changes in
// one branch, in one deep inside an unchanged branch, an added child, a removed one and a reorder.
TEST(Renderer, AFrameDrawnIntoAnothersPixelsLeavesThemAsTheFrameDrawnWhole) {
    test::TestGame game;
    test::ReferenceScene scene(game, 30);
    MovieClip& bubbles = scene.clip().child("bubbles");
    MovieClip& pet = scene.clip().child("pet");
    DisplayObject& deep = bubbles.getChildAt(5);
    const std::vector<Callback> changes{
        [&] { pet.setX(pet.x() + 11); },
        [&] { deep.setY(deep.y() - 13); },
        [&] {
            bubbles.addChild(make<Shape>(
                Figure{Figure::Kind::ellipse, {300, 100, 90, 90}, Color::rgb(0x3366cc, 0.6)}));
        },
        [&] { bubbles.getChildAt(2).removeFromParent(); },
        [&] { scene.clip().setChildIndex(pet, 0); },
    };
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    std::vector<std::uint32_t> windows(std::size_t{kWidth} * kHeight, 0xFF00FF00U);
    Renderer renderer(Raster::over(windows.data(), kWidth, kHeight));
    const auto windowsPicture = [&] {
        Raster copy(kWidth, kHeight);
        std::copy(windows.begin(), windows.end(), copy.row(0));
        return copy;
    };
    renderer.render();
    ASSERT_TRUE(windowsPicture() == renderer.redrawnWhole());
    for (std::size_t frame = 0; frame < 2 * changes.size(); ++frame) {
        changes[frame % changes.size()]();
        game.frames(1);
        renderer.render();
        ASSERT_TRUE(windowsPicture() == renderer.redrawnWhole()) << "frame " << frame;
    }
}

// Things side by side whose changed areas overlap, as the letters of a word do when they bounce
// in turn, are drawn where they meet once, and nowhere left out.
TEST(Renderer, NeighboursThatMoveOverEachOtherAreDrawnAsTheWholeFrameIs) {
    test::TestGame game;
    game.stage().addChild(make<Shape>(Rect{0, 0, 1280, 768}, Color::rgb(0x88bbff)));
    std::vector<Shape*> letters;
    for (int index = 0; index < 4; ++index) {
        letters.push_back(
            &game.stage().addChild(make<Shape>(Figure{.box = {0, 0, 120, 160},
                                                      .fill = Color::rgb(0xdd3355, 0.7),
                                                      .stroke = Color::rgb(0x553311),
                                                      .lineWidth = 4,
                                                      .cornerRadius = 30})));
        letters.back()->setX(200 + 80 * index);
        letters.back()->setY(200 + 70 * index);
    }
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    game.frames(2 * Stage::kFrameRate);
    renderer.render();
    for (int frame = 0; frame < 12; ++frame) {
        for (std::size_t index = 0; index < letters.size(); ++index) {
            const int step = (frame + static_cast<int>(index)) % 4 < 2 ? 9 : -9;
            letters[index]->setY(letters[index]->y() + step);
            letters[index]->setX(letters[index]->x() + (index % 2 == 0 ? 5 : -5));
        }
        game.frames(1);
        renderer.render();
        ASSERT_TRUE(renderer.picture() == renderer.redrawnWhole()) << "frame " << frame;
    }
}

// Where a picture hides what lies under it only in some of its rows, as the ground does below its
// hills, a part drawn by itself starts from it there, and from the layers under it elsewhere.
TEST(Renderer, APictureOpaqueInSomeRowsOnlyHidesWhatLiesUnderItThereAlone) {
    test::TestGame game({}, R"(
symbol TestHillside
  rect size=1280,768 fill=#88bbff
  ellipse name=sun size=300,300 at=40,300 fill=#ffcc00
  rect name=ground size=1000,400 at=100,368 fill=#55aa55 radius=120
  ellipse name=ball size=60,60 at=0,330 fill=#dd3355
)");
    Ref<MovieClip> hillside = makeClip("TestHillside");
    game.stage().addChild(hillside);
    MovieClip& ball = hillside->child("ball");
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    renderer.render();
    // Down over the ground's rounded corner, where the sun shows, into its solid rows and out.
    for (int frame = 0; frame < 24; ++frame) {
        ball.setX(ball.x() + 11);
        ball.setY(ball.y() + (frame < 12 ? 13 : -13));
        game.frames(1);
        renderer.render();
        ASSERT_TRUE(renderer.picture() == renderer.redrawnWhole()) << "frame " << frame;
    }
}

// A turned picture that comes back to a pose it had, at the same angle and the same fraction of a
// pixel, is drawn as it was then, wherever it stands; at another fraction it is drawn afresh.
TEST(Renderer, APoseThatComesRoundIsDrawnAsAFreshRendererDrawsIt) {
    test::TestGame game;
    game.stage().addChild(make<Shape>(Rect{0, 0, 1280, 768}, Color::rgb(0x88bbff)));
    Shape& tail = game.stage().addChild(make<Shape>(Figure{.box = {-60, -20, 120, 40},
                                                           .fill = Color::rgb(0xdd7722),
                                                           .stroke = Color::rgb(0x553311),
                                                           .lineWidth = 3,
                                                           .cornerRadius = 15}));
    constexpr std::array kAngles{-12.0, 0.5, 9.0};
    constexpr std::array kShifts{0.0, 0.25, 0.5, 0.75};
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    // Poses are kept while the screen waits for the child.
    game.frames(2 * Stage::kFrameRate);
    // Three rounds of a wag of twelve poses, each round a whole pixel further on.
    for (int frame = 0; frame < 36; ++frame) {
        tail.setRotation(kAngles[frame % kAngles.size()]);
        tail.setX(300 + frame / 12 * 7 + kShifts[frame % kShifts.size()]);
        tail.setY(200.5);
        game.frames(1);
        renderer.render();
        Renderer fresh(Stage::kWidth, Stage::kHeight);
        fresh.render();
        ASSERT_TRUE(renderer.picture() == fresh.picture()) << "frame " << frame;
        ASSERT_TRUE(renderer.picture() == renderer.redrawnWhole()) << "frame " << frame;
    }
}

// A picture that comes to rest keeps its resampled raster until its own has been made on another
// thread, so neither moving nor stopping rasterises in the frame.
TEST(Renderer, MotionAndRestRasteriseNothingInTheirFramesAndEndSharpThenNothingIsDrawn) {
    test::TestGame game;
    test::ReferenceScene scene(game, 5);
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    renderer.render();
    const std::size_t cached = renderer.cachedBytes();
    for (int frame = 1; frame < 20; ++frame) {
        scene.scrub();
        scene.clip().child("pet").setScale(1 + frame / 100.0);
        game.frames(1);
        renderer.render();
    }
    EXPECT_EQ(renderer.cachedBytes(), cached);

    game.frames(5);
    renderer.render();
    EXPECT_EQ(renderer.cachedBytes(), cached);
    const Raster sharp = drawStage();
    EXPECT_TRUE(test::eventually([&] {
        renderer.render();
        return renderer.picture() == sharp;
    }));
    game.frames(1);
    EXPECT_THAT(renderer.render(), testing::IsEmpty());
}

// What a clip's timeline is about to show is rasterised on other threads while the frame before
// is on the screen. A picture that appears at an angle is otherwise resampled in its first frames.
TEST(Renderer, TheNextFrameOfAStillClipIsRasterisedAheadAndShownSharpAtOnce) {
    test::TestGame game({}, R"(
symbol TestComing
  picture reference/puppy.svg at=200,150 scale=0.5
symbol TestCheer frames=2
  stop 1
  clip TestComing at=300,200 rotation=30 frames=2
)");
    // As in the loading screen's idle time.
    while (runtime().library().prepareNext()) {
    }
    MovieClip& cheer = game.stage().addChild(makeClip("TestCheer"));
    Renderer renderer(Stage::kWidth, Stage::kHeight);
    renderer.render();
    const std::size_t before = renderer.cachedBytes();
    ASSERT_TRUE(test::eventually([&] {
        renderer.render();
        return renderer.cachedBytes() > before;
    }));

    const std::size_t ahead = renderer.cachedBytes();
    cheer.gotoAndStop(2);
    renderer.render();
    EXPECT_EQ(renderer.cachedBytes(), ahead) << "the frame rasterised";
    EXPECT_TRUE(renderer.picture() == drawStage());
}

TEST(Renderer, TheCacheKeepsToItsLimit) {
    test::TestGame game;
    Shape& disc = game.stage().addChild(
        make<Shape>(Figure{Figure::Kind::ellipse, {0, 0, 1000, 700}, Color{}}));
    Renderer renderer(320, 192);
    for (int size = 0; size < 60; ++size) {
        disc.setScale(1 + size / 200.0);
        renderer.renderSharp();
    }
    EXPECT_LE(renderer.cachedBytes(), 10 * renderer.picture().bytes());
}

// A new screen's sheets are made while the last one's are still in the cache: room is made first,
// and sheets under way on other threads take their room too.
TEST(Renderer, TheCacheMakesRoomBeforeNewSheetsAreMadeAndForThoseUnderWay) {
    constexpr int kSide = 100;
    constexpr std::size_t kSheet = kSide * kSide * sizeof(std::uint32_t);
    const DrawablePtr disc =
        drawableOf(Figure{Figure::Kind::ellipse, {0, 0, kSide, kSide}, Color{}});
    const auto sheetAt = [&](int column) {
        return RasterOrder{disc, Matrix::translation(column * kSide, 0),
                           PixelRect{column * kSide, 0, kSide, kSide}, Color::white()};
    };
    RasterCache cache(4 * kSheet);
    for (int column = 0; column < 4; ++column) {
        cache.order(column, sheetAt(column));
    }
    cache.fillOrders();
    ASSERT_EQ(cache.bytes(), 4 * kSheet);

    const std::shared_ptr<const Sheet> shown = cache.order(3, sheetAt(3));
    cache.order(4, sheetAt(4));
    cache.order(5, sheetAt(5));
    cache.fillOrders();
    EXPECT_EQ(cache.bytes(), 4 * kSheet);
    EXPECT_FALSE(cache.has(0) || cache.has(1));
    EXPECT_TRUE(cache.has(2) && cache.has(3) && cache.has(4) && cache.has(5));

    ASSERT_TRUE(cache.orderLater(6, sheetAt(6)));
    cache.trim();
    EXPECT_EQ(cache.bytes(), 3 * kSheet);
    EXPECT_TRUE(cache.has(3)) << "the sheet on the screen went";
    ASSERT_TRUE(test::eventually([&] {
        cache.collectFinished();
        return cache.has(6);
    }));
    EXPECT_EQ(cache.bytes(), 4 * kSheet);
}

TEST(Renderer, SheetsUnusedSinceTheMarkArePackedAndComeBackAsTheyWere) {
    constexpr int kSide = 100;
    const DrawablePtr disc =
        drawableOf(Figure{Figure::Kind::ellipse, {0, 0, kSide, kSide}, Color{}});
    const auto sheetAt = [&](int column) {
        return RasterOrder{disc, Matrix::translation(column * kSide, 0),
                           PixelRect{column * kSide, 0, kSide, kSide}, Color::white()};
    };
    RasterCache cache(10 * kSide * kSide * sizeof(std::uint32_t));
    for (int column = 0; column < 3; ++column) {
        cache.order(column, sheetAt(column));
    }
    const std::shared_ptr<const Sheet> shown = cache.order(1, sheetAt(1));
    cache.fillOrders();
    const Raster first = cache.order(0, sheetAt(0))->pixels;
    const std::size_t bytes = cache.bytes();
    cache.markUnused();
    cache.order(2, sheetAt(2));

    EXPECT_EQ(cache.packUnused(std::chrono::steady_clock::now() - std::chrono::seconds(1)),
              std::nullopt);
    EXPECT_EQ(cache.heldBytes(), bytes) << "packed past the deadline";
    EXPECT_EQ(cache.packUnused(std::chrono::steady_clock::time_point::max()), 1U);
    EXPECT_EQ(cache.bytes(), bytes);
    EXPECT_LT(cache.heldBytes(), bytes * 3 / 4) << "only the unused sheet is packed";
    EXPECT_FALSE(shown->pixels.empty()) << "a sheet on the screen was packed";

    const std::shared_ptr<const Sheet> back = cache.order(0, sheetAt(0));
    cache.order(0, sheetAt(0));
    cache.fillOrders();
    EXPECT_TRUE(back->pixels == first);
    EXPECT_EQ(cache.heldBytes(), bytes);
}

// An animation's frame that comes round every few seconds would be packed and unpacked each time.
TEST(Renderer, ASheetThatCameBackIsPackedAgainOnlyAfterALongTimeUnused) {
    constexpr int kSide = 100;
    const RasterOrder disc{drawableOf(Figure{Figure::Kind::ellipse, {0, 0, kSide, kSide}, Color{}}),
                           {},
                           PixelRect{0, 0, kSide, kSide},
                           Color::white()};
    const auto whenever = std::chrono::steady_clock::time_point::max();
    RasterCache cache(kSide * kSide * sizeof(std::uint32_t));
    cache.order(0, disc);
    cache.fillOrders();
    cache.markUnused();
    ASSERT_EQ(cache.packUnused(whenever), 1U);
    cache.markUnused();
    cache.order(0, disc);
    cache.fillOrders();

    int marks = 0;
    for (; marks < 30 && cache.packUnused(whenever) == 0U; ++marks) {
        cache.markUnused();
    }
    EXPECT_GE(marks, 10);
    EXPECT_LT(marks, 30) << "it was never packed again";
}

TEST(Renderer, AScreenShownAgainAfterItsSheetsWerePackedLooksTheSame) {
    test::TestGame game;
    test::ReferenceScene scene(game, 30);
    Renderer renderer(640, 384);
    renderer.renderSharp();
    const Raster before = renderer.picture();
    scene.clip().setVisible(false);
    renderer.renderSharp();
    const auto whenever = std::chrono::steady_clock::time_point::max();
    ASSERT_EQ(renderer.packUnused(whenever), 0U);
    ASSERT_GT(renderer.packUnused(whenever).value_or(0), 0U);
    scene.clip().setVisible(true);
    renderer.renderSharp();
    EXPECT_TRUE(renderer.picture() == before);
}

/// A square that notes how often, and on which thread, its shape is made.
class NotingShape : public Drawable {
public:
    Rect bounds() const override { return {0, 0, 100, 100}; }
    void prepareCover() const override {
        const std::scoped_lock lock(mutex_);
        ++made_;
        thread_ = std::this_thread::get_id();
    }
    int made() const {
        const std::scoped_lock lock(mutex_);
        return made_;
    }
    std::thread::id thread() const {
        const std::scoped_lock lock(mutex_);
        return thread_;
    }

private:
    Raster draw(const Matrix& /*matrix*/, const PixelRect& area) const override {
        return Raster(area.width, area.height);
    }

    mutable std::mutex mutex_;
    mutable int made_ = 0;
    mutable std::thread::id thread_;
};

// The pointer finds what it is over by the pictures' shapes; the first test of each would cost its
// frame a rasterisation. They are begun once the frame that first shows them has been drawn.
TEST(Renderer, APicturesShapeIsMadeOnceOnAnotherThreadAfterTheFrameThatFirstDrawsIt) {
    test::TestGame game;
    const auto square = std::make_shared<NotingShape>();
    Shape& shown = game.stage().addChild(make<Shape>(square));
    Renderer renderer(320, 192);
    renderer.render();
    renderer.render();
    ASSERT_TRUE(test::eventually([&] { return square->made() == 1; }));
    EXPECT_NE(square->thread(), std::this_thread::get_id());

    // Shapes are made in the order of their first drawing, so once a later one is made, a second
    // order of the first would have been carried out.
    shown.setX(10);
    const auto later = std::make_shared<NotingShape>();
    game.stage().addChild(make<Shape>(later));
    game.frames(1);
    renderer.render();
    renderer.render();
    ASSERT_TRUE(test::eventually([&] { return later->made() == 1; }));
    EXPECT_EQ(square->made(), 1);
}

/// Lets a test hold the making of a shape, and notes on which threads it is made and let go of.
struct ShapeHold {
    std::binary_semaphore begun{0};
    std::binary_semaphore let{0};
    std::thread::id madeOn;
    std::thread::id freedOn;
};

class HeldShape : public Drawable {
public:
    explicit HeldShape(ShapeHold& hold) : hold_(hold) {}
    ~HeldShape() override { hold_.freedOn = std::this_thread::get_id(); }

    Rect bounds() const override { return {0, 0, 100, 100}; }
    void prepareCover() const override {
        hold_.madeOn = std::this_thread::get_id();
        hold_.begun.release();
        hold_.let.acquire();
    }

private:
    Raster draw(const Matrix& /*matrix*/, const PixelRect& area) const override {
        return Raster(area.width, area.height);
    }

    ShapeHold& hold_;
};

// A drawable may hold text, which no other thread may free, and the worker may hold its last
// reference. A renderer that goes waits for the shape under way, but not for those not yet begun.
TEST(Renderer, ShapesAheadLetsGoOfDrawablesOffItsThreadAndStopsWithoutTheShapesNotBegun) {
    ShapeHold hold;
    const auto next = std::make_shared<NotingShape>();
    auto shapes = std::make_unique<ShapesAhead>();
    shapes->order(std::make_shared<HeldShape>(hold));
    shapes->order(next);
    shapes->startOrdered();
    hold.begun.acquire();
    std::thread ending([&] { shapes.reset(); });
    // Time for the ending to ask the worker to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    hold.let.release();
    ending.join();
    EXPECT_NE(hold.freedOn, hold.madeOn);
    EXPECT_EQ(next->made(), 0);
}

TEST(Renderer, PalettesTintsMasksAndFiltersShow) {
    test::TestGame game({}, R"(
symbol TestEffects
  picture reference/puppy.svg at=300,300 palette=fur:#0000ff scale=-1,1
  rect size=50,50 at=600,0 tint=#ff0000
  ellipse name=hole size=100,100 at=750,50
  rect size=100,100 at=700,0 fill=#000 mask=hole
  rect size=50,50 at=900,25 glow=#00ff00,12
  rect size=50,50 at=1000,25 shadow=#000000,0,20,20
)");
    game.stage().addChild(makeClip("TestEffects"));
    const Raster& screen = game.screen();

    EXPECT_EQ(screen.pixel(350, 130), 0xFF0000FF);
    EXPECT_EQ(screen.pixel(625, 25), 0xFFFF0000);
    EXPECT_EQ(screen.pixel(750, 50), 0xFF000000);
    EXPECT_EQ(screen.pixel(703, 3), kGround);
    EXPECT_LT(screen.pixel(898, 50) >> 16U & 0xFFU, 0x80);
    EXPECT_EQ(screen.pixel(925, 50), 0xFFFFFFFF);
    EXPECT_EQ(screen.pixel(1060, 85), 0xFF000000);
}

} // namespace
} // namespace pawkeep
