#include "desktop/device_facts.h"

#include <algorithm>
#include <cstdlib>

namespace pawkeep {
namespace {

/// The first language of the locale: "pt_BR.UTF-8" gives "pt-BR".
std::string userLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string language = value;
        language = language.substr(0, language.find_first_of(":.@"));
        std::ranges::replace(language, '_', '-');
        return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

} // namespace

DeviceFacts desktopFacts(std::optional<std::string> language) {
    // The services know only two kinds of phone, and the stand-ins behave like an Android one.
    return {.language = language ? std::move(*language) : userLanguage(),
            .manufacturer = "Android Linux",
            .runtimeVersion = "AND " PAWKEEP_VERSION,
            .applicationId = "com.corvanta.pawkeep",
            .versionNumber = PAWKEEP_VERSION};
}

} // namespace pawkeep
