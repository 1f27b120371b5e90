#include "hotel/rules/a_star.h"
#include "hotel/rules/map.h"
#include "hotel/rules/marker_plan.h"
#include "runtime/render/renderer.h"
#include "runtime/trace.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <queue>

namespace pawkeep::hotel {
namespace {

using testing::ElementsAre;

bool isFloor(int x, int y) {
    return Map::arrMap(x, y) == 0;
}

/// Dijkstra's search over the floor table: the cost from `start` to every cell that it reaches.
std::map<std::pair<int, int>, double> costsFrom(Cell start) {
    using Entry = std::tuple<double, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    std::map<std::pair<int, int>, double> costs;
    frontier.emplace(0, start.x, start.y);
    while (!frontier.empty()) {
        const auto [cost, x, y] = frontier.top();
        frontier.pop();
        if (!costs.try_emplace({x, y}, cost).second) {
            continue;
        }
        for (const int dx : {-1, 0, 1}) {
            for (const int dy : {-1, 0, 1}) {
                if (isFloor(x + dx, y + dy) && isFloor(x + dx, y) && isFloor(x, y + dy)) {
                    frontier.emplace(cost + std::hypot(dx, dy), x + dx, y + dy);
                }
            }
        }
    }
    return costs;
}

std::vector<Cell> route(Grid& grid, Cell from, Cell to, int unitSize = 1) {
    grid.setStartNode(from.x, from.y);
    grid.setEndNode(to.x, to.y);
    AStar search;
    const bool found = search.findPath(grid, unitSize, grid.numRows(), grid.numCols());
    EXPECT_EQ(found, !search.path().empty());
    return search.path();
}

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
    EXPECT_EQ(costsFrom(Map::kStart).size(), 344u);
}

bool onTheRunner(std::uint32_t pixel) {
    // The runner is rose, its paw prints paler; the boards, the rug and the edge are none of these.
    const auto red = (pixel >> 16) & 0xFF;
    const auto green = (pixel >> 8) & 0xFF;
    const auto blue = pixel & 0xFF;
    return red > 230 && green < 190 && blue > 150;
}

TEST(HotelFloor, EveryWalkableCellLiesOnTheRunnerThatTheRoomAndItsStationsDraw) {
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
    for (int x = 0; x < Map::kWidth; ++x) {
        for (int y = 0; y < Map::kHeight; ++y) {
            if (isFloor(x, y)) {
                EXPECT_TRUE(onTheRunner(
                    room.pixel(Map::kCellSize * x + kMiddle, Map::kCellSize * y + kMiddle)))
                    << x << "," << y;
            }
        }
    }
}

TEST(HotelPathFinding, RoutesBetweenAllMarkersAreCheapestAndCutNoCorner) {
    std::vector<Cell> cells{Map::kStart};
    for (const MarkerPlan& plan : markerPlans()) {
        if (std::ranges::find(cells, plan.cell) == cells.end()) {
            cells.push_back(plan.cell);
        }
    }
    ASSERT_EQ(cells.size(), 14u);

    Grid grid = Map::makeGrid(); // one grid for all, so each search meets stale values
    for (const Cell from : cells) {
        const auto costs = costsFrom(from);
        for (const Cell to : cells) {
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
    const TraceRedirect redirect([&](std::string_view line) { lines.emplace_back(line); });
    Grid grid = Map::makeGrid();
    EXPECT_TRUE(route(grid, Map::kStart, {30, 23}).empty());
    EXPECT_THAT(lines, ElementsAre("no path found"));
}

TEST(HotelPathFinding, GoesRoundDearCellsAlongTheGridsEdge) {
    Grid grid(3, 2);
    grid.getNode(1, 0).costMultiplier = 5;
    EXPECT_THAT(route(grid, {0, 0}, {2, 0}), ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 0}));
}

TEST(HotelPathFinding, AWideWalkerNeedsAWideGap) {
    Grid grid(7, 4);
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
