/*
 * Turns a small part of HTML into plain text with spans of formatting. HtmlReader goes through the
 * input once, handing the text between tags to addText and each tag to addTag. Both share a stack
 * of open tags, where each entry holds its complete format, so text needs only the top one. Broken
 * markup is no error: unknown tags and entities, and closing tags without a partner, are
 * tolerated.
 */
#include "runtime/text/html_text.h"

#include "graphics/unicode.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace pawkeep {
namespace {

using Text = std::u32string_view;

// The no-break space isn't among them, so `&nbsp;` is neither folded nor trimmed.
constexpr Text kSpaces = U" \t\r\n";
// Counted from `&` to `;`, which just fits `&#x10FFFF;`. A lone `&` therefore doesn't search the
// whole text.
constexpr std::size_t kLongestEntity = 10;
constexpr std::size_t kDeepestNesting = 64;
constexpr char32_t kLastCharacter = 0x10FFFF;

const std::set<std::string> kBlocks{"p", "h1", "h2", "h3", "h4", "ul", "ol"};
const std::set<std::string> kLines{"div", "li", "tr"};
const std::set<std::string> kBold{"b", "strong", "h1", "h2", "h3", "h4"};
const std::set<std::string> kUnshown{"head", "style", "script", "title"};

std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Digits are read up to the first other character, so "12px" gives 12. No digits at all, or a
    // number too large for 32 bits, gives nothing.
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

std::optional<char32_t> entityNamed(const std::string& name) {
    static const std::map<std::string, char32_t> named{
        {"amp", U'&'},   {"lt", U'<'},    {"gt", U'>'},    {"quot", U'"'},
        {"apos", U'\''}, {"copy", U'©'},  {"nbsp", 0xA0},  {"rsquo", U'’'},
        {"lsquo", U'‘'}, {"ldquo", U'“'}, {"rdquo", U'”'}, {"ndash", U'–'}};
    if (name.starts_with('#')) {
        const bool hex = name.starts_with("#x");
        // An unreadable number becomes 0, which the next line refuses along with codes beyond the
        // last character.
        const char32_t code = wholeNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10).value_or(0);
        return code > 0 && code <= kLastCharacter ? std::optional(code) : std::nullopt;
    }
    return named.contains(name) ? std::optional(named.at(name)) : std::nullopt;
}

std::u32string withEntitiesRead(Text text) {
    std::u32string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The end counts from the `&`. For `&amp;` it is 4, the name is the 3 characters between,
        // and the loop's own step then passes the `;`.
        const std::size_t end =
            text[at] == U'&' ? text.substr(at, kLongestEntity).find(U';') : Text::npos;
        const auto entity =
            end == Text::npos ? std::nullopt : entityNamed(toUtf8(text.substr(at + 1, end - 1)));
        // An unknown entity stays as written: only its `&` is added here, and the rest follows as
        // plain text. What an entity gives isn't read again, so `&amp;lt;` becomes `&lt;`.
        plain.push_back(entity.value_or(text[at]));
        at += entity ? end : 0;
    }
    return plain;
}

/// The value of NAME="VALUE" among a tag's attributes.
std::optional<std::string> attribute(Text tag, const std::u32string& name) {
    const std::size_t found = tag.find(name + U"=");
    if (found == Text::npos) {
        return std::nullopt;
    }
    const Text rest = tag.substr(found + name.size() + 1);
    const bool quoted = rest.starts_with(U'"') || rest.starts_with(U'\'');
    // For `"x y"` the second quote is at 4, so 3 characters are taken. If it is missing, the value
    // runs to the end of the tag; without quotes it ends at the first space.
    return toUtf8(withEntitiesRead(quoted ? rest.substr(1, rest.find(rest.front(), 1) - 1)
                                          : rest.substr(0, rest.find_first_of(kSpaces))));
}

TextFormat builtInFormat(const std::string& name, Text tag) {
    TextFormat format;
    if (kBold.contains(name)) {
        format.bold = true;
    } else if (name == "i" || name == "em") {
        format.italic = true;
    } else if (name == "u") {
        format.underline = true;
    } else if (name == "a") {
        format.url = attribute(tag, U"href");
    } else if (name == "font") {
        // A missing attribute is read as an empty text, which is no number, so the size stays
        // unset.
        format.size = wholeNumber(attribute(tag, U"size").value_or(""), 10);
        if (const auto color = Color::parse(attribute(tag, U"color").value_or(""))) {
            format.color = color->toRgb();
        }
    }
    return format;
}

// Serves one text only, since the text, spans and open tags build up in its fields. It keeps a
// reference to the style sheet, which must outlive it.
class HtmlReader {
public:
    explicit HtmlReader(const StyleSheet& sheet) : sheet_(sheet) {}

    FormattedText read(Text html) {
        while (!html.empty()) {
            const std::size_t open = std::min(html.find(U'<'), html.size());
            addText(withEntitiesRead(html.substr(0, open)));
            html.remove_prefix(open);
            // A comment ends only at its own closer, so a `>` inside it doesn't cut it short.
            const Text closer = html.starts_with(U"<!--") ? U"-->" : U">";
            const std::size_t close = html.find(closer);
            if (close == Text::npos) {
                // The text before an unfinished tag has been added already; the tag and what
                // follows are dropped.
                break;
            }
            addTag(html.substr(1, close - 1));
            html.remove_prefix(close + closer.size());
        }
        // Takes off the line breaks of the last closed block too. If there are only spaces, npos +
        // 1 is 0 and everything goes.
        text_.erase(text_.find_last_not_of(kSpaces) + 1);
        return {validUtf8(toUtf8(text_)), std::move(spans_)};
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat format;
    };

    void addText(Text text) {
        // Looks at all open tags, not just the innermost, so that a tag within a `head` or `style`
        // stays unshown too.
        if (std::ranges::any_of(open_,
                                [](const OpenTag& tag) { return kUnshown.contains(tag.name); })) {
            return;
        }
        const auto begin = static_cast<int>(text_.size());
        for (const char32_t character : text) {
            if (kSpaces.find(character) == Text::npos) {
                // A run of spaces becomes one, also across tags: `a <b> c</b>` gives "a c". At the
                // start of the text or after a line break, spaces vanish.
                text_.push_back(character);
            } else if (!text_.empty() && kSpaces.find(text_.back()) == Text::npos) {
                text_.push_back(U' ');
            }
        }
        // Spans count characters, not UTF-8 bytes. Text outside all tags gets none.
        if (!open_.empty() && std::ssize(text_) > begin) {
            spans_.push_back({begin, static_cast<int>(text_.size()), open_.back().format});
        }
    }

    void addTag(Text tag) {
        const bool closes = tag.starts_with(U'/');
        tag.remove_prefix(closes ? 1 : 0);
        // Cutting at `/` as well makes `br/` the same as `br`.
        std::u32string letters(tag.substr(0, tag.find_first_of(U" \t\r\n/")));
        std::ranges::transform(letters, letters.begin(), lowerCase);
        const std::string name = toUtf8(letters);
        breakLineFor(name, closes);
        if (closes) {
            const auto opened =
                std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
            // Closes the innermost tag of that name and all opened within it: `</b>` after
            // `<b><i>` ends both. Without such a tag, nothing is erased.
            open_.erase(opened == open_.rend() ? open_.end() : opened.base() - 1, open_.end());
        } else if (name != "br" && !name.starts_with('!') && !tag.ends_with(U'/') &&
                   open_.size() < kDeepestNesting) {
            // Tags that never enclose text are kept off the stack, as no closing tag would remove
            // them. Beyond 64 levels, text keeps the format of the last tag opened.
            open_.push_back({name, formatInside(name, tag)});
        }
    }

    TextFormat formatInside(const std::string& name, Text tag) const {
        TextFormat format = open_.empty() ? TextFormat{} : open_.back().format;
        // Formats are applied from the general to the particular: the enclosing tag's, the tag's
        // built-in one, the sheet's rule for its name, then the one for its class.
        format = format.with(builtInFormat(name, tag));
        for (const std::string& selector : {name, "." + attribute(tag, U"class").value_or("")}) {
            if (const auto rule = sheet_.find(selector); rule != sheet_.end()) {
                format = format.with(rule->second);
            }
        }
        return format;
    }

    void breakLineFor(const std::string& name, bool closes) {
        const Text wanted = kBlocks.contains(name) ? U"\n\n" : kLines.contains(name) ? U"\n" : U"";
        // Adds only the breaks still missing, so `</p><p>` gives one blank line, and `</li></ul>`
        // one break and then a second. Other tags want an empty ending, which every text has.
        while (!text_.empty() && !text_.ends_with(wanted)) {
            text_.push_back(U'\n');
        }
        // A `br` adds its break each time, so two in a row leave a blank line.
        text_ += name == "br" ? U"\n" : name == "li" && !closes ? U"• " : U"";
    }

    const StyleSheet& sheet_;
    std::u32string text_;
    std::vector<TextSpan> spans_;
    std::vector<OpenTag> open_;
};

} // namespace

FormattedText readHtml(std::string_view html, const StyleSheet& sheet) {
    // The converted characters live until the end of this statement, so the views that the reader
    // cuts from them hold while it runs.
    return HtmlReader(sheet).read(toCharacters(html));
}

} // namespace pawkeep
