#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pawkeep {

/// Writes a trace line with the localization library's error prefix.
void traceLocalizationError(std::string_view message);

/// The text of a language file, without its byte-order mark. A file that can't be read gives an
/// empty text and bytes that are not UTF-8 are replaced; both are traced.
std::string readLanguageFile(const std::filesystem::path& file);

/// The texts of one language by key, with an optional reserve for the keys that it lacks.
class LocalizationDictionary {
public:
    virtual ~LocalizationDictionary() = default;

    /// The text of a key, or the reserve's when this language has none; empty when neither has.
    std::string getTxt(std::string_view key) const;

protected:
    /// Replaces all entries by the KEY=value lines of a file's text. Bad lines are skipped.
    void parseAndFillDic(std::string_view text);
    void setReserveDictionary(std::string_view text);

private:
    void readLine(std::string_view line, int number);

    std::map<std::string, std::string, std::less<>> texts_;
    std::unique_ptr<LocalizationDictionary> reserve_;
};

} // namespace pawkeep
