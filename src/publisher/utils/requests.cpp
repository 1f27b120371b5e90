/*
 * Builds the HTTP requests that go to the publisher server; nothing here sends them. Each builder
 * takes the base address from Path, the shared values from RequestValues and the ids from a reply
 * record, and fills a Query in the order in which the server expects the keys. Apart from the
 * banner click, which is a form POST, the builders end in get(), which joins address, route and
 * query. The device id is added only where RequestValues holds one, so whoever fills that struct
 * decides whether it travels.
 */
#include "publisher/utils/requests.h"

#include "runtime/web/url.h"

namespace pawkeep {
namespace {

/// Replies are small JSON texts; a longer one is not a reply of this server.
constexpr std::size_t kReplyLimit = std::size_t{1} << 20U;

// The route is itself the value of the "r=" parameter that path.url() ends with, so the query
// follows after "&" and not "?". A missing form marks the request as one without a body.
HttpRequest get(const Path& path, std::string_view route, const Query& query) {
    return {.url = path.url() + std::string(route) + "&" + query.encoded(),
            .form = std::nullopt,
            .replyLimit = kReplyLimit};
}

// Returns the query it was given, so that a caller can go on adding keys after the device id.
// Without an id the key is left out altogether, not sent empty.
Query& addDeviceId(Query& query, const RequestValues& values) {
    if (values.deviceId) {
        query.add("device_id", *values.deviceId);
    }
    return query;
}

// Shared by the two list requests, which differ only in their route. They carry neither master id
// nor device id.
Query listQuery(const RequestValues& values) {
    Query query;
    query.add("key", values.key)
        .add("installed_games", values.installedGames)
        .add("age", values.age);
    return query;
}

std::string truthOf(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string Path::icon(std::string_view name) const {
    return base_ + "images/uploads/" + percentEncode(name);
}

// The device id is called "udid" here, not "device_id", and stands between "install" and
// "instantiate"; addDeviceId() therefore can't be used. `install` is what tells the server that
// the device record is new.
HttpRequest authRequest(const Path& path, const RequestValues& values, bool install) {
    Query query;
    query.add("key", values.key).add("install", truthOf(install));
    if (values.deviceId) {
        query.add("udid", *values.deviceId);
    }
    query.add("instantiate", "true")
        .add("installed_games", values.installedGames)
        .add("age", values.age);
    return get(path, "getAuth/index", query);
}

HttpRequest moreAppsListRequest(const Path& path, const RequestValues& values) {
    return get(path, "campaign/viewMoreapps", listQuery(values));
}

HttpRequest bannerSetRequest(const Path& path, const RequestValues& values) {
    return get(path, "campaign/view", listQuery(values));
}

// Sends the ids as the whole numbers of the record, while the impression list uses the texts as
// they were received.
HttpRequest moreAppsClickRequest(const Path& path, const RequestValues& values,
                                 const GameRecord& game) {
    Query query;
    query.add("id_campaign", game.campaignId)
        .add("game_id", game.idGame)
        .add("master_id", values.masterId);
    return get(path, "sendData/moreappsClick", addDeviceId(query, values));
}

HttpRequest moreAppsImpressionRequest(const Path& path, const RequestValues& values,
                                      const std::string& impressions) {
    Query query;
    query.add("id_campaigns", impressions).add("master_id", values.masterId);
    return get(path, "sendData/moreappsImpression", addDeviceId(query, values));
}

namespace {

/// What both reports of a house interstitial begin with, the device id after it where allowed.
Query interstitialQuery(const RequestValues& values, const InterstitialGame& game) {
    Query query;
    query.add("id_campaign", game.campaignId)
        .add("master_id", values.masterId)
        .add("interstitial_creative_id", game.creativeId)
        .add("game_id", game.gameId)
        .add("key", values.key);
    return addDeviceId(query, values);
}

} // namespace

HttpRequest interstitialClickRequest(const Path& path, const RequestValues& values,
                                     const InterstitialGame& game) {
    return get(path, "sendData/interstitialClick", interstitialQuery(values, game));
}

// Age and installed games come after the optional device id, which is why they are added here and
// not in interstitialQuery().
HttpRequest interstitialImpressionRequest(const Path& path, const RequestValues& values,
                                          const InterstitialGame& game) {
    Query query = interstitialQuery(values, game);
    query.add("age", values.age).add("installed_games", values.installedGames);
    return get(path, "sendData/interstitialImpression", query);
}

HttpRequest bannerSetImpressionRequest(const Path& path, const RequestValues& values,
                                       const BannerSet& set) {
    std::string pairs;
    // The ids are kept as text and cut to whole numbers here: campaign "12" with game "345" gives
    // "12_345", and a second game is joined on as ",13_678". An id that holds no number becomes 0,
    // and a set without games gives an empty list.
    for (const BannerGame& game : set.games) {
        pairs += (pairs.empty() ? "" : ",") + std::to_string(integerOf(game.campaignId)) + "_" +
                 std::to_string(integerOf(game.gameId));
    }
    Query query;
    query.add("id_campaigns", pairs).add("master_id", values.masterId);
    return get(path, "sendData/impression", addDeviceId(query, values));
}

// Uses the same route as the report for a whole set, but with a single "id_campaign" and with
// "game_id" after the device id.
HttpRequest bannerGameImpressionRequest(const Path& path, const RequestValues& values,
                                        const BannerGame& game) {
    Query query;
    query.add("id_campaign", integerOf(game.campaignId)).add("master_id", values.masterId);
    addDeviceId(query, values).add("game_id", integerOf(game.gameId));
    return get(path, "sendData/impression", query);
}

// The values travel in the form, and the address keeps only the route. `masterId` is a parameter
// because values.masterId may have changed since the icon was made. The campaign id goes out as
// "creative_id".
HttpRequest bannerClickRequest(const Path& path, const RequestValues& values,
                               const BannerGame& game, int masterId) {
    Query form;
    form.add("id_game", game.gameId);
    addDeviceId(form, values)
        .add("creative_id", integerOf(game.campaignId))
        .add("master_id", masterId);
    return {
        .url = path.url() + "sendData/click&", .form = form.encoded(), .replyLimit = kReplyLimit};
}

// Joins the ids exactly as received, without turning them into numbers, so an id such as "007"
// keeps its zeros.
std::string impressionListOf(const MoreGamesList& list) {
    std::string pairs;
    for (const GameRecord& game : list.games) {
        pairs += (pairs.empty() ? "" : ",") + game.campaignText + "_" + game.gameText;
    }
    return pairs;
}

} // namespace pawkeep
