#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

// The publisher server's replies, read into records in this one place. A reader takes any text:
// a value of the wrong type reads as missing, and a list never claims more entries than it holds.

/// A whole number from a number or a text that holds one, its fraction cut; 0 for anything else.
int integerOf(const nlohmann::json& value);
/// A value as the server sent it: a number in decimal, a text unchanged; "" for anything else.
std::string receivedText(const nlohmann::json& value);

/// One game of a banner set.
struct BannerGame {
    /// As received.
    std::string gameId;
    std::string campaignId;
    /// A picture name below "images/uploads/".
    std::string icon;
    std::string marketUrl;
    std::string name;
};

/// `total` is cut to the games there are, and the games to `total`.
struct BannerSet {
    std::vector<BannerGame> games;
};

/// One entry of the more-games list, as the list and its cache files hold it.
struct GameRecord {
    int campaignId = 0;
    int idGame = 0;
    /// The ids as the server sent them, for the impression list.
    std::string campaignText;
    std::string gameText;
    std::string title;
    std::string iconUrl;
    std::string iconLastUpdate;
    std::string marketUrl;
    int featured = 0;
    int priority = 0;
    /// Only a cache file says true.
    bool iconLoaded = false;
};

/// `total` is cut to the games there are, and the games to `total`.
struct MoreGamesList {
    std::vector<GameRecord> games;
};

/// What a creative, a frame or a close button is drawn from.
struct Creative {
    int ratio = 0;
    std::string url;
};

struct InterstitialGame {
    std::vector<Creative> creativeSet;
    /// As received.
    std::string campaignId;
    std::string gameId;
    std::string creativeId;
    std::string marketUrl;
};

struct ShapedPicture {
    /// The shape number that the name carries, or 0.
    int shape = 0;
    std::string name;
};

/// A picture or a text laid over the interstitial.
struct ExtraElement {
    enum class Kind { picture, text };
    Kind kind = Kind::picture;
    /// The entry as it came, for the properties it sets.
    nlohmann::json entry;
};

struct FrameTemplate {
    double fillWidth = 100;
    double fillHeight = 100;
    double xOffset = 0;
    double yOffset = 0;
    std::string xAlign;
    std::string yAlign;
    unsigned bgColor = 0;
    double bgAlpha = 100;
    /// Empty for the built-in pictures.
    std::vector<ShapedPicture> picFrame;
    std::vector<ShapedPicture> picBtnClose;
    double btnCloseScale = 0;
    double btnCloseX = 0;
    double btnCloseY = 0;
    std::vector<ExtraElement> additionalElements;
};

struct Interstitials {
    std::vector<InterstitialGame> games;
    FrameTemplate frameTemplate;
    /// The object as it came, for the cache file.
    nlohmann::json raw;
};

struct AuthReply {
    bool success = false;
    int masterId = 0;
    std::optional<BannerSet> banners;
    std::optional<MoreGamesList> moreapps;
    /// Only a list with games and a usable template.
    std::optional<Interstitials> interstitials;
    /// The reply had an `interstitials` section, usable or not.
    bool hasInterstitials = false;
    /// Only when present and not 0.
    std::optional<int> bannerVersion;
    std::optional<int> bannerAlign;
    std::optional<std::string> imageH;
    std::optional<std::string> imageV;
};

struct ImpressionReply {
    bool ok = false;
    std::optional<Interstitials> interstitials;
    bool hasInterstitials = false;
};

/// Nothing for a text that is not a JSON object.
std::optional<nlohmann::json> readObject(std::string_view text);

std::optional<AuthReply> readAuthReply(std::string_view text);
/// Nothing when the reply is no object or has no `games` list.
std::optional<BannerSet> readBannerSet(std::string_view text);
std::optional<MoreGamesList> readMoreGamesList(std::string_view text);
std::optional<ImpressionReply> readImpressionReply(std::string_view text);

/// The sections themselves, from a reply's object or a cache file's.
std::optional<BannerSet> bannerSetOf(const nlohmann::json& section);
std::optional<MoreGamesList> moreGamesListOf(const nlohmann::json& section);
/// Nothing without games or without a usable `frame_template`: such a list would put up a panel
/// that can't be closed.
std::optional<Interstitials> interstitialsOf(const nlohmann::json& section);
/// An entry of the more-games list or of its cache.
std::optional<GameRecord> gameRecordOf(const nlohmann::json& entry);
nlohmann::json toJson(const GameRecord& record);

/// "12_345": the key of an entry in the list and in its cache.
std::string entryKey(const GameRecord& record);

} // namespace pawkeep
