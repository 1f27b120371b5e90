/*
 * Fills a grid with its cells and grows a square of free cells by one row and one column at a
 * time.
 */
#include "hotel/rules/grid.h"

namespace pawkeep::hotel {

Grid::Grid(int numRows, int numCols) : numRows_(numRows), numCols_(numCols) {
    nodes_.reserve(static_cast<std::size_t>(numRows) * static_cast<std::size_t>(numCols));
    for (int x = 0; x < numRows; ++x) {
        for (int y = 0; y < numCols; ++y) {
            // x must be the outer loop, because indexOf computes x * numCols + y.
            nodes_.push_back(Node{{x, y}});
        }
    }
}

void Square::expand(const Grid& grid, int row, int col) {
    // The bound is tested first, so the loop below reads no cell at or beyond it.
    walkable = x + size < row && y + size < col;
    for (int i = 0; walkable && i <= size; ++i) {
        walkable = grid.getNode(x + size, y + i).walkable && grid.getNode(x + i, y + size).walkable;
    }
    if (walkable) {
        ++size;
    }
}

} // namespace pawkeep::hotel
