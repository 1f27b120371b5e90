/*
 * Feeds language files to the dictionary as text and checks lookups together with the traces they
 * leave. A lookup tries the parsed file first and then the reserve, and gives an empty string when
 * neither has a text. The last test covers the step before parsing, which reads a file from disk
 * and returns its text in valid UTF-8.
 */
#include "localization/localization_dictionary.h"
#include "runtime/storage/atomic_file.h"
#include "support/temporary_folder.h"
#include "support/trace_log.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// A dictionary that can be given files.
struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::parseAndFillDic;
    using LocalizationDictionary::setReserveDictionary;
};

constexpr const char* kClosingLine = "// end of document DO NOT REMOVE THAT LINE";

TEST(LanguageFile, ReadsEachWellFormedLineAndSkipsTheOthers) {
    struct Case {
        const char* file;
        const char* key;
        const char* text;
    };
    // A backslash in a text becomes a line break, only the first equals sign divides key from
    // text, and a later line replaces an earlier one with the same key. A key of one letter, or
    // one that does not start at once with a letter, is not kept.
    const std::vector<Case> cases = {
        {"IDS_TR_TWO=pet\\care\r\n", "IDS_TR_TWO", "pet\ncare"},
        {"a=b\r\n", "a", ""},
        {"ab=c\r\n", "ab", "c"},
        {"IDS_TR_SUM=1+1=2\r\n", "IDS_TR_SUM", "1+1=2"},
        {"IDS_TR_X=first\r\nIDS_TR_X=second\r\n", "IDS_TR_X", "second"},
        {"//IDS_TR_C=comment\r\n", "//IDS_TR_C", ""},
        {" IDS_TR_S=spaced\r\n", " IDS_TR_S", ""},
        {"IDS_TR_BLANK KEY=blank\r\n", "IDS_TR_BLANK KEY", "blank"},
        // A line without its CR, or without any end, keeps its last letter.
        {"IDS_TR_LF=whole\n", "IDS_TR_LF", "whole"},
        {"IDS_TR_END=whole", "IDS_TR_END", "whole"},
    };
    for (const Case& each : cases) {
        TraceLog log;
        Dictionary dictionary;
        const std::string file = each.file;
        // The closing line has no equals sign and must not be reported for it. A file without a
        // final line end gets none added, so that its last line really is cut off by the end of
        // the text.
        dictionary.parseAndFillDic(file.ends_with('\n') ? file + kClosingLine : file);
        EXPECT_EQ(dictionary.getTxt(each.key), each.text) << each.file;
        EXPECT_EQ(log.count("sign '='"), 0) << each.file;
    }
}

TEST(LanguageFile, NamesTheLineThatLacksItsSignAndReadsOn) {
    TraceLog log;
    Dictionary dictionary;
    std::string file;
    for (int line = 1; line <= 11; ++line) {
        file += "IDS_TR_LINE" + std::to_string(line) + "=text\r\n";
    }
    file += "IDS_TR_NO_SIGN\r\nIDS_TR_AFTER=read\r\n";
    dictionary.parseAndFillDic(file);
    // Lines are counted from 1: eleven good ones come first, so the faulty one is the twelfth.
    EXPECT_EQ(log.count("[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:12"), 1);
    EXPECT_EQ(dictionary.getTxt("IDS_TR_LINE11"), "text");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_AFTER"), "read");
}

TEST(LanguageFile, FallsBackToTheReserveForAnAbsentOrEmptyTextAndOnlyOnce) {
    TraceLog log;
    Dictionary dictionary;
    dictionary.setReserveDictionary("IDS_TR_PLAY=Play\r\nIDS_TR_ONLY=English\r\n");
    dictionary.parseAndFillDic("IDS_TR_PLAY=Spielen\r\nIDS_TR_ONLY=\r\n");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_PLAY"), "Spielen");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_ONLY"), "English");
    EXPECT_EQ(log.count("::getTxt text is absent: IDS_TR_ONLY"), 1);

    EXPECT_EQ(dictionary.getTxt("IDS_TR_NOWHERE"), "");
    // A key absent from both file and reserve leaves two traces from a single lookup, against one
    // when the reserve has the text.
    EXPECT_EQ(log.count("[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: IDS_TR_NOWHERE"), 2);

    dictionary.parseAndFillDic("IDS_TR_OTHER=Andere\r\n");
    // Only the texts of the parsed file are replaced; the reserve stays, so the English text comes
    // back.
    EXPECT_EQ(dictionary.getTxt("IDS_TR_PLAY"), "Play") << "a parse drops the earlier file";
}

TEST(LanguageFile, IsReadWithoutItsByteOrderMarkAndAFaultyOneIsTraced) {
    TraceLog log;
    TemporaryFolder folder;
    const auto write = [&](const char* name, std::string_view bytes) {
        std::filesystem::path file = folder.path() / name;
        // The write returns an error, so false means that it succeeded.
        EXPECT_FALSE(writeFileAtomically(file, bytes));
        return file;
    };
    EXPECT_EQ(readLanguageFile(write("marked.txt", "\xEF\xBB\xBFIDS_TR_A=a\r\n")),
              "IDS_TR_A=a\r\n");
    EXPECT_EQ(readLanguageFile(write("plain.txt", "IDS_TR_A=a\r\n")), "IDS_TR_A=a\r\n");

    // The byte FF can occur nowhere in UTF-8. It alone is replaced by U+FFFD, and the rest of the
    // line is kept.
    EXPECT_EQ(readLanguageFile(write("broken.txt", "IDS_TR_A=\xFF\r\n")), "IDS_TR_A=\uFFFD\r\n");
    EXPECT_EQ(log.count("broken.txt is not valid UTF-8"), 1);
    // A file that can't be read gives an empty text and a trace, not an exception.
    EXPECT_EQ(readLanguageFile(folder.path() / "absent.txt"), "");
    EXPECT_EQ(log.count("[!!!LOCALISATION ERROR!!!] can't read absent.txt"), 1);
}

} // namespace
} // namespace pawkeep::test
