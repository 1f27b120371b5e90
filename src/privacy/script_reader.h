#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep::script {

/// A name, a colon and a value between apostrophes.
struct Parameter {
    std::string name;
    std::string value;
};

/// A name, a colon and a braced group.
struct Group {
    std::string name;
    std::string body;
};

/// The name that stands before an opening apostrophe or brace at `opening`: back to the nearest
/// colon, then back to the nearest space, tab or comma. Empty when there is no colon.
std::string nameBefore(std::string_view text, std::size_t opening);

/// The parameters of a run, in text order. An apostrophe left open gives no value.
std::vector<Parameter> readParameters(std::string_view text);

/// The outermost braced groups, in text order. Braces count everywhere, inside values too; a
/// closing brace at depth 0 is ignored, and a group never closed ends the list.
std::vector<Group> readGroups(std::string_view text);

/// The index of the bracket that closes the one at `opening`, with nesting; none when it stays
/// open.
std::optional<std::size_t> matchingClose(std::string_view text, std::size_t opening, char open,
                                         char close);

/// A script split at its first "popup_group".
struct ScriptParts {
    std::string_view topLevel;
    std::string_view popupPart;
};
ScriptParts splitScript(std::string_view script);

/// The popups in the body of the popup part's first group; none when that group is missing.
std::optional<std::vector<Group>> readPopups(std::string_view popupPart);

} // namespace pawkeep::script
