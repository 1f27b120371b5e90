// Measures the files that the build made, as the game will play them.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace pawkeep {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr std::size_t kRate = 44100;
// Samples are read from this offset on, which fits a header with a single plain format chunk. Any
// further chunk before the data would be taken for sound.
constexpr std::size_t kHeaderSize = 44;
// Has to stand before kLoops, which copies it: objects at this level are initialised in the order
// in which the file defines them.
const std::string kMusic = "BgMusic";
const std::set<std::string> kLoops{kMusic,  "shower", "dryer", "Xizao",
                                   "Paobu", "Chi",    "Yeti",  "He"};
const std::set<std::string> kOneShots{
    "pop",    "bub",    "camera", "loveSound", "musicBeat", "sponge", "towel",   "brush",
    "nail",   "Jinde",  "Yes",    "Dian",      "Dog",       "Cat",    "Xiao",    "Do",
    "Dianji", "Quxiao", "DianJi", "Xiao1",     "Xiao2",     "Jia",    "Paipai",  "Ca",
    "Ca2",    "Ca3",    "Pen",    "Chui",      "Shua",      "Dong",   "padlock", "Buzz"};

struct Sound {
    // The raw bytes before the samples, kept so that a test can check the format. The samples
    // themselves are scaled to lie from -1 to just under 1.
    std::string header;
    std::vector<double> samples;
    double listedMilliseconds = 0;
};

Sound readWav(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string bytes = content.str();
    Sound sound{.header = bytes.substr(0, kHeaderSize)};
    for (std::size_t i = kHeaderSize; i + 1 < bytes.size(); i += 2) {
        // Each sample is two bytes, the low one first. Only the high byte carries the sign: a low
        // byte of 0 and a high byte of 0xC0 give -64 * 256 / 32768 = -0.5. An odd byte at the end
        // is left out by the loop's condition.
        sound.samples.push_back((std::int8_t(bytes[i + 1]) * 256 + std::uint8_t(bytes[i])) /
                                32768.0);
    }
    return sound;
}

std::map<std::string, Sound> readLibrary() {
    const std::filesystem::path folder = PAWKEEP_BUILT_SOUNDS;
    const auto index = nlohmann::json::parse(std::ifstream(folder / "index.json"));
    std::map<std::string, Sound> library;
    for (const auto& [name, entry] : index.items()) {
        library[name] = readWav(folder / entry.at("file").get<std::string>());
        // Set after the line above, which replaces the whole entry and would put the length back
        // to 0.
        library[name].listedMilliseconds = entry.at("milliseconds");
    }
    return library;
}

/// The RMS level in dB of each window, the windows a quarter of their length apart.
std::vector<double> levels(const Sound& sound, std::size_t window) {
    // Running totals of the squared samples, with a 0 in front. The energy of a window is then one
    // subtraction, however long the window is.
    std::vector<double> energy{0};
    for (const double sample : sound.samples) {
        energy.push_back(energy.back() + sample * sample);
    }
    std::vector<double> decibels;
    // A sound shorter than the window gives an empty list, so callers that take a minimum or
    // maximum need at least one window of sound.
    for (std::size_t i = 0; i + window < energy.size(); i += window / 4) {
        // A steady amplitude of 1 gives 0 dB and one of 0.1 gives -20 dB. Complete silence gives
        // minus infinity, which lies below every limit tested here.
        decibels.push_back(10 * std::log10((energy[i + window] - energy[i]) / double(window)));
    }
    return decibels;
}

double loudestMoment(const Sound& sound) {
    return std::ranges::max(levels(sound, kRate / 10));
}

TEST(SoundLibrary, HoldsEverySoundOfTheGameAsItsOwnWavFile) {
    using namespace std::string_literals;
    // The s suffix makes this a std::string with its zero bytes kept. As a plain C string it would
    // end at the first of them.
    const auto mono16BitAt44100 =
        "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data"s;
    std::set<std::string> missing = kOneShots;
    missing.insert(kLoops.begin(), kLoops.end());
    std::set<std::vector<double>> heard;
    for (const auto& [name, sound] : readLibrary()) {
        SCOPED_TRACE(name);
        // Erasing returns 0 for a name that is in neither set, so an unexpected sound fails here,
        // and a missing one is left over for the check after the loop.
        EXPECT_EQ(missing.erase(name), 1U);
        // The comparison starts at byte 8, past the file size, and ends before the data size, as
        // both vary with the length of the sound.
        EXPECT_EQ(sound.header.substr(8, mono16BitAt44100.size()), mono16BitAt44100);
        EXPECT_NEAR(sound.listedMilliseconds, 1000.0 * double(sound.samples.size()) / kRate, 0.01);
        // The set holds whole recordings, so two names with identical samples fail at the second
        // one.
        EXPECT_TRUE(heard.insert(sound.samples).second);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(SoundLibrary, EffectsAreEvenlyLoudOverQuieterMusicThatNeverStops) {
    auto library = readLibrary();
    // Takes the music out of the map, so that the loop below meets only the other sounds. The
    // entry has to exist, since an empty node has no value to move from.
    const Sound music = std::move(library.extract(kMusic).mapped());
    EXPECT_GE(music.samples.size(), 30 * kRate);
    EXPECT_GT(std::ranges::min(levels(music, kRate)), -40);
    const double musicLevel = loudestMoment(music);
    for (const auto& [name, sound] : library) {
        SCOPED_TRACE(name);
        // Both a fixed band and a distance from the music: if its loudest moment were at -22 dB,
        // the others would have to lie above -20 dB.
        EXPECT_THAT(loudestMoment(sound), AllOf(Gt(-25), Lt(-18), Gt(musicLevel + 2)));
        // Room for another effect and the music on top.
        const auto [lowest, highest] = std::ranges::minmax(sound.samples);
        // The larger of the two extremes is the peak, whichever side of zero it lies on.
        EXPECT_LT(std::max(-lowest, highest), 0.6);
        // A late start would feel like a slow game.
        EXPECT_GT(levels(sound, kRate / 20).front(), -45);
    }
}

TEST(SoundLibrary, NothingClicksAtItsEndsOrItsSeam) {
    constexpr std::size_t kNear = 100;
    for (const auto& [name, sound] : readLibrary()) {
        SCOPED_TRACE(name);
        const auto& samples = sound.samples;
        if (!kLoops.contains(name)) {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            continue;
        }
        // A loop may join at any height, so the jump from its last sample back to its first is
        // held against the largest ordinary step among about a hundred samples at either end.
        double largestStepNearby = 0;
        for (std::size_t i = 1; i < kNear; ++i) {
            const std::size_t late = samples.size() - i;
            largestStepNearby = std::max({largestStepNearby, std::abs(samples[i] - samples[i - 1]),
                                          std::abs(samples[late] - samples[late - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStepNearby);
    }
}

TEST(SoundLibrary, SteadyLoopsDoNotDipAtTheSeam) {
    const auto library = readLibrary();
    for (const char* name : {"shower", "dryer"}) {
        // A copy that is turned by one second, so that the old end and the old start meet inside
        // the data and the windows run across the seam. The loop has to be longer than that
        // second.
        Sound turned = library.at(name);
        // Not std::ranges::rotate, which clang 14 can't compile with this library.
        std::rotate(turned.samples.begin(), turned.samples.begin() + kRate, turned.samples.end());
        // For a range, minmax returns copies of the values, so they stay valid after the temporary
        // list of levels is gone.
        const auto [quietest, loudest] = std::ranges::minmax(levels(turned, kRate / 10));
        EXPECT_LT(loudest - quietest, 3) << name;
    }
}

} // namespace
} // namespace pawkeep
