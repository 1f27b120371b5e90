/*
 * Builds a Symbol from an expanded statement: first the head with its length and class, then the
 * body with its frames and placements. A group is read by the same two steps into a Symbol of its
 * own, so groups nest to any depth. The head must come first, because frameIn checks each frame in
 * the body against the symbol's length. Attributes are taken one by one as they are understood,
 * and requireAllTaken comes last so that leftovers are reported.
 */
#include "runtime/symbols/symbol_reader.h"

#include "runtime/symbols/symbol_library.h"

#include <algorithm>

namespace pawkeep {
namespace {

void checkMasks(const Symbol& symbol) {
    for (const Placement& placement : symbol.placements) {
        // Only placements of the same symbol or group count as siblings. As this runs after the
        // whole body, a mask may stand below the placement that uses it.
        if (!placement.mask.empty() &&
            std::ranges::count(symbol.placements, placement.mask, &Placement::name) == 0) {
            throw SymbolError(placement.where, "no sibling is named '" + placement.mask + "'");
        }
    }
}

bool isPlaced(const Statement& line) {
    // Any other word counts as placed, a misspelled one too, so that it reaches readPlaced and is
    // refused there rather than skipped.
    return line.keyword() != "label" && line.keyword() != "stop" && line.keyword() != "goto";
}

} // namespace

Symbol SymbolReader::read(const Statement& statement) {
    name_ = statement.words.at(1);
    Attributes attributes(statement, name_, 1);
    Symbol symbol;
    if (const std::optional<std::string> model = attributes.text("like")) {
        // Asked first so that the fault names the line with the `like`; the library's own message
        // for a missing symbol has no place in a file.
        if (!library_.has(*model)) {
            attributes.fail("there is no symbol '" + *model + "'");
        }
        // A full copy: the model's frames, labels, stops, jumps and placements stay, and this body
        // adds to them.
        symbol = library_.symbol(*model);
        // Later names go in front, so the nearest class wins. If X is like Y with class Z, and Y
        // has class K, X ends up with Z, Y, K.
        symbol.classNames.insert(symbol.classNames.begin(), *model);
    }
    // Set after the copy, which brought the model's name with it.
    symbol.name = name_;
    readHead(attributes, "frames", symbol);
    // Only the library's reading ahead asks whether it is a contact sheet.
    attributes.flag("sheet");
    attributes.requireAllTaken();
    readBody(expander_.expandBody(statement), symbol);
    return symbol;
}

void SymbolReader::readHead(Attributes& attributes, const std::string& lengthAttribute,
                            Symbol& symbol) const {
    // Without the attribute the length stays as it was: the model's, or 1 for a new symbol.
    if (const std::optional<std::string> length = attributes.text(lengthAttribute)) {
        symbol.frames = attributes.toWhole(*length);
    }
    if (symbol.frames < 1) {
        attributes.fail("a timeline has at least one frame");
    }
    if (const std::optional<std::string> className = attributes.text("class")) {
        symbol.classNames.insert(symbol.classNames.begin(), *className);
    }
}

void SymbolReader::readBody(const std::vector<Statement>& body, Symbol& symbol) {
    // Placements are large and there are tens of thousands of them: no spare room.
    symbol.placements.reserve(symbol.placements.size() + std::ranges::count_if(body, isPlaced));
    for (const Statement& line : body) {
        // Labels and stops are taken in the order they are written, so a stop can name a label
        // only if it stands above it or comes from the model.
        if (line.keyword() == "label" || line.keyword() == "stop") {
            readFrameLine(line, symbol);
        } else if (isPlaced(line)) {
            symbol.placements.push_back(readPlaced(line));
        }
    }
    // A jump may name a label that is written after it.
    for (const Statement& line : body) {
        if (line.keyword() == "goto") {
            readJump(line, symbol);
        }
    }
    checkMasks(symbol);
}

int SymbolReader::frameIn(const Symbol& symbol, const Attributes& attributes,
                          const std::string& word) const {
    const auto label = symbol.labels.find(word);
    // A label goes before a number. Unlike Symbol::frameNamed, which clamps, a frame outside the
    // timeline is a fault here: with 10 frames, 11 is refused.
    const int frame = label != symbol.labels.end() ? label->second : attributes.toWhole(word);
    if (frame < 1 || frame > symbol.frames) {
        attributes.fail("there is no frame " + word);
    }
    return frame;
}

void SymbolReader::readFrameLine(const Statement& line, Symbol& symbol) const {
    const bool isLabel = line.keyword() == "label";
    const Attributes attributes(line, name_, isLabel ? 2 : 1);
    if (isLabel) {
        // Assigning lets a symbol move a label that it got from its model.
        symbol.labels[attributes.argument(0)] = frameIn(symbol, attributes, attributes.argument(1));
    } else if (attributes.argument(0) == "all") {
        symbol.stopsEverywhere = true;
    } else {
        // Words from index 1 on are all frames: `stop 3 7` stops on both.
        for (std::size_t index = 1; index < line.words.size(); ++index) {
            symbol.stops.insert(frameIn(symbol, attributes, line.words[index]));
        }
    }
}

void SymbolReader::readJump(const Statement& line, Symbol& symbol) const {
    const Attributes attributes(line, name_, 2);
    // `goto 10 4` makes 4 the frame after 10, in place of the usual next one.
    symbol.jumps[frameIn(symbol, attributes, attributes.argument(0))] =
        frameIn(symbol, attributes, attributes.argument(1));
}

Placement SymbolReader::readPlaced(const Statement& line) {
    const std::string& keyword = line.keyword();
    Attributes attributes(line, name_, keyword == "picture" || keyword == "clip" ? 1 : 0);
    Placement placement;
    readKind(keyword, attributes, placement);
    readPlacement(attributes, palettes_, placement);

    std::vector<Statement> inside;
    // Keys belong to the placement itself, even below a group; the other lines are kept until it
    // is clear whether they may stand here.
    for (Statement& inner : expander_.expandBody(line)) {
        if (inner.keyword() == "key") {
            Attributes key(inner, name_, 1);
            readKeyframe(key, placement);
        } else {
            inside.push_back(std::move(inner));
        }
    }
    if (keyword == "group") {
        // The group's name stays empty, and its length is called `length` where a symbol's is
        // called `frames`.
        auto group = std::make_shared<Symbol>();
        readHead(attributes, "length", *group);
        readBody(inside, *group);
        placement.group = std::move(group);
    } else if (!inside.empty()) {
        // Built from the stray line, so that the fault points at it and not at the placement
        // above.
        Attributes(inside.front(), name_, 0).fail("only keys can stand below a " + keyword);
    }
    // Only now, since a group's head takes its attributes after the placement's have been read.
    attributes.requireAllTaken();
    return placement;
}

void SymbolReader::readKind(const std::string& keyword, Attributes& attributes,
                            Placement& placement) const {
    if (keyword == "picture") {
        placement.kind = Placement::Kind::picture;
        placement.source = attributes.argument(0);
        readOrigin(attributes, placement);
    } else if (keyword == "rect" || keyword == "ellipse") {
        placement.kind = Placement::Kind::figure;
        readFigure(attributes, keyword == "rect" ? Figure::Kind::rectangle : Figure::Kind::ellipse,
                   placement);
        readOrigin(attributes, placement);
    } else if (keyword == "text") {
        placement.kind = Placement::Kind::text;
        readText(attributes, placement);
    } else if (keyword == "clip" || keyword == "group") {
        placement.source = keyword == "clip" ? attributes.argument(0) : "";
        // Only the name is looked up. Reading the symbol here would make every symbol pull in all
        // that it shows; a symbol that holds itself is found by the library's check.
        if (keyword == "clip" && !library_.has(placement.source)) {
            attributes.fail("there is no symbol '" + placement.source + "'");
        }
        readPlayhead(attributes, placement);
    } else {
        attributes.fail("'" + keyword + "' can't stand here");
    }
}

} // namespace pawkeep
