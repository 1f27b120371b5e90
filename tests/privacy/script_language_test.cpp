#include "fake_scene.h"
#include "privacy/script_reader.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

struct Example {
    const char* commands;
    /// "name=value" of every value that the run should leave set, in order.
    std::vector<std::string> values;
    bool runs = true;
};

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, LeaveTheValuesThatTheLanguageSays) {
    ScriptBench bench;
    bench.values.set("int_flag", 1);
    EXPECT_EQ(bench.run(GetParam().commands), GetParam().runs);
    std::vector<std::string> left;
    for (const auto& [name, value] : bench.values.entries()) {
        if (name != "int_flag") {
            left.push_back(name + "=" + textForm(value));
        }
    }
    EXPECT_EQ(left, GetParam().values) << GetParam().commands;
}

INSTANTIATE_TEST_SUITE_P(
    TheCommandLanguage, WorkedExamples,
    testing::Values(
        // A command without its ";" does not run; one piece runs as a whole command.
        Example{"int_agree=1", {}}, Example{"int_agree=1; int_age=5", {"int_agree=1"}},
        Example{"int_age=5; int_iba=1;", {"int_age=5", "int_iba=1"}},
        // A group right after a ";" is not seen, and its piece has no "]".
        Example{"int_age=5;[int_iba=1;]", {"int_age=5"}, false},
        // The first letter after a group's "]" goes to the group's piece.
        Example{"if(int_agree==null)[int_age=1;]int_iba=1;", {"int_age=1"}},
        Example{"if(int_agree==null)[int_age=1;] int_iba=1;", {"int_age=1", "int_iba=1"}},
        Example{"if(int_agree==null)[int_age=1;];int_iba=1;", {"int_age=1", "int_iba=1"}},
        // A group without "if" runs its first command only.
        Example{"x=1; [int_iba=1; int_age=2;] int_coppa=1;", {"int_iba=1", "int_coppa=1"}},
        Example{"if(int_age<16)[int_coppa=1;]", {}}, Example{"if(int_age>=16)[int_coppa=1;]", {}},
        Example{"if(int_flag!=0)[int_coppa=1;]", {"int_coppa=1"}},
        Example{"if(int_flag>=1)[if(int_flag<2)[int_coppa=1;] ]", {"int_coppa=1"}},
        // A left side is a name; a text is read behind a dot with a name that is no element.
        Example{"str_country=str_EU;", {"str_country=EU"}},
        Example{"x.str_country=str_EU;", {"str_country=EU"}},
        Example{"str_country=str_EU; if(str_country==str_EU)[int_a=1;]", {"str_country=EU"}},
        Example{"str_country=str_EU; if(g.str_country==str_EU)[int_a=1;]",
                {"str_country=EU", "int_a=1"}},
        // A negative number is no literal, "1a" is not-a-number, and hexadecimal reads.
        Example{"int_a=-1; num_b=1a; int_c=0x10; num_d=.5;",
                {"int_a=null", "num_b=NaN", "int_c=16", "num_d=0.5"}},
        Example{"if(btn_ok.clicked==false)[int_a=1;]", {"int_a=1"}},
        Example{"int_age=null;", {"int_age=null"}},
        // Names of no known prefix store nothing; a member that an element lacks fails.
        Example{"age=5; flag=1;", {}},
        Example{"int_a=1; btn_ok.size=3; int_b=2;", {"int_a=1"}, false},
        // Malformed commands and conditions run nothing and do not fail.
        Example{"=5; ; if(int_a)[int_b=1;] int_c=1;", {"int_c=1"}},
        Example{"if int_a==1 [int_b=1;]", {}, false}));

TEST(StaticCommands, GoSaveTraceAndShowTheConsentButton) {
    ScriptBench bench;
    EXPECT_TRUE(bench.run("goto=popup_2; goto=privacy; btnMainConsent=0.5; tr=int_btn_consent; "
                          "goto=game;"));
    EXPECT_THAT(bench.scene.gotos, ElementsAre("popup_2", "privacy", "game"));
    EXPECT_EQ(bench.scene.consentButtonScale, 0.5);
    // The scale is stored as it is, and read back as a whole number.
    EXPECT_EQ(bench.value("int_btn_consent"), "0");
    EXPECT_THAT(bench.traces, testing::Contains("\tint_btn_consent = 0"));
    // Going to the game marks a report as due.
    EXPECT_EQ(bench.value("int_callback"), "1");
}

TEST(StaticCommands, InstallAOneCommandTextAsAPressText) {
    ScriptBench bench;
    EXPECT_TRUE(bench.run("btn_next.onPress=cmd_goto=popup_2;"));
    EXPECT_EQ(bench.scene.elements["btn_next"]->onPress, "goto=popup_2;");
}

TEST(StaticCommands, AbandonTheRunAtAMissingPopup) {
    ScriptBench bench;
    EXPECT_FALSE(bench.run("int_a=1; goto=popup_missing; int_b=1;"));
    EXPECT_EQ(bench.value("int_a"), "1");
    EXPECT_EQ(bench.value("int_b"), "null");
}

// Popups whose texts go to each other would recurse without end.
TEST(CommandNesting, FailsPastAFixedDepth) {
    ScriptBench bench;
    bench.values.set("int_flag", 1);
    std::string nested = "int_deep=1;";
    for (int level = 0; level < script::Commands::kMostDepth; ++level) {
        nested.insert(0, "if(int_flag==1)[").append("] ");
    }
    EXPECT_FALSE(bench.run(nested));
    EXPECT_EQ(bench.value("int_deep"), "null");
}

TEST(ScriptGrammar, ReadsNamesBackToASpaceTabOrComma) {
    const auto names = [](std::string_view text) {
        std::vector<std::string> found;
        for (const script::Parameter& parameter : script::readParameters(text)) {
            found.push_back(parameter.name + "=" + parameter.value);
        }
        return found;
    };
    EXPECT_THAT(names("a:'1', b: '2',\tc:'{x:y}'"), ElementsAre("a=1", "b=2", "c={x:y}"));
    // A line break is no separator: the name runs back to the comma before it.
    EXPECT_THAT(names("a:'1',\nonStart:'x'"), ElementsAre("a=1", "\nonStart=x"));
    EXPECT_THAT(names("a:'1',\n onStart:'x'"), ElementsAre("a=1", "onStart=x"));
    // A space before the colon, or no colon of its own, leaves the name empty.
    EXPECT_THAT(names("a :'1' b'2' c:'open"), ElementsAre("=1", "=2"));
}

TEST(ScriptGrammar, SplitsAtTheFirstPopupGroupAndReadsNestedGroups) {
    const script::ScriptParts parts =
        script::splitScript("t:'popup_group', popup_group:{ p1:{ btn_a:{ x:'1' } } p1:{ } }");
    EXPECT_EQ(parts.topLevel, "t:'");
    const std::optional<std::vector<script::Group>> popups = script::readPopups(parts.popupPart);
    ASSERT_TRUE(popups);
    // The word inside the value starts the popup part; the first group after it holds them.
    ASSERT_EQ(popups->size(), 2U);
    EXPECT_EQ(popups->front().name, "p1");
    EXPECT_EQ(popups->front().body, " btn_a:{ x:'1' } ");
    EXPECT_THAT(script::readGroups("a:{ b:{ } } } c:{ d:{ }"), testing::SizeIs(1));
    EXPECT_FALSE(script::readPopups("popup_group: no group"));
}

} // namespace
} // namespace pawkeep::test
