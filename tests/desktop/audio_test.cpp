/*
 * Tests sound output without a sound card: SDL's disk driver writes the samples to a file, and the
 * tests read that file back. The sound is a generated wave of one constant level, so the level
 * found in the file tells the volume and the number of samples tells the repeats. Playback runs
 * beside the test, so most results are polled for until they appear or time runs out. The trace is
 * collected as well, for the faults that should be reported there.
 */
#include "desktop/sdl_audio.h"
#include "runtime/storage/folders.h"
#include "runtime/trace.h"
#include "support/temporary_folder.h"

#include "support/eventually.h"
#include "support/scoped_variable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace pawkeep {
namespace {

using test::eventually;
using testing::HasSubstr;

// Divides evenly by 2 and 4, so the volumes 0.5 and 0.25 give exactly 4000 and 2000.
constexpr std::int16_t kLevel = 8000;
// 10 ms at 44100 samples a second, the length that the index gives for "pop".
constexpr int kSamples = 441;

// Puts the lowest byte first and pads with zeros: 44100 is 0xAC44, so four bytes give 44 AC 00 00.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, value >>= 8U) {
        text += static_cast<char>(value & 0xFFU);
    }
    return text;
}

/// A WAV file whose samples all have one level, so that they can be counted in the output.
std::string flatWave() {
    // In order: PCM, one channel, 44100 samples a second, 88200 bytes a second (two for each
    // sample), two bytes a frame and 16 bits a sample.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(44100, 4) +
                               littleEndian(88200, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    std::string wave = "WAVEfmt " + littleEndian(format.size(), 4) + format + "data" +
                       littleEndian(2 * kSamples, 4);
    for (int sample = 0; sample < kSamples; ++sample) {
        wave += littleEndian(kLevel, 2);
    }
    // The RIFF size counts all that follows it: 4 for "WAVE", 24 for the format chunk and 8 + 882
    // for the data, 918 in all.
    return "RIFF" + littleEndian(wave.size(), 4) + wave;
}

/// Listens through the SDL driver that plays into a file.
class Speaker : public testing::Test {
protected:
    Speaker() {
        files.writeBytes("01.wav", flatWave());
        // No 02.wav is written, so "lost" is known to the index but has no file.
        files.writeBytes("index.json", R"({"pop": {"file": "01.wav", "milliseconds": 10.0},
                                           "lost": {"file": "02.wav", "milliseconds": 5}})");
    }
    std::unique_ptr<Audio> open() { return openAudio(SoundLibrary(folder.path())); }

    std::vector<std::int16_t> heard() const {
        const std::string bytes = files.readBytes("heard.raw").value_or("");
        // The file may be read while it is being written. Halving the size drops an odd last byte,
        // so 5 bytes give 2 samples.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        return samples;
    }
    bool settlesAt(int level) const {
        return eventually([&] {
            const auto samples = heard();
            // Looks at the newest sample only, as older ones may still have the level from before
            // a change.
            return !samples.empty() && samples.back() == level;
        });
    }

    // The order matters: the members below use the folder's path, and the redirect must come after
    // the string that it appends to, so that it also ends first.
    test::TemporaryFolder folder;
    Folder files{folder.path()};
    test::ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    test::ScopedVariable output{"SDL_DISKAUDIOFILE", folder.path() / "heard.raw"};
    std::string traced;
    TraceRedirect redirect{[this](std::string_view line) { traced += line; }};
};

TEST_F(Speaker, RepeatsASoundWithoutAGapAndThenLetsGoOfTheDevice) {
    const auto audio = open();
    audio->start("pop", 3, 0.5);
    // Open means that one of the process's descriptors links to the output file. Errors are
    // ignored because a descriptor can close between being listed and being read.
    const auto deviceIsOpen = [&] {
        std::error_code ignored;
        for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
            if (std::filesystem::read_symlink(descriptor, ignored).filename() == "heard.raw") {
                return true;
            }
        }
        return false;
    };
    // The device must be seen open first, since "not open" would also be true before playback
    // began.
    ASSERT_TRUE(eventually(deviceIsOpen));
    ASSERT_TRUE(eventually([&] { return !deviceIsOpen(); }));
    const auto samples = heard();
    // Three plays of 441 samples make 1323 at level 4000. The count rules out extra ones, and the
    // search below rules out a gap between them.
    EXPECT_EQ(std::ranges::count(samples, kLevel / 2), 3 * kSamples);
    // In one run. (Not std::ranges::search_n, which clang 14 can't compile with this library.)
    EXPECT_NE(std::search_n(samples.begin(), samples.end(), 3 * kSamples, kLevel / 2),
              samples.end());

    audio->start("pop", INT_MAX, 1);
    EXPECT_TRUE(settlesAt(kLevel));
}

TEST_F(Speaker, AnEndedVoiceHasNoHoldOnTheOneThatTakesItsChannel) {
    const auto audio = open();
    // INT_MAX repeats keep the sound going for longer than the test runs.
    const auto ended = audio->start("pop", INT_MAX, 1);
    audio->stop(ended);
    const auto playing = audio->start("pop", INT_MAX, 1);
    audio->setVolume(playing, 0.25);
    // The old handle must have no effect now: if it reached the new voice, the level would be 8000
    // or 0 instead of 2000.
    audio->setVolume(ended, 1);
    audio->stop(ended);
    EXPECT_TRUE(settlesAt(kLevel / 4));
    audio->stop(playing);
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(Speaker, AMissingFileIsReported) {
    const auto audio = open();
    EXPECT_TRUE(eventually([&] {
        // Started again on each try, as the report need not be there when start() returns.
        audio->start("lost", 1, 1);
        return traced.find("02.wav can't be played") != std::string::npos;
    }));
}

TEST_F(Speaker, WithoutADeviceTheLengthsAreStillKnown) {
    // Replaces the fixture's disk driver, so it has to be set before the audio is opened.
    const test::ScopedVariable none("SDL_AUDIODRIVER", "absent");
    const auto audio = open();
    EXPECT_THAT(traced, HasSubstr("plays silently"));
    EXPECT_EQ(audio->length("pop"), 10.0);
    EXPECT_FALSE(audio->length("unknown"));
}

TEST_F(Speaker, ADamagedIndexIsReported) {
    files.writeBytes("index.json", R"({"pop": {"file": 1}})");
    EXPECT_FALSE(SoundLibrary(folder.path()).length("pop"));
    EXPECT_THAT(traced, HasSubstr("index.json is damaged"));
}

} // namespace
} // namespace pawkeep
