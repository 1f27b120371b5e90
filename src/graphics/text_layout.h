#pragma once

#include "graphics/drawable.h"

#include <optional>
#include <string>
#include <vector>

namespace pawkeep {

enum class TextAlign { left, center, right };

/// What is left unset stays as it was.
struct TextFormat {
    /// A family name; "_sans" and an unknown name give the game's own face.
    std::optional<std::string> font;
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    /// Holds for the whole text, so it is ignored on a range.
    std::optional<TextAlign> align;
    /// Makes the characters a link.
    std::optional<std::string> url;

    /// This format with everything that `other` sets.
    TextFormat with(const TextFormat& other) const;
};

/// A format over the characters from `begin` up to, not including, `end`.
struct TextSpan {
    int begin = 0;
    int end = 0;
    TextFormat format;
};

struct TextOutline {
    Color color;
    double width = 0;
};

struct StyledText {
    /// Valid UTF-8.
    std::string text;
    TextFormat format{.size = 12, .color = 0, .bold = false, .align = TextAlign::left};
    /// A later one wins.
    std::vector<TextSpan> spans;
    /// Where the top left of the text's box lies.
    Point origin;
    /// The width within which lines are aligned and, with `wrap`, broken.
    double width = 0;
    bool wrap = false;
    std::optional<TextOutline> outline;
};

/// Shaped text.
class TextLayout : public Drawable {
public:
    static std::shared_ptr<const TextLayout> make(const StyledText& text);

    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual int lineCount() const = 0;
    /// Nothing for an index past the end.
    virtual std::optional<Rect> characterBox(int index) const = 0;
    virtual std::optional<int> characterAt(Point point) const = 0;
    /// How many characters no installed font has.
    virtual int missingGlyphs() const = 0;
};

} // namespace pawkeep
