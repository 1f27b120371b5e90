#pragma once

#include "hotel/rules/grid.h"

#include <vector>

namespace pawkeep::hotel {

/// One search for a cheapest route in eight directions that never cuts a blocked corner.
class AStar {
public:
    /// Searches from the grid's start node to its end node, for a walker that needs a square of
    /// `square` cells; `row` and `col` bound that square in x and y. False when there is no route.
    bool findPath(Grid& grid, int square, int row, int col);

    /// The route found, both ends included.
    const std::vector<Cell>& path() const { return path_; }

private:
    bool search();
    void visitNeighbours(Node& current);
    void relax(Node& current, Node& neighbour);
    Node& takeCheapestOpenNode();
    void buildPath();

    bool canStep(const Node& from, const Node& to) const;
    bool hasClearance(const Node& node) const;
    bool wasReached(const Node& node) const;
    double diagonal(const Node& node) const;

    Grid* grid_ = nullptr;
    int square_ = 1;
    int row_ = 0;
    int col_ = 0;
    std::vector<Node*> open_;
    std::vector<Node*> closed_;
    std::vector<Cell> path_;
};

} // namespace pawkeep::hotel
