/*
 * Checks the named values behind the consent popups: conversion by name prefix, the list of report
 * fields, and storage across runs. A value set under a name is converted by the prefix of that
 * name, and the tests mostly compare its text form. For storage, load comes before the changes and
 * save after them, and a second object then loads from the same file.
 */
#include "privacy/consent_values.h"
#include "runtime/storage/store.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace pawkeep::test {
namespace {

using Pair = std::pair<std::string, std::string>;

struct Conversion {
    const char* name;
    ConsentValue given;
    /// The text form of what is stored.
    const char* stored;
};

TEST(ConsentValues, ConvertByTheirNamePrefix) {
    // Integers are cut toward zero, so -2.7 gives -2, and wrap at 32 bits: 4294967298 is 2^32 + 2
    // and gives 2. Text may be hexadecimal, and text that is no number gives 0 for int_ but NaN
    // for num_. Unset and the text "null" both stay null. For bol_ a text counts by being
    // non-empty, so "false" becomes true.
    const Conversion conversions[] = {
        {"int_age", 2.7, "2"},
        {"int_age", -2.7, "-2"},
        {"int_age", std::string("12"), "12"},
        {"int_age", std::string("0x1F"), "31"},
        {"int_age", std::string(""), "0"},
        {"int_age", std::string("twelve"), "0"},
        {"int_age", 4294967298.0, "2"},
        {"int_age", true, "1"},
        {"int_age", std::string("null"), "null"},
        {"int_age", ConsentValue(), "null"},
        {"num_share", std::string("0.5"), "0.5"},
        {"num_share", std::string("half"), "NaN"},
        {"str_country", 1, "1"},
        {"str_country", 0.5, "0.5"},
        {"str_country", false, "false"},
        {"bol_seen", std::string("false"), "true"},
        {"bol_seen", std::string(""), "false"},
        {"bol_seen", 0, "false"},
    };
    for (const Conversion& conversion : conversions) {
        ConsentValues values;
        values.set(conversion.name, conversion.given);
        EXPECT_EQ(textForm(values.get(conversion.name)), conversion.stored)
            << conversion.name << " given " << textForm(conversion.given);
    }
}

TEST(ConsentValues, IgnoreNamesOfNoKnownPrefixAndAnswerUnsetForAbsentOnes) {
    ConsentValues values;
    // Neither a name without a prefix nor one with an unknown prefix throws; the value is dropped.
    values.set("age", 5);
    values.set("pct_age", 5);
    EXPECT_TRUE(values.entries().empty());
    EXPECT_TRUE(isUnset(values.get("str_country")));
    EXPECT_TRUE(isUnset(values.get("age")));
}

TEST(ConsentValues, ReportEveryEntryButTheMenuFlagUnsetOnesIncluded) {
    ConsentValues values;
    values.set("int_age", ConsentValue());
    values.set("int_from_menu", 1);
    // setRaw skips the conversion, so the report carries 0.5, while get still converts by the
    // prefix and answers 0.
    values.setRaw("int_btn_consent", 0.5);
    values.set("str_mine", std::string("a&b"));
    // The matcher also fixes the order, and "a&b" shows that the report fields are not escaped
    // here.
    EXPECT_THAT(values.reportFields(),
                testing::ElementsAre(Pair{"int_age", "null"}, Pair{"int_btn_consent", "0.5"},
                                     Pair{"str_mine", "a&b"}));
    EXPECT_EQ(textForm(values.get("int_btn_consent")), "0");
}

TEST(ConsentValues, OutliveTheRunWithTheirTypesAndTheScriptToReplay) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "orvEU.json";
    {
        // The inner block destroys the first store and its values before the file is opened again.
        Store store(file, [](std::error_code) {});
        ConsentValues values;
        // save takes no store, so load must come first, even when there is nothing to read yet.
        values.load(store);
        values.set("int_age", 7);
        values.set("num_share", std::string("half"));
        values.set("str_country", std::string("EU"));
        values.set("bol_seen", true);
        values.set("int_agree", ConsentValue());
        values.rememberScript("onStart:'goto=game;'");
        values.save();
    }
    Store store(file, [](std::error_code) {});
    ConsentValues values;
    values.load(store);
    EXPECT_EQ(values.get("int_age"), ConsentValue(7));
    // NaN never equals itself, so it cannot be compared like the others. std::get also proves that
    // the type is still double.
    EXPECT_TRUE(std::isnan(std::get<double>(values.get("num_share"))));
    EXPECT_EQ(values.get("str_country"), ConsentValue(std::string("EU")));
    EXPECT_EQ(values.get("bol_seen"), ConsentValue(true));
    // The unset int_agree counts as the fifth entry; the remembered script is no entry.
    EXPECT_EQ(values.entries().size(), 5U);
    EXPECT_EQ(values.storedScript(), "onStart:'goto=game;'");
}

} // namespace
} // namespace pawkeep::test
