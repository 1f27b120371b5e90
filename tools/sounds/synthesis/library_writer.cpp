/*
 * Turns recipes into numbered WAV files and a JSON index. Each recipe is rendered, encoded in
 * memory and written before the next, while the index grows in a string that is written at the
 * end.
 */
#include "synthesis/library_writer.h"

#include "synthesis/mixer.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace pawkeep::synthesis {
namespace {

constexpr std::size_t kBytesPerSample = 2;
constexpr double kFullScale = 32767;

std::string littleEndian(std::size_t value, std::size_t byteCount) {
    std::string bytes;
    for (std::size_t i = 0; i < byteCount; ++i) {
        // The lowest byte comes first: 258 in two bytes gives 2, then 1. Bits beyond `byteCount`
        // are dropped.
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& content) {
    // No padding byte is added, so the content must have an even length. It does: the format takes
    // 16 bytes and each sample two.
    return tag + littleEndian(content.size(), 4) + content;
}

std::string toWav(const Samples& samples) {
    constexpr std::size_t kPcm = 1;
    constexpr std::size_t kChannels = 1;
    const std::string format =
        littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRate, 4) +
        littleEndian(kSampleRate * kBytesPerSample, 4) + littleEndian(kBytesPerSample, 2) +
        littleEndian(8 * kBytesPerSample, 2);
    std::string data;
    for (const double sample : samples) {
        // The cast gives negative samples their two's complement form: -0.5 rounds to -16384 and
        // is stored as 49152. `render` keeps samples within 0.9, so none overflows.
        data += littleEndian(std::uint16_t(std::lround(sample * kFullScale)), kBytesPerSample);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushed inside the test, because an error while the buffer is emptied later, in the
    // destructor, would go unnoticed.
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": can't be written");
    }
}

} // namespace

void writeLibrary(const std::vector<Recipe>& recipes, const std::filesystem::path& folder) {
    const auto indexFile = folder / "index.json";
    std::filesystem::create_directories(folder);
    // An old index goes before the first sound is overwritten, or a failed run would leave it
    // describing files that have changed.
    std::filesystem::remove(indexFile);

    std::ostringstream index;
    index << std::fixed << std::setprecision(3) << '{';
    int number = 0;
    for (const Recipe& recipe : recipes) {
        const Samples samples = render(recipe);
        ++number;
        const std::string file = (number < 10 ? "0" : "") + std::to_string(number) + ".wav";
        writeFile(folder / file, toWav(samples));
        index << (number > 1 ? ",\n  " : "\n  ") << std::quoted(recipe.name) << R"(: {"file": )"
              << std::quoted(file) << R"(, "milliseconds": )"
              << 1000 * double(samples.size()) / kSampleRate << '}';
    }
    index << "\n}\n";
    writeFile(indexFile, index.str());
}

} // namespace pawkeep::synthesis
