#pragma once

#include "graphics/text_layout.h"

#include <map>
#include <string_view>

namespace pawkeep {

/// A tag's name, or "." and a class name, to its format.
using StyleSheet = std::map<std::string, TextFormat>;

struct FormattedText {
    std::string text;
    std::vector<TextSpan> spans;
};

/// Reads simple HTML: paragraphs, headings, lists, breaks, b, i, u, font, links and entities. Other
/// tags are passed over, white space is folded, and no input is an error.
FormattedText readHtml(std::string_view html, const StyleSheet& sheet);

} // namespace pawkeep
