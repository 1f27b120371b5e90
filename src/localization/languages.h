#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace pawkeep {

class Store;

/// One language of a text table.
struct LocLanguage {
    /// The whole text of its data file.
    std::string strFile;
    /// The frame label of its flag. No two languages share one.
    std::string iconLabel;
    /// Its two-letter code. Two languages may share one.
    std::string shortCode;
    /// Its name, in the language itself.
    std::string longName;
};

struct LanguageEntry {
    /// The end of its data file's name.
    std::string_view fileTag;
    std::string_view iconLabel;
    std::string_view shortCode;
    std::string_view longName;
};

/// The languages of every text table, in the chooser's order. The first is default and reserve.
inline constexpr auto kLanguages = std::to_array<LanguageEntry>({
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
    {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
    {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
    {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
    {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
    {"PL", "pl", "PL", "język polsk"},  {"SV", "sv", "SV", "svenska"},
    {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
    {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
    {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
    {"CS", "cs", "CS", "čeština"},
});

/// The name of the store in which all text tables share the player's choice.
inline constexpr const char* kLanguageStore = "localization";

/// The stored choice; with none, the device's language; with no match, the first of the list,
/// which must not be empty. Among languages that share a code the stored flag label decides, and
/// without one the last wins.
const LocLanguage& startLanguage(std::span<const LocLanguage> languages, const Store& store,
                                 std::string_view deviceLanguage);

void storeLanguage(const LocLanguage& language, Store& store);

} // namespace pawkeep
