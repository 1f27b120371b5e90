/*
 * Feeds command lines to the option parser and checks the exit status, the error text and the
 * options handed on. run() calls the parser with record() as the program to start, and record()
 * leaves what it was given in a global. An empty global therefore means that the program was not
 * started.
 */
#include "app/options.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <vector>

namespace pawkeep {
namespace {

using testing::HasSubstr;

std::optional<Options> ran;

void record(const Options& options) {
    ran = options;
}

/// The exit status, with what went to the error stream.
std::pair<int, std::string> run(std::vector<std::string> arguments) {
    // Comes before the pointers are taken, since inserting may move the strings that they point
    // into.
    arguments.insert(arguments.begin(), "pawkeep");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // Clears the options of an earlier run, which would otherwise look like the result of this
    // one.
    ran.reset();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = runWithOptions(static_cast<int>(argv.size()), argv.data(), "", record);
    // The text is dropped, but the capture has to end: GoogleTest allows one at a time, and the
    // next run() starts another.
    testing::internal::GetCapturedStdout();
    return {status, testing::internal::GetCapturedStderr()};
}

TEST(Options, AnEmptyOrUnusableValueIsRefusedInOneLineThatNamesTheOption) {
    const test::TemporaryFolder folder;
    const std::string file = folder.path() / "file";
    std::ofstream(file) << "x";
    // Refused are empty values, a file given as the folder, sizes that are zero or too large,
    // seeds that aren't whole numbers, and plain HTTP to another host. The next test accepts plain
    // HTTP to localhost.
    const std::vector<std::vector<std::string>> refused{{"--data-dir", ""},
                                                        {"--data-dir", file},
                                                        {"--size", "0x0"},
                                                        {"--size", "99999x99999"},
                                                        {"--size", ""},
                                                        {"--seed", "x"},
                                                        {"--seed", ""},
                                                        {"--seed", "1.5"},
                                                        {"--lang", ""},
                                                        {"--server", ""},
                                                        {"--server", "http://example.org"},
                                                        {"--unknown"}};
    for (const std::vector<std::string>& arguments : refused) {
        // For "--unknown" front() and back() are the same string, as it has no value.
        SCOPED_TRACE(arguments.front() + " '" + arguments.back() + "'");
        const auto [status, said] = run(arguments);
        EXPECT_EQ(status, 2);
        EXPECT_FALSE(ran);
        EXPECT_THAT(said, testing::StartsWith("pawkeep: "));
        EXPECT_THAT(said, HasSubstr(arguments.front()));
        // Exactly one line break, so the refusal brings no usage text with it.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(Options, WhatWasAcceptedStaysAccepted) {
    const test::TemporaryFolder folder;
    const auto [status, said] =
        run({"--data-dir", folder.path() / "new", "--size", "64x8192", "--seed", "-1", "--lang",
             "xx", "--server", "http://localhost:1/", "--offline", "--no-ads"});
    EXPECT_EQ(status, 0) << said;
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->dataFolder, folder.path() / "new");
    EXPECT_EQ(ran->size->height, 8192);
    // "-1" is accepted and wraps round to the largest 64-bit value, 2^64 - 1.
    EXPECT_EQ(ran->seed, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ran->language, "xx");
    EXPECT_TRUE(ran->offline && ran->noAds);

    // The prefix 0x makes the seed hexadecimal, so 0x10 is 16.
    EXPECT_EQ(run({"--data-dir", folder.path(), "--seed", "0x10"}).first, 0);
    EXPECT_EQ(ran->seed, 16U);
    EXPECT_EQ(run({"--help"}).first, 0);
}

} // namespace
} // namespace pawkeep
