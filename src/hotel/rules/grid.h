#pragma once

#include <vector>

namespace pawkeep::hotel {

/// A place on the floor: x runs to the right, y downwards.
struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// One cell of a grid, with the values that the latest search left on it.
struct Node : Cell {
    double f = 0; ///< `g` + `h`
    double g = 0; ///< cost from the start
    double h = 0; ///< estimated cost to the end
    bool walkable = true;
    Node* parent = nullptr;
    double costMultiplier = 1;
};

/// The cells of one floor, and the two ends of the next search. Coordinates must lie inside it.
class Grid {
public:
    /// All cells start walkable. `numRows` is the extent in x, `numCols` the extent in y.
    Grid(int numRows, int numCols);

    int numRows() const { return numRows_; }
    int numCols() const { return numCols_; }

    Node& getNode(int x, int y) { return nodes_[indexOf(x, y)]; }
    const Node& getNode(int x, int y) const { return nodes_[indexOf(x, y)]; }
    void setWalkable(int x, int y, bool value) { getNode(x, y).walkable = value; }

    void setStartNode(int x, int y) { start_ = {x, y}; }
    void setEndNode(int x, int y) { end_ = {x, y}; }
    Node& startNode() { return getNode(start_.x, start_.y); }
    Node& endNode() { return getNode(end_.x, end_.y); }

private:
    std::size_t indexOf(int x, int y) const {
        return (static_cast<std::size_t>(x) * static_cast<std::size_t>(numCols_)) +
               static_cast<std::size_t>(y);
    }

    int numRows_;
    int numCols_;
    std::vector<Node> nodes_;
    Cell start_;
    Cell end_;
};

/// Measures how large a square of free cells fits to the right of and below its top-left cell.
struct Square {
    int x = 0;
    int y = 0;
    int size = 1;
    bool walkable = true; ///< false once it can grow no more

    /// Grows by one cell, unless a blocked cell or the bound (`row` in x, `col` in y) is in the
    /// way.
    void expand(const Grid& grid, int row, int col);
};

} // namespace pawkeep::hotel
