/*
 * Picks the language to start in from the stored code and flag label, or from the device's
 * language when no code is stored, and writes that pair back.
 */
#include "localization/languages.h"

#include "localization/text_case.h"
#include "runtime/storage/store.h"

namespace pawkeep {
namespace {

constexpr const char* kCodeKey = "loc";
constexpr const char* kFlagKey = "locFlag";
constexpr std::size_t kCodeLength = 2;

} // namespace

const LocLanguage& startLanguage(std::span<const LocLanguage> languages, const Store& store,
                                 std::string_view deviceLanguage) {
    const std::string stored = store.getText(kCodeKey).value_or("");
    const std::string_view wanted = stored.empty() ? deviceLanguage : stored;
    const std::string code = withCase(wanted.substr(0, kCodeLength), CaseMode::caseUp);
    // Stays empty without a stored code, so it equals no label and the loop runs to the last
    // match: a device set to "en-US" gives "EN" and, with kLanguages, ends at "en_uk".
    const auto flag = stored.empty() ? std::nullopt : store.getText(kFlagKey);

    const LocLanguage* found = &languages.front();
    for (const LocLanguage& language : languages) {
        if (language.shortCode != code) {
            continue;
        }
        if (language.iconLabel == flag) {
            return language;
        }
        found = &language;
    }
    return *found;
}

void storeLanguage(const LocLanguage& language, Store& store) {
    store.setText(kCodeKey, language.shortCode);
    store.setText(kFlagKey, language.iconLabel);
    store.flush();
}

} // namespace pawkeep
