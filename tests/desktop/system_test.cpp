/*
 * Runs DesktopSystem in a temporary folder where small shell scripts play the dialogs and the
 * browser, then checks outcomes and files. HeadlessSystem is held to the same rules for names,
 * cancelling and links, without any programs. The last test sets locale variables and reads the
 * language that desktopFacts() makes of them.
 */
#include "desktop/desktop_system.h"
#include "desktop/device_facts.h"
#include "desktop/headless_system.h"
#include "runtime/storage/folders.h"
#include "support/temporary_folder.h"

#include "support/eventually.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using Outcome = SaveResult::Outcome;
using test::ScopedVariable;
using testing::ElementsAre;

/// A desktop that has no programs but those that a test installs.
class Desktop : public testing::Test {
protected:
    // The script starts in the test's folder, so $PWD and relative names such as "opened" point
    // there. PATH holds nothing but bin, so a script can count only on what the shell has built
    // in, such as echo and printf.
    void install(const std::string& program, const std::string& script) {
        home.writeBytes("bin/" + program,
                        "#!/bin/sh\ncd '" + home.path().string() + "'\n" + script);
        permissions(home.path() / "bin" / program, std::filesystem::perms::owner_all);
    }

    // The order matters: the folder has to exist before the members that use its path, and both
    // variables are set before the system is built.
    test::TemporaryFolder folder;
    Folder home{folder.path()};
    ScopedVariable path{"PATH", folder.path() / "bin"};
    ScopedVariable desktop{"XDG_CURRENT_DESKTOP", "XFCE"};
    DesktopSystem system{{}, folder.path() / "Pictures"};
};

TEST_F(Desktop, WithoutADialogEachPictureGetsAFreeName) {
    EXPECT_EQ(system.saveFile("pet.jpg", "first").outcome, Outcome::saved);
    EXPECT_EQ(system.saveFile("pet.jpg", "second").detail, home.path() / "Pictures/pet-2.jpg");
    EXPECT_EQ(home.readBytes("Pictures/pet.jpg"), "first");
    EXPECT_EQ(home.readBytes("Pictures/pet-2.jpg"), "second");
}

TEST_F(Desktop, TheDialogDecidesWhereAndWhetherAPictureIsSaved) {
    // Exit code 1 is the user's refusal, so kdialog, which would name a file, must not be asked
    // next.
    install("zenity", "exit 1");
    install("kdialog", R"(echo "$PWD/my dog.jpg")");
    EXPECT_EQ(system.saveFile("pet.jpg", "bytes").outcome, Outcome::cancelled);
    EXPECT_THAT(home.list(), ElementsAre("bin"));

    // Exit code 255 means that the dialog itself failed, so the answer comes from kdialog, and its
    // path is kept whole despite the space.
    install("zenity", "exit 255");
    EXPECT_EQ(system.saveFile("pet.jpg", "bytes").outcome, Outcome::saved);
    EXPECT_EQ(home.readBytes("my dog.jpg"), "bytes");

    // The chosen path is an existing folder, which can't be written as a file.
    install("zenity", R"(echo "$PWD/bin")");
    EXPECT_EQ(system.saveFile("pet.jpg", "bytes").outcome, Outcome::failed);
}

TEST_F(Desktop, OnlyProperLinksReachTheBrowserAndNoShellReadsThem) {
    // Writes each argument on a line of its own, so a link that was split would show.
    install("xdg-open", R"(printf '%s\n' "$@" >> opened)");
    // A shell would run the part in $( ) and end the command at & and ;, so only a link passed as
    // one untouched argument matches below.
    const std::string link = "https://example.org/?a=$(exit)&b='c';d";
    EXPECT_FALSE(system.openLink("file:///etc/passwd"));
    EXPECT_TRUE(system.openLink(link));
    // The script may still be running when openLink() returns, so the file is awaited.
    EXPECT_TRUE(test::eventually([&] { return home.readBytes("opened") == link + '\n'; }));
}

TEST_F(Desktop, TheHeadlessSystemKeepsToTheDataFolderAndTheSameRules) {
    HeadlessSystem headless({}, home.path());
    // Holds for one save only: the second one below goes through.
    headless.cancelNextSave();
    EXPECT_EQ(headless.saveFile("pet.jpg", "cancelled").outcome, Outcome::cancelled);
    // The folder part of the name is dropped, so the file lands inside Pictures and not beside it.
    EXPECT_EQ(headless.saveFile("../pet.jpg", "bytes").outcome, Outcome::saved);
    EXPECT_THAT(home.list("Pictures"), ElementsAre("pet.jpg"));

    headless.openLink("javascript:alert(1)");
    headless.openLink("market://details?id=a");
    EXPECT_THAT(headless.openedLinks(), ElementsAre("market://details?id=a"));
}

TEST(DeviceFacts, TheLanguageIsTheLocalesUnlessOneIsGiven) {
    const ScopedVariable list("LANGUAGE", "");
    // LC_ALL goes before LANG, so Italian must never be the answer.
    const ScopedVariable other("LANG", "it_IT");
    // The encoding after the dot and the variant after the @ are dropped, the underscore becomes a
    // hyphen, and C, which names no language, gives English.
    for (const auto& [locale, language] :
         {std::pair{"zh_CN.UTF-8", "zh-CN"}, {"de@euro", "de"}, {"C.UTF-8", "en"}}) {
        const ScopedVariable all("LC_ALL", locale);
        EXPECT_EQ(desktopFacts(std::nullopt).language, language);
    }
    EXPECT_EQ(desktopFacts("fr").language, "fr");
}

} // namespace
} // namespace pawkeep
