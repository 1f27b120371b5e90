/*
 * Checks the reading of symbol texts: that the real assets hold no fault, that a broken text is
 * reported with its place, and that tables, loops and templates unfold into the expected
 * placements. The helpers build a library out of a text held in memory, so a case needs no symbol
 * file of its own. The last test follows the order in which symbols are read, and there asking for
 * a symbol changes what has been read.
 */
#include "app/settings.h"
#include "runtime/symbols/symbol_library.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using testing::HasSubstr;

SymbolLibrary libraryOf(const std::string& text) {
    return {{{"art.sym", text}}, resourceFolder() / "assets" / "pictures"};
}

// Takes a fault either way it may come: thrown as a SymbolError, or as the first entry of the list
// that check() returns. A text without faults makes at(0) throw std::out_of_range, which is not
// caught here, so the calling test fails.
std::string firstFault(const std::string& text) {
    try {
        return libraryOf(text).check().at(0);
    } catch (const SymbolError& fault) {
        return fault.what();
    }
}

TEST(Symbols, AllOfTheGamesArtReadsWithoutAFault) {
    EXPECT_THAT(SymbolLibrary(resourceFolder() / "assets").check(), testing::IsEmpty());
}

TEST(Symbols, AFaultNamesItsFileLineAndSymbol) {
    const std::pair<const char*, const char*> cases[]{
        {"symbol A\n\n  clip Nobody", "art.sym:3: A: there is no symbol 'Nobody'"},
        {"symbol A\n  rect size=1,1 colour=#fff", "art.sym:2: A: 'rect' has no attribute 'colour'"},
        {"symbol A\n  rect size=1,wide", "art.sym:2: A: 'wide' is no number"},
        {"symbol A frames=2\n  label end 3", "art.sym:2: A: there is no frame 3"},
        {"symbol A\n  picture none.svg", "art.sym:2: A: there is no picture"},
        {"symbol A\n  picture reference/puppy.svg#wing", "no element has the id 'wing'"},
        {"symbol A\n  clip B\nsymbol B\n  clip A", "art.sym:4: B: the symbol holds itself"},
        {"symbol A like=A", "art.sym:1: A is like itself"},
        {"symbol A\nsymbol A", "art.sym:2: the symbol 'A' is defined twice"},
        {"symbol A frames=${1 / 0}", "art.sym:1: in frames=${1 / 0}"},
        {"template t\n  use t\nsymbol A\n  use t", "art.sym:2: this refers to itself"},
        {"table t a b\n  1", "art.sym:2: this row"},
        {"symbol A\n  text text=\"open", "art.sym:2: a quotation is not closed"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT(firstFault(text), HasSubstr(fault));
    }
}

TEST(Symbols, TablesLoopsAndTemplatesSayItOnce) {
    SymbolLibrary library = libraryOf(R"(
symbol Pets frames=${pets.count}
  for pet in pets
    use animal pet=${pet}
  for i in 1..4
    if ${i % 2 == 0 && pets[i / 2].coat != 'grey'}
      rect name=box${i} size=1,1 at=${margin},0 grid=3,100,80 cell=${i}
template animal pet scale=0.5
  picture reference/${pet.drawing}.svg palette=${pet.coat},iris:#00f \
    frames=${pet.index} scale=${-scale * 2},1   // mirrored
let margin=${5 + 5}
palette grey fur=#888
palette gold fur=#fc0
table pets drawing coat
  puppy grey
  kitten gold
)");
    // The loop keeps i=2 and i=4, which look up pets[1] and pets[2]. Rows count from 1, so the
    // grey puppy drops i=2 and only box4 joins the two pictures.
    const Symbol& pets = library.symbol("Pets");

    EXPECT_EQ(pets.frames, 2);
    ASSERT_EQ(pets.placements.size(), 3);
    const Placement& second = pets.placements[1];
    EXPECT_EQ(second.source, "reference/kitten.svg");
    EXPECT_EQ(second.palette, (Palette{{"fur", "#fc0"}, {"iris", "#00f"}}));
    // The template's default scale of 0.5 gives -0.5 * 2 = -1, a mirrored picture.
    EXPECT_EQ(second.pose.scaleX, -1);
    EXPECT_TRUE(second.shownOn(2) && !second.shownOn(1));
    EXPECT_EQ(pets.placements[2].name, "box4");
    // Cells count from 1 along rows of three, so cell 4 opens the second row: x = 10 + 0 and y = 0
    // + 80.
    EXPECT_EQ(pets.placements[2].pose, (Pose{.x = 10, .y = 80}));
}

// The loading screen reads every symbol ahead but the contact sheets, which only the tools show.
TEST(Symbols, ReadingAheadLeavesContactSheetsUnreadUntilOneIsAskedFor) {
    SymbolLibrary library = libraryOf(R"(
symbol Game
  rect size=1,1
symbol Sheet frames=2 sheet
  clip Game
symbol After
  clip Game
)");
    // Runs until nothing is left to read ahead. After stands behind Sheet in the text to show that
    // a sheet is passed over and does not end the reading.
    while (library.prepareNext()) {
    }
    const auto isRead = [&](const std::string& name) {
        Placement placement;
        placement.source = name;
        return library.symbolIfRead(placement) != nullptr;
    };
    EXPECT_TRUE(isRead("Game") && isRead("After"));
    EXPECT_FALSE(isRead("Sheet"));
    // Must come after the isRead checks, because asking for the symbol by name is what reads it.
    EXPECT_EQ(library.symbol("Sheet").frames, 2);
    EXPECT_THAT(firstFault("symbol A sheet=often"), HasSubstr("'sheet' is yes or no"));
}

} // namespace
} // namespace pawkeep
