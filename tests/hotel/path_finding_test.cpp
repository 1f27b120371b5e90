/*
 * Checks the hotel's floor table, the drawn room and the A* search against one independent
 * Dijkstra search. That search supplies the reference costs: the routing test compares each A*
 * route with them, and the drawing test uses them to find the cells of the cheapest walks, whose
 * pixels it then tests by colour. The stations' marker plans supply the places between which the
 * sitter walks, so a change to a plan, the floor table or the runner's art can fail tests here
 * with the search itself untouched.
 */
#include "hotel/rules/a_star.h"
#include "hotel/rules/map.h"
#include "hotel/rules/marker_plan.h"
#include "hotel_fixture.h"
#include "runtime/render/renderer.h"
#include "runtime/trace.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <queue>
#include <set>

namespace pawkeep::hotel {
namespace {

using testing::ElementsAre;

bool isFloor(int x, int y) {
    return Map::arrMap(x, y) == 0;
}

/// Dijkstra's search over the floor table: the cost from `start` to every cell that it reaches.
std::map<std::pair<int, int>, double> costsFrom(Cell start) {
    using Entry = std::tuple<double, int, int>;
    // std::greater puts the smallest tuple on top, so the cheapest entry is taken first; equal
    // costs are ordered by x, then y.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    std::map<std::pair<int, int>, double> costs;
    frontier.emplace(0, start.x, start.y);
    while (!frontier.empty()) {
        const auto [cost, x, y] = frontier.top();
        frontier.pop();
        // A cell may be queued many times. No step has a negative cost, so its first entry to come
        // out is the cheapest, and the later ones are dropped here, among them the step of 0,0
        // that queues a cell again at its own cost.
        if (!costs.try_emplace({x, y}, cost).second) {
            continue;
        }
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                // A diagonal step needs both cells beside it: from 5,5 to 6,6 the cells 6,5 and
                // 5,6 must be floor too. For a straight step these two are the target and the cell
                // already stood on, so only the target counts.
                if (isFloor(x + dx, y + dy) && isFloor(x + dx, y) && isFloor(x, y + dy)) {
                    frontier.emplace(cost + std::hypot(dx, dy), x + dx, y + dy);
                }
            }
        }
    }
    return costs;
}

// Runs the search on the caller's grid, whose nodes keep what the search wrote in them. Also
// checks that the returned flag agrees with the path: a failed search must leave the path empty.
std::vector<Cell> route(Grid& grid, Cell from, Cell to, int unitSize = 1) {
    grid.setStartNode(from.x, from.y);
    grid.setEndNode(to.x, to.y);
    AStar search;
    const bool found = search.findPath(grid, unitSize, grid.numRows(), grid.numCols());
    EXPECT_EQ(found, !search.path().empty());
    return search.path();
}

// Adds up the step lengths, 1 straight and about 1.414 diagonal, and checks that each step goes to
// a neighbouring cell without cutting a corner. An empty path or a single cell costs 0.
double checkedCost(const std::vector<Cell>& path) {
    double cost = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Cell a = path[i - 1];
        const Cell b = path[i];
        EXPECT_EQ(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 1);
        EXPECT_TRUE(isFloor(b.x, b.y) && isFloor(a.x, b.y) && isFloor(b.x, a.y))
            << "cuts a corner at " << b.x << "," << b.y;
        cost += std::hypot(a.x - b.x, a.y - b.y);
    }
    return cost;
}

TEST(HotelFloor, IsOneRegionOf344Cells) {
    int walkable = 0;
    for (int x = 0; x < Map::kWidth; ++x) {
        for (int y = 0; y < Map::kHeight; ++y) {
            walkable += isFloor(x, y);
        }
    }
    EXPECT_EQ(walkable, 344);
    // The search reaches floor cells only, so a count equal to the whole floor's proves that no
    // part of it is cut off from the start.
    EXPECT_EQ(costsFrom(Map::kStart).size(), 344u);
}

// Takes red, green and blue from the low 24 bits and ignores the rest. For example 240, 150, 170
// passes, while a green of 190 already fails.
bool onTheRunner(std::uint32_t pixel) {
    // The runner is rose, its paw prints paler; the boards, the rug and the edge are none of these.
    const auto red = (pixel >> 16) & 0xFF;
    const auto green = (pixel >> 8) & 0xFF;
    const auto blue = pixel & 0xFF;
    return red > 230 && green < 190 && blue > 150;
}

/// The sitter's start and every cell from which she serves something.
std::vector<Cell> placesOfTheSitter() {
    std::vector<Cell> cells{Map::kStart};
    for (const MarkerPlan& plan : markerPlans()) {
        // Markers may share a cell, so each cell is kept once, with the start first; callers count
        // places, not markers.
        if (std::ranges::find(cells, plan.cell) == cells.end()) {
            cells.push_back(plan.cell);
        }
    }
    return cells;
}

/// Every cell that lies on some cheapest walk between two places of the sitter.
std::set<std::pair<int, int>> cellsOfTheWalks() {
    const std::vector<Cell> places = placesOfTheSitter();
    std::vector<std::map<std::pair<int, int>, double>> costs;
    for (const Cell place : places) {
        costs.push_back(costsFrom(place));
    }
    std::set<std::pair<int, int>> walked;
    for (std::size_t from = 0; from < places.size(); ++from) {
        for (std::size_t to = from; to < places.size(); ++to) {
            const double cost = costs[from].at({places[to].x, places[to].y});
            for (const auto& [cell, there] : costs[from]) {
                // A cell lies on a cheapest walk when its costs from both ends add up to the cost
                // of the whole walk. Steps cost the same both ways, so the costs from the far end
                // serve as the costs to it. The sums add roots of two in different orders, hence
                // the tolerance.
                if (std::abs(there + costs[to].at(cell) - cost) < 1e-9) {
                    walked.insert(cell);
                }
            }
        }
    }
    return walked;
}

TEST(HotelFloor, EveryCellOfAWalkLiesOnTheRunnerThatTheRoomAndItsStationsDraw) {
    // The side strips to the floor stations come with the stations; here all of them are open.
    test::TestGame game({}, "symbol HotelRoomAlone\n  picture hotel/room.svg\n"
                            "  for s in sofa wheel treatment scale dressup\n"
                            "    picture hotel/runner.svg#stub-${s}\n");
    game.stage().addChild(makeClip("HotelRoomAlone"));
    game.frames(1);
    const Raster room = drawStage();
    ASSERT_EQ(room.width(), Stage::kWidth);
    constexpr int kMiddle = Map::kCellSize / 2;
    // The pets' yard, inside the loop, is not runner.
    EXPECT_FALSE(onTheRunner(room.pixel(Map::kCellSize * 30 + kMiddle, Map::kCellSize * 23)));
    const auto walked = cellsOfTheWalks();
    // Each place lies on its own walk of length 0, so this also keeps the loop below from passing
    // on an empty set.
    for (const Cell place : placesOfTheSitter()) {
        EXPECT_TRUE(walked.contains({place.x, place.y}));
    }
    for (const auto& [x, y] : walked) {
        EXPECT_TRUE(isFloor(x, y));
        EXPECT_TRUE(
            onTheRunner(room.pixel(Map::kCellSize * x + kMiddle, Map::kCellSize * y + kMiddle)))
            << x << "," << y;
    }
}

bool onTheRunnersEdge(std::uint32_t pixel) {
    // Accepts a difference of up to 15 either way: 0xC9 is 201, so 186 to 216 pass. Adding 16 to
    // the channel, not taking it from the wanted value, keeps the unsigned numbers from wrapping.
    const auto near = [](std::uint32_t channel, std::uint32_t wanted) {
        return channel + 16 > wanted && channel < wanted + 16;
    };
    return near((pixel >> 16) & 0xFF, 0xC9) && near((pixel >> 8) & 0xFF, 0x56) &&
           near(pixel & 0xFF, 0x6F);
}

TEST(HotelFloor, TheRunnerAndAllItsStripsEndClearOfTheCornerButtons) {
    test::HotelOnStage game;
    for (const char* station : {"btn4", "btn5", "btn6", "btn7", "btn9"}) {
        game.screen().child("runner_" + std::string(station)).setVisible(true);
    }
    std::vector<std::pair<std::string, Rect>> corners;
    for (const char* name : {"btnhome", "pase", "sound", "more"}) {
        DisplayObject* button = game.seen(name);
        ASSERT_NE(button, nullptr) << name;
        // The box is noted before the button is hidden; with the button gone, the drawing shows
        // what lies beneath it.
        corners.emplace_back(name, button->stageBounds());
        button->setVisible(false);
    }
    game.frames(1);
    const Raster screen = drawStage();
    for (const auto& [name, box] : corners) {
        int covered = 0;
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
                covered += onTheRunnersEdge(screen.pixel(x, y));
            }
        }
        EXPECT_EQ(covered, 0) << "the runner reaches under " << name;
    }
}

TEST(HotelPathFinding, RoutesBetweenAllMarkersAreCheapestAndCutNoCorner) {
    const std::vector<Cell> cells = placesOfTheSitter();
    ASSERT_EQ(cells.size(), 14u);

    Grid grid = Map::makeGrid(); // one grid for all, so each search meets stale values
    for (const Cell from : cells) {
        const auto costs = costsFrom(from);
        for (const Cell to : cells) {
            // A cell is paired with itself too, and that route must be the one cell at cost 0.
            // Costs are compared, not cells, since several routes can be equally cheap.
            const auto path = route(grid, from, to);
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), from);
            EXPECT_EQ(path.back(), to);
            EXPECT_NEAR(checkedCost(path), costs.at({to.x, to.y}), 1e-9);
        }
    }
}

TEST(HotelPathFinding, ReportsABlockedTarget) {
    std::vector<std::string> lines;
    // Must stand before the search, since it catches only what is traced while it lives.
    const TraceRedirect redirect([&](std::string_view line) { lines.emplace_back(line); });
    Grid grid = Map::makeGrid();
    EXPECT_TRUE(route(grid, Map::kStart, {30, 23}).empty());
    EXPECT_THAT(lines, ElementsAre("no path found"));
}

TEST(HotelPathFinding, GoesRoundDearCellsAlongTheGridsEdge) {
    Grid grid(3, 2);
    // The dear cell stays walkable, so the diagonals past it cut no corner. Without the multiplier
    // the straight way would win, at 2 against about 2.83.
    grid.getNode(1, 0).costMultiplier = 5;
    EXPECT_THAT(route(grid, {0, 0}, {2, 0}), ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 0}));
}

TEST(HotelPathFinding, AWideWalkerNeedsAWideGap) {
    Grid grid(7, 4);
    // Column 3 becomes a wall through all four rows with one opening, at row 1, so there is no way
    // round it. Opening row 2 as well makes the gap two cells high.
    for (const int y : {0, 2, 3}) {
        grid.setWalkable(3, y, false);
    }
    EXPECT_FALSE(route(grid, {0, 1}, {5, 1}, 1).empty());
    EXPECT_TRUE(route(grid, {0, 1}, {5, 1}, 2).empty());
    grid.setWalkable(3, 2, true);
    EXPECT_FALSE(route(grid, {0, 1}, {5, 1}, 2).empty());
}

} // namespace
} // namespace pawkeep::hotel
