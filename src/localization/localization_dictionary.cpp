/*
 * Reads language files and keeps their texts by key. readLanguageFile traces faults of form but
 * still returns the text; parseAndFillDic cuts such a text into lines, and readLine stores an
 * entry or skips the line. getTxt falls back to a second dictionary, the reserve, which is filled
 * by the same parser.
 */
#include "localization/localization_dictionary.h"

#include "graphics/unicode.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/trace.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// In characters, without the line's end.
constexpr long kShortestLine = 4;

bool hasBareLineEnd(std::string_view text) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', end + 1)) {
        // The first character is tested apart, as nothing stands before it to be a CR.
        if (end == 0 || text[end - 1] != '\r') {
            return true;
        }
    }
    return false;
}

/// Says what a file lacks of its form. It is read all the same.
void traceFormFaults(const std::string& name, std::string_view text) {
    const auto fault = [&](const char* what) {
        traceLocalizationError(name + " " + what + "; it is read all the same");
    };
    if (!text.starts_with(kByteOrderMark)) {
        fault("has no byte-order mark");
    }
    if (hasBareLineEnd(text)) {
        fault("has lines that end without CR LF");
    }
}

} // namespace

void traceLocalizationError(std::string_view message) {
    trace("[!!!LOCALISATION ERROR!!!] " + std::string(message));
}

std::string readLanguageFile(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    if (!bytes) {
        traceLocalizationError("can't read " + file.filename().string());
        return {};
    }
    const std::string name = file.filename().string();
    // Checks the raw bytes, before the mark is cut off below.
    traceFormFaults(name, *bytes);
    std::string text = validUtf8(*bytes);
    if (text != *bytes) {
        traceLocalizationError(name + " is not valid UTF-8");
    }
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

std::string LocalizationDictionary::getTxt(std::string_view key) const {
    // An entry with an empty value counts as absent, so a line "KEY=" leads to the reserve too.
    if (const auto entry = texts_.find(key); entry != texts_.end() && !entry->second.empty()) {
        return entry->second;
    }
    traceLocalizationError("::getTxt text is absent: " + std::string(key));
    return reserve_ ? reserve_->getTxt(key) : std::string();
}

void LocalizationDictionary::parseAndFillDic(std::string_view text) {
    texts_.clear();
    for (int number = 1; !text.empty(); ++number) {
        // The last line may have no line end; it then runs to the end of the text. For
        // "AB=c\nDE=f" end is 4 both times: first 5 characters are removed, then the clamp below
        // removes just the 4 that are left.
        const std::size_t end = std::min(text.find('\n'), text.size());
        readLine(text.substr(0, end), number);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void LocalizationDictionary::readLine(std::string_view line, int number) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    // The length test comes first, so front() is not reached on an empty line. Short lines,
    // comments and lines that begin with a blank are skipped without a trace; "A=b" has 3
    // characters and is skipped as well.
    if (std::ssize(toCharacters(line)) < kShortestLine || line.front() == '/' ||
        line.front() == ' ') {
        return;
    }

    // Only the first '=' divides the line; later ones belong to the value.
    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
        traceLocalizationError("sign '=' not exist in line:" + std::to_string(number));
        return;
    }
    std::string value(line.substr(sign + 1));
    // A backslash in the file stands for a line break in the text.
    std::ranges::replace(value, '\\', '\n');
    // When a key is repeated, the last line wins.
    texts_.insert_or_assign(std::string(line.substr(0, sign)), std::move(value));
}

void LocalizationDictionary::setReserveDictionary(std::string_view text) {
    if (!reserve_) {
        reserve_ = std::make_unique<LocalizationDictionary>();
    }
    reserve_->parseAndFillDic(text);
}

} // namespace pawkeep
