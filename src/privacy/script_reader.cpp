/*
 * Cuts script text into named values and braced groups by plain character searches. A script is
 * split in two, and readPopups then unwraps one brace level of the popup part. splitScript returns
 * views, so the script must outlive them, while names, values and bodies are copies.
 */
#include "privacy/script_reader.h"

namespace pawkeep::script {
namespace {

constexpr std::string_view kPopupGroup = "popup_group";

bool isNameSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

} // namespace

std::string nameBefore(std::string_view text, std::size_t opening) {
    // At 0, `opening - 1` would wrap around and the search would cover the whole text.
    if (opening == 0) {
        return {};
    }
    // The search may run back past earlier values: in "a:'x' 'y'" both values are named "a".
    const std::size_t colon = text.rfind(':', opening - 1);
    if (colon == std::string_view::npos) {
        return {};
    }
    std::size_t start = colon;
    while (start > 0 && !isNameSeparator(text[start - 1])) {
        --start;
    }
    // The name ends at the first colon of its run, so "a:b:'x'" gives "a".
    const std::size_t firstColon = text.find(':', start);
    return std::string(text.substr(start, firstColon - start));
}

std::vector<Parameter> readParameters(std::string_view text) {
    std::vector<Parameter> parameters;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('\'', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find('\'', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        parameters.push_back(
            {nameBefore(text, open), std::string(text.substr(open + 1, close - open - 1))});
        at = close + 1;
    }
    return parameters;
}

// `opening` must index an `open` character, so that the depth starts at 1. For "[a[b]c]" from 0
// the result is 6.
std::optional<std::size_t> matchingClose(std::string_view text, std::size_t opening, char open,
                                         char close) {
    int depth = 0;
    for (std::size_t at = opening; at < text.size(); ++at) {
        if (text[at] == open) {
            ++depth;
        } else if (text[at] == close && --depth == 0) {
            return at;
        }
    }
    return std::nullopt;
}

std::vector<Group> readGroups(std::string_view text) {
    std::vector<Group> groups;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::optional<std::size_t> close = matchingClose(text, open, '{', '}');
        if (!close) {
            break;
        }
        groups.push_back(
            {nameBefore(text, open), std::string(text.substr(open + 1, *close - open - 1))});
        // Jumping past the closing brace leaves nested groups as text in the body.
        at = *close + 1;
    }
    return groups;
}

ScriptParts splitScript(std::string_view script) {
    const std::size_t mark = script.find(kPopupGroup);
    if (mark == std::string_view::npos) {
        return {script, {}};
    }
    // The popup part keeps the marker itself.
    return {script.substr(0, mark), script.substr(mark)};
}

// An empty group "{}" gives an empty list, not none.
std::optional<std::vector<Group>> readPopups(std::string_view popupPart) {
    const std::size_t open = popupPart.find('{');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::size_t> close = matchingClose(popupPart, open, '{', '}');
    if (!close) {
        return std::nullopt;
    }
    return readGroups(popupPart.substr(open + 1, *close - open - 1));
}

} // namespace pawkeep::script
