// Feeds any bytes to the readers of the publisher server's replies, and builds the reports that
// follow from what they read.

#include "publisher/utils/replies.h"
#include "publisher/utils/requests.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace pawkeep;

// The overloads differ in what the optional holds, so a caller can pass on whatever a reader
// returned. An empty one ends the report at once. What the request functions return is dropped:
// running them on the values read is enough.
void report(const Path& path, const RequestValues& values, const std::optional<BannerSet>& set) {
    if (!set) {
        return;
    }
    bannerSetImpressionRequest(path, values, *set);
    for (const BannerGame& game : set->games) {
        bannerGameImpressionRequest(path, values, game);
        bannerClickRequest(path, values, game, values.masterId);
    }
}

void report(const Path& path, const RequestValues& values,
            const std::optional<MoreGamesList>& list) {
    if (!list) {
        return;
    }
    moreAppsImpressionRequest(path, values, impressionListOf(*list));
    for (const GameRecord& game : list->games) {
        moreAppsClickRequest(path, values, game);
        // Writes the record as JSON and reads it again, so the reader also meets the writer's
        // output.
        gameRecordOf(toJson(game));
        entryKey(game);
    }
}

void report(const Path& path, const RequestValues& values,
            const std::optional<Interstitials>& list) {
    if (!list) {
        return;
    }
    for (const InterstitialGame& game : list->games) {
        interstitialImpressionRequest(path, values, game);
        interstitialClickRequest(path, values, game);
    }
    // Reads the list once more, from the raw form it carries.
    interstitialsOf(list->raw);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes go to every reader in turn, whichever kind of reply they resemble.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Path path("https://publisher.invalid/");
    RequestValues values{.key = "0123456789abcdef0123456789abcdef", .age = "G"};
    if (const std::optional<AuthReply> auth = readAuthReply(text)) {
        // Set before any report is made, and kept for the reports after this block too. Bytes that
        // don't read as an `AuthReply` leave it at its default.
        values.masterId = auth->masterId;
        report(path, values, auth->banners);
        report(path, values, auth->moreapps);
        report(path, values, auth->interstitials);
    }
    report(path, values, readBannerSet(text));
    report(path, values, readMoreGamesList(text));
    if (const std::optional<ImpressionReply> impression = readImpressionReply(text)) {
        report(path, values, impression->interstitials);
    }
    return 0;
}
