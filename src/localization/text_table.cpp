/*
 * Writes translated or given texts into fields and fits them there, listing each field so that it
 * can be written again. At a change of language the dictionary is refilled first, then the listed
 * fields are redrawn through the same calls that first wrote them. The settings remembered from a
 * field's first write win over those of later calls, which lets a redraw pass only the key or the
 * text.
 */
#include "localization/text_table.h"

#include "localization/text_fitter.h"
#include "runtime/runtime.h"
#include "runtime/storage/stores.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr int kMostLines = 999;
constexpr double kFallbackSize = 30;

/// Points that are added after fitting.
int sizeChangeFor(const LocLanguage* language) {
    const std::string code = language != nullptr ? language->shortCode : "";
    // A text fitted at 20 points ends at 18 for SV and 19 for FR or PL; without a language it
    // stays at 20.
    return code == "SV" ? -2 : code == "FR" || code == "PL" ? -1 : 0;
}

double sizeOf(const TextField& field) {
    return field.textFormat().size.value_or(kFallbackSize);
}

double middleOf(const TextField& field) {
    return std::trunc(field.y() + field.height() / 2);
}

} // namespace

void TextTable::loadLanguages(std::string_view filePrefix) {
    for (const LanguageEntry& entry : kLanguages) {
        const std::string file = std::string(filePrefix).append(entry.fileTag).append(".txt");
        addLanguage({readLanguageFile(runtime().assetFolder() / "languages" / file),
                     std::string(entry.iconLabel), std::string(entry.shortCode),
                     std::string(entry.longName)});
    }
    loadCookiesOrUseOSlangOrSetDefault();
    setReserveDictionary(languages_.front().strFile);
}

void TextTable::loadCookiesOrUseOSlangOrSetDefault() {
    // The choice goes through `changeLang`, so a language taken from the device is handed to the
    // store as well.
    changeLang(startLanguage(languages_, runtime().stores().open(kLanguageStore),
                             runtime().system().facts().language));
}

void TextTable::changeLang(const LocLanguage& language) {
    // Set before the redraw, because `locText` does nothing without a current language and `fit`
    // takes its size change from it.
    current_ = language;
    storeLanguage(language, runtime().stores().open(kLanguageStore));
    parseAndFillDic(language.strFile);
    redrawTextFieldsText();
    showLanguage(language);
    if (changeLangEvent) {
        changeLangEvent();
    }
}

/// Lists a new field, and gives the settings that hold for it.
TextTable::Settings TextTable::enlist(FieldList& list, TextField& field, Settings given,
                                      bool remember) {
    std::erase_if(list, [](const Listed& each) { return !each.field; });
    given.maxLine = std::clamp(given.maxLine, 1, kMostLines);
    const auto known =
        std::ranges::find_if(list, [&](const Listed& each) { return each.field.get() == &field; });
    if (known != list.end()) {
        // The new values are dropped here: after fitting, the field's own size and middle may
        // differ from those it started with. An entry listed without settings stays so, even if
        // `remember` is now true.
        return known->settings.value_or(given);
    }
    list.push_back({field, remember ? std::optional(given) : std::nullopt});
    return given;
}

void TextTable::locText(TextField& field, std::string_view key, int maxLine, bool setY,
                        CaseMode toCase, bool toCenter) {
    // The field isn't listed either, so a later change of language won't fill it.
    if (!current_) {
        return;
    }
    const Settings settings = enlist(
        keyed_, field,
        {std::string(key), toCase, middleOf(field), maxLine, sizeOf(field) + 1, toCenter}, setY);
    // Uses the remembered key, which may differ from the argument. A key without text shows as the
    // key between exclamation marks.
    const std::string text = getTxt(settings.key);
    fit(field, withCase(text.empty() ? "!!!" + settings.key + "!!!" : text, settings.toCase),
        settings);
}

void TextTable::writeInArea(TextField& field, const std::string& text, int maxLine, double size,
                            bool toCenter, bool setY) {
    // So -1 gives the field's size, -2 gives 29 and 24 stays 24.
    const double first = size == -1 ? sizeOf(field) : size < -1 ? kFallbackSize - 1 : size;
    fit(field, text,
        enlist(areas_, field,
               {.centreLine = middleOf(field),
                .maxLine = maxLine,
                .size = first,
                .toCenter = toCenter},
               setY));
}

void TextTable::fit(TextField& field, const std::string& text, const Settings& settings) const {
    fitText(field, text, settings.maxLine, settings.size);
    // Reads the size that fitting has just set; `changedSize` keeps 15 points from falling below
    // 14. Centring follows, so that it works with the final size.
    field.setTextFormat({.size = changedSize(sizeOf(field), sizeChangeFor(currentLanguage()))});
    if (settings.toCenter) {
        centreText(field, settings.centreLine);
    }
}

void TextTable::redrawTextFieldsText() {
    // Walks a copy, since `locText` reaches `enlist`, which may erase from or add to `keyed_`.
    for (const Listed& each : FieldList(keyed_)) {
        // A field that was written without keeping its settings has no key to go by.
        if (each.field && each.settings) {
            locText(*each.field, each.settings->key);
        }
    }
    redrawAreas();
}

void TextTable::redrawAreas() {
    for (const Listed& each : FieldList(areas_)) {
        if (each.field) {
            // The words stay the same; they are fitted again because the size change depends on
            // the language.
            writeInArea(*each.field, std::string(each.field->text()));
        }
    }
}

void TextTable::removeTextFieldFromRedrawList(const TextField& field) {
    std::erase_if(areas_, [&](const Listed& each) { return each.field.get() == &field; });
}

void TextTable::mcToBtn(MovieClip& clip) {
    clip.setButtonMode(true);
    // Keeps the pointer's moves between inner parts from counting as leaving the clip, which would
    // flip its frames.
    clip.setMouseChildren(false);
    clip.addEventListener(MouseEvent::MOUSE_OVER, &clip, [&clip] { clip.gotoAndStop(2); });
    clip.addEventListener(MouseEvent::MOUSE_OUT, &clip, [&clip] { clip.gotoAndStop(1); });
}

} // namespace pawkeep
