/*
 * Runs an A* search over the nodes of a Grid and keeps the route as a list of cells. Costs and
 * parent links sit on the grid's own nodes, while the open and closed lists here tell which of
 * those values belong to the current search. Each round relaxes the neighbours of one node, closes
 * it and takes the cheapest open one, until that is the end node or no open node is left.
 */
#include "hotel/rules/a_star.h"

#include "runtime/trace.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace pawkeep::hotel {
namespace {

constexpr double kStraightCost = 1;
constexpr double kDiagonalCost = std::numbers::sqrt2;

} // namespace

bool AStar::findPath(Grid& grid, int square, int row, int col) {
    grid_ = &grid;
    square_ = square;
    row_ = row;
    col_ = col;
    open_.clear();
    closed_.clear();
    path_.clear();

    Node& start = grid.startNode();
    start.g = 0;
    start.f = start.h = diagonal(start);
    return search();
}

bool AStar::search() {
    Node* current = &grid_->startNode();
    // Nodes are compared by address, which works because the grid hands out references to its own
    // elements. With start and end on one cell the loop is skipped and the path is that single
    // cell.
    while (current != &grid_->endNode()) {
        visitNeighbours(*current);
        closed_.push_back(current);
        if (open_.empty()) {
            trace("no path found");
            return false;
        }
        current = &takeCheapestOpenNode();
    }
    buildPath();
    return true;
}

void AStar::visitNeighbours(Node& current) {
    const int lastX = std::min(grid_->numRows() - 1, current.x + 1);
    const int lastY = std::min(grid_->numCols() - 1, current.y + 1);
    for (int x = std::max(0, current.x - 1); x <= lastX; ++x) {
        for (int y = std::max(0, current.y - 1); y <= lastY; ++y) {
            if (Node& neighbour = grid_->getNode(x, y); canStep(current, neighbour)) {
                relax(current, neighbour);
            }
        }
    }
}

void AStar::relax(Node& current, Node& neighbour) {
    const bool straight = current.x == neighbour.x || current.y == neighbour.y;
    const double g =
        current.g + (straight ? kStraightCost : kDiagonalCost) * neighbour.costMultiplier;
    const double h = diagonal(neighbour);

    // The values on a node not yet reached are left over from an earlier search.
    if (wasReached(neighbour)) {
        // Within one search h is fixed for a node, so comparing f amounts to comparing g.
        if (neighbour.f <= g + h) {
            return;
        }
    } else if (hasClearance(neighbour)) {
        open_.push_back(&neighbour);
    } else {
        return;
    }
    neighbour.f = g + h;
    neighbour.g = g;
    neighbour.h = h;
    neighbour.parent = &current;
}

Node& AStar::takeCheapestOpenNode() {
    // Needs a non-empty list. On a tie the node that was opened first wins.
    const auto cheapest = std::ranges::min_element(open_, {}, &Node::f);
    Node& node = **cheapest;
    open_.erase(cheapest);
    return node;
}

void AStar::buildPath() {
    const Node* start = &grid_->startNode();
    for (const Node* node = &grid_->endNode(); node != start; node = node->parent) {
        path_.push_back(*node);
    }
    path_.push_back(*start);
    std::ranges::reverse(path_);
}

bool AStar::canStep(const Node& from, const Node& to) const {
    // For a diagonal step from (3,4) to (4,5) the two extra cells are (3,5) and (4,4); for a
    // straight step they are just the two ends again.
    return &to != &from && to.walkable && grid_->getNode(from.x, to.y).walkable &&
           grid_->getNode(to.x, from.y).walkable;
}

bool AStar::hasClearance(const Node& node) const {
    Square probe{node.x, node.y};
    // Each round either grows the probe by one or clears its flag, so the loop ends.
    while (probe.walkable && probe.size < square_) {
        probe.expand(*grid_, row_, col_);
    }
    return probe.size >= square_;
}

bool AStar::wasReached(const Node& node) const {
    return std::ranges::find(open_, &node) != open_.end() ||
           std::ranges::find(closed_, &node) != closed_.end();
}

double AStar::diagonal(const Node& node) const {
    const Node& end = grid_->endNode();
    const int dx = std::abs(node.x - end.x);
    const int dy = std::abs(node.y - end.y);
    const int diagonalSteps = std::min(dx, dy);
    // With dx 5 and dy 2 there are 2 diagonal steps and 5 + 2 - 4 = 3 straight ones, about 5.83.
    return kDiagonalCost * diagonalSteps + kStraightCost * (dx + dy - 2 * diagonalSteps);
}

} // namespace pawkeep::hotel
