/*
 * Walks the sitter to markers in the order in which they were queued. onGo takes the oldest
 * target, onGridClick turns it into a route of cells, step follows that route on each ENTER_FRAME,
 * and arrive frees the marker and sends MoveEnd. isMove_ ties these together: while it is set,
 * onGo takes no target. An arrival does not itself start the next walk; that takes a call of
 * nextPoint or onGo.
 */
#include "hotel/walker.h"

#include "hotel/rules/a_star.h"
#include "hotel/rules/map.h"
#include "hotel/sitter.h"
#include "runtime/display/shape.h"
#include "runtime/trace.h"

#include <algorithm>
#include <cmath>

namespace pawkeep::hotel {
namespace {

constexpr double kArrived = 1; ///< in stage units

// Gives the top-left corner of a cell. playerCell is the inverse, so both must use the same cell
// size.
Point pixelOf(Cell cell) {
    return {1.0 * Map::kCellSize * cell.x, 1.0 * Map::kCellSize * cell.y};
}

} // namespace

// The screen must already hold "pla", since makePlayer places it here.
Game::Game(int square, [[maybe_unused]] int row, [[maybe_unused]] int col,
           [[maybe_unused]] int block, Sprite& screen)
    : screen_(screen), grid_(Map::makeGrid()), square_(square) {
    setName("game");
    makePlayer();
    drawFloor();
    addEventListener(Event::ENTER_FRAME, this, &Game::step);
}

PAnimate& Game::player() const {
    return screen_.child<PAnimate>("pla");
}

// Rounds to the nearest cell, so a sitter caught between two counts as in the nearer: 0.4 of a
// cell past column 3 is still 3, 0.6 past it is 4.
Cell Game::playerCell() const {
    const Point at = player().position();
    return {static_cast<int>(std::lround(at.x / Map::kCellSize)),
            static_cast<int>(std::lround(at.y / Map::kCellSize))};
}

void Game::makePlayer() {
    player().placeAt(pixelOf(Map::kStart));
    player().setZtai(PAnimate::kStanding);
}

void Game::queue(const std::string& marker, Cell cell) {
    queue_.push_back({cell, marker});
}

// A target that onGo has taken is no longer in the queue, so the marker being walked to gives
// false here.
bool Game::unqueue(const std::string& marker) {
    const auto found = std::ranges::find(queue_, marker, &Target::marker);
    if (found == queue_.end()) {
        return false;
    }
    queue_.erase(found);
    return true;
}

bool Game::isQueued(const std::string& marker) const {
    return std::ranges::find(queue_, marker, &Target::marker) != queue_.end();
}

void Game::onGo() {
    if (isMove_ || !player().visible() || queue_.empty()) {
        return;
    }
    // Set before the search because onGridClick reports a missing route by clearing it again.
    isMove_ = true;
    const Target target = queue_.front();
    queue_.pop_front();
    onGridClick(target.cell);
    if (isMove_) {
        currtip_ = target.marker;
        trace("[hotel] walking to " + currtip_);
    } else {
        // No route: the marker goes back to idle and the sitter takes the next tap.
        releaseMarker(target.marker);
    }
}

void Game::nextPoint() {
    if (!queue_.empty()) {
        onGo();
    }
}

void Game::onGridClick(Cell target) {
    grid_.setEndNode(target.x, target.y);
    player().setZtai(PAnimate::kWalking);
    const Cell from = playerCell();
    grid_.setStartNode(from.x, from.y);
    AStar search;
    if (!search.findPath(grid_, square_, Map::kWidth, Map::kHeight)) {
        isMove_ = false;
        player().setZtai(PAnimate::kStanding);
        return;
    }
    route_ = search.path();
    index_ = 0;
}

void Game::step() {
    if (!isMove_) {
        return;
    }
    const Point target = pixelOf(route_[index_]);
    const Point at = player().position();
    // A frame that finds the sitter on the cell only advances the index; the move to the next cell
    // waits for the next frame. With three cells, index_ reaching 3 ends the walk.
    if (std::hypot(target.x - at.x, target.y - at.y) < kArrived) {
        if (++index_ == route_.size()) {
            arrive();
        }
        return;
    }
    player().stepTo(target);
}

void Game::arrive() {
    if (!currtip_.empty()) {
        releaseMarker(currtip_);
    }
    player().setZtai(PAnimate::kStanding);
    // Must be cleared before the event goes out: a listener that calls nextPoint would otherwise
    // be turned away by onGo.
    isMove_ = false;
    trace("[hotel] reached " + currtip_);
    dispatchEvent(MoveEnd(currtip_));
}

void Game::distory() {
    for (const Target& target : queue_) {
        releaseMarker(target.marker);
    }
    if (!currtip_.empty()) {
        releaseMarker(currtip_);
    }
    queue_.clear();
    currtip_.clear();
    isMove_ = false;
}

// A name that the screen does not hold is passed over.
void Game::releaseMarker(const std::string& name) {
    if (MovieClip* marker = screen_.find(name)) {
        marker->setTakesPointer(true);
        marker->gotoAndStop(2);
    }
}

void Game::drawFloor() {
    // One unseen strip for each run of floor in a row: the same cover as a square for each cell.
    const Color unseen = Color::rgb(0xFF0000, 0);
    for (int y = 0; y < Map::kHeight; ++y) {
        for (int x = 0; x < Map::kWidth; ++x) {
            if (Map::arrMap(x, y) != 0) {
                continue;
            }
            const int first = x;
            // Leaves x on the last cell of the run, so that the outer loop goes on after it. Floor
            // in columns 2 to 5 gives first = 2, x = 5 and one strip 4 cells wide.
            while (x + 1 < Map::kWidth && Map::arrMap(x + 1, y) == 0) {
                ++x;
            }
            const Point corner = pixelOf({first, y});
            addChild(make<Shape>(Rect{corner.x, corner.y, 1.0 * Map::kCellSize * (x - first + 1),
                                      1.0 * Map::kCellSize},
                                 unseen));
        }
    }
}

} // namespace pawkeep::hotel
