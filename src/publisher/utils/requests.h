#pragma once

#include "platform/network.h"
#include "publisher/utils/replies.h"

#include <optional>
#include <string>
#include <string_view>

namespace pawkeep {

/// The publisher server's addresses, from its base address, which ends in "/".
class Path {
public:
    explicit Path(std::string base) : base_(std::move(base)) {}

    /// The prefix of every request: the base and "index.php?r=".
    std::string url() const { return base_ + "index.php?r="; }
    /// A picture that the server names, below "images/uploads/".
    std::string icon(std::string_view name) const;

private:
    std::string base_;
};

/// What most requests carry besides their own values.
struct RequestValues {
    std::string key;
    std::string age;
    /// The installed games, or "null" where they may not be sent.
    std::string installedGames;
    int masterId = 0;
    /// The device id, only where measuring may use it.
    std::optional<std::string> deviceId;
};

// Each request's keys in the server's order. Values are percent-encoded except for letters,
// digits and "-._~,", so that the ordinary ones travel as they are.

HttpRequest authRequest(const Path& path, const RequestValues& values, bool install);
HttpRequest moreAppsListRequest(const Path& path, const RequestValues& values);
HttpRequest bannerSetRequest(const Path& path, const RequestValues& values);
HttpRequest moreAppsClickRequest(const Path& path, const RequestValues& values,
                                 const GameRecord& game);
/// `impressions` is the impression list: "campaign_game" pairs joined by ",".
HttpRequest moreAppsImpressionRequest(const Path& path, const RequestValues& values,
                                      const std::string& impressions);
HttpRequest interstitialClickRequest(const Path& path, const RequestValues& values,
                                     const InterstitialGame& game);
HttpRequest interstitialImpressionRequest(const Path& path, const RequestValues& values,
                                          const InterstitialGame& game);
HttpRequest bannerSetImpressionRequest(const Path& path, const RequestValues& values,
                                       const BannerSet& set);
HttpRequest bannerGameImpressionRequest(const Path& path, const RequestValues& values,
                                        const BannerGame& game);
/// A POST. `masterId` is the one in force when the icon was made.
HttpRequest bannerClickRequest(const Path& path, const RequestValues& values,
                               const BannerGame& game, int masterId);

/// The impression list of a more-games list.
std::string impressionListOf(const MoreGamesList& list);

} // namespace pawkeep
