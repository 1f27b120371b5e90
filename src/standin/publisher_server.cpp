/*
 * Serves a pretend publisher platform from one catalogue of games: JSON answers, pictures drawn on
 * request and store pages. One SamplePlatform stands behind all the routes, so they share the
 * catalogue, the two rotation counters and the cache of drawn pictures. The JSON carries addresses
 * under the server's own base URL, and a client that follows them comes back to picture() or
 * store(). Those addresses and the patterns in recipeFor() must agree, so change them together.
 * None of this state has a lock; it relies on handlers never overlapping.
 */
#include "standin/publisher_server.h"

#include "graphics/canvas.h"
#include "graphics/codecs.h"
#include "graphics/picture_library.h"
#include "standin/local_server.h"
#include "standin/server_file.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <regex>

namespace pawkeep::standin {
namespace {

using nlohmann::json;

constexpr int kMasterId = 4242;
constexpr int kBannerGames = 3;
constexpr const char* kIconStamp = "2026-12-01 10:00:00";
constexpr const char* kPng = "image/png";
constexpr int kNotFound = 404;

/// What the sample platform knows, and the pictures it has drawn so far. The server calls one
/// handler at a time.
class SamplePlatform {
public:
    // Both files are read once, here, so a change to them shows only after the routes are built
    // anew. Malformed JSON in the catalogue throws out of the constructor.
    SamplePlatform(LocalServer& server, const std::filesystem::path& assetFolder, std::string key)
        : server_(server), key_(std::move(key)), pictures_(assetFolder / "pictures"),
          catalogue_(
              json::parse(serverFile(assetFolder / "server" / "publisher" / "catalogue.json"))),
          storePage_(serverFile(assetFolder / "server" / "publisher" / "store.html")) {}

    // Picks the answer by the "r" parameter of the query. A request without one is treated as an
    // empty route and ends at the 404 below.
    ServerResponse api(const ServerRequest& request) {
        const std::string route = request.query.get("r").value_or("");
        if (route == "getAuth/index") {
            return reply(authentication(request));
        }
        if (route == "campaign/viewMoreapps") {
            return reply(moreGames());
        }
        if (route == "campaign/view") {
            return reply(bannerSet());
        }
        // Each showing hands back the list that the next one is to take, with the next game first.
        if (route == "sendData/interstitialImpression") {
            return reply({{"result", "ok"}, {"interstitials", interstitials()}});
        }
        // Catches the remaining reports and only acknowledges them. It must stay below the
        // interstitialImpression test, whose route has the same prefix and would otherwise lose
        // its list.
        if (route.starts_with("sendData/")) {
            return reply({{"result", "ok"}});
        }
        return {.status = kNotFound, .body = "no such route", .contentType = "text/plain"};
    }

    // Draws a picture on its first request and afterwards answers from drawn_, keyed by the whole
    // path. A path without a recipe is not remembered, so unknown paths cannot fill the cache.
    ServerResponse picture(const std::string& path) {
        const auto drawn = drawn_.find(path);
        if (drawn != drawn_.end()) {
            return {.status = 200, .body = drawn->second, .contentType = kPng};
        }
        const std::optional<std::pair<json, const json*>> recipe = recipeFor(path);
        if (!recipe) {
            return {.status = kNotFound, .body = "no such picture", .contentType = "text/plain"};
        }
        std::string png = encodePng(draw(recipe->first, recipe->second));
        drawn_[path] = png;
        return {.status = 200, .body = std::move(png), .contentType = kPng};
    }

    // Fills a copy of the page, so that storePage_ keeps its placeholders for the next game.
    ServerResponse store(const std::string& slug) {
        const json* game = gameBySlug(slug);
        if (game == nullptr) {
            return {.status = kNotFound, .body = "no such game", .contentType = "text/plain"};
        }
        std::string page = storePage_;
        page = std::regex_replace(page, std::regex(R"(\{\{title\}\})"),
                                  (*game)["title"].get<std::string>());
        page = std::regex_replace(page, std::regex(R"(\{\{icon\}\})"), iconUrl(slug));
        return {.status = 200, .body = page, .contentType = "text/html; charset=utf-8"};
    }

private:
    static ServerResponse reply(const json& body) {
        return {.status = 200, .body = body.dump(), .contentType = "application/json"};
    }

    // Asked afresh for each address, because the port is settled only when the server starts, and
    // the routes may be added before that.
    std::string base() const { return server_.baseUrl(); }
    std::string iconUrl(const std::string& slug) const {
        return base() + "/publisher/icons/" + slug + ".png";
    }
    std::string storeUrl(const std::string& slug) const {
        return base() + "/publisher/store/" + slug;
    }

    // Goes by the game's place in the catalogue, not in the list being sent, so a game has the
    // same campaign in every answer. Places 0, 1 and 2 give 30, 31 and 32, and place 4 gives 31
    // again.
    static int campaignOf(std::size_t index) { return 30 + static_cast<int>(index % 3); }

    const json& games() const { return catalogue_["games"]; }

    // The pointer leads into catalogue_ and stays good because nothing changes the games after
    // construction. Null means that no game has this slug.
    const json* gameBySlug(const std::string& slug) const {
        for (const json& game : games()) {
            if (game["slug"] == slug) {
                return &game;
            }
        }
        return nullptr;
    }

    // A wrong key is refused in the body, with status 200. A right one gets all the lists at once,
    // and building them moves both rotations on, so the next campaign/view starts after the
    // banners sent here.
    json authentication(const ServerRequest& request) {
        const std::string key = request.query.get("key").value_or("");
        if (key != key_) {
            return {{"success", false}, {"master_id", 0}};
        }
        return {{"success", true},
                {"master_id", kMasterId},
                {"banners", bannerSet()},
                {"moreapps", moreGames()},
                {"interstitials", interstitials()},
                {"banner_version", 2},
                {"banner_align", 0},
                {"image_h", "banner_h.png"},
                {"image_v", "banner_v.png"}};
    }

    // Lists the games in catalogue order, with the place as the priority. It moves no rotation, so
    // repeated calls give the same list.
    json moreGames() const {
        json list = json::array();
        for (std::size_t i = 0; i < games().size(); ++i) {
            const json& game = games()[i];
            const std::string slug = game["slug"];
            list.push_back({{"campaign_id", campaignOf(i)},
                            {"id_game", game["id"]},
                            {"title", game["title"]},
                            {"icon_url", iconUrl(slug)},
                            {"icon_last_update", kIconStamp},
                            {"market_url", storeUrl(slug)},
                            {"priority", static_cast<int>(i)},
                            {"featured", game["featured"]}});
        }
        return {{"total", list.size()}, {"games", list}};
    }

    // Each set shows the next three games.
    json bannerSet() {
        json list = json::array();
        for (int i = 0; i < kBannerGames; ++i) {
            // Wraps round the end of the catalogue, which must hold at least one game because its
            // size is the divisor. With five games and nextBanner_ at 3, the set is 3, 4, 0 and
            // the next one starts at 1. With two games, the first set is 0, 1, 0.
            const std::size_t index = (nextBanner_ + i) % games().size();
            const json& game = games()[index];
            const std::string slug = game["slug"];
            list.push_back({{"game_id", game["id"]},
                            {"icon", slug + ".png"},
                            {"campaign_id", campaignOf(index)},
                            {"market_url", storeUrl(slug)},
                            {"name", game["title"]}});
        }
        nextBanner_ = (nextBanner_ + kBannerGames) % games().size();
        return {{"total", list.size()}, {"games", list}};
    }

    // Sends every game, starting one place further on at each call: with four games, 0, 1, 2, 3
    // and then 1, 2, 3, 0. Authentication and impressions both count as calls.
    json interstitials() {
        json list = json::array();
        for (std::size_t n = 0; n < games().size(); ++n) {
            const std::size_t index = (nextInterstitial_ + n) % games().size();
            const json& game = games()[index];
            const std::string slug = game["slug"];
            json creatives = json::array();
            for (const json& creative : catalogue_["creatives"]) {
                const std::string ratio = std::to_string(creative["ratio"].get<int>());
                std::string url = base();
                url.append("/publisher/creatives/").append(slug).append("_").append(ratio);
                url.append(".png");
                creatives.push_back({{"ratio", creative["ratio"]}, {"creative_url", url}});
            }
            list.push_back({{"creative_set", creatives},
                            {"campaign_id", campaignOf(index)},
                            {"game_id", game["id"]},
                            {"interstitial_creative_id", 500 + static_cast<int>(index)},
                            {"market_url", storeUrl(slug)}});
        }
        nextInterstitial_ = (nextInterstitial_ + 1) % games().size();
        // A copy, because the loop below turns bare names into full addresses. Done in the
        // catalogue itself, the next call would put the base in front a second time.
        json frame = catalogue_["frame_template"];
        for (const char* names : {"pic_frame", "pic_btn_close"}) {
            for (json& name : frame[names]) {
                name = base() + "/publisher/pictures/" + name.get<std::string>();
            }
        }
        return {{"games", list}, {"frame_template", frame}};
    }

    /// The recipe of a picture's path, and the game whose pictures it uses.
    std::optional<std::pair<json, const json*>> recipeFor(const std::string& path) const {
        // Each pattern must match the whole path. The names allow few characters, so a slug with a
        // digit, a hyphen or a capital would get addresses that no pattern accepts.
        std::smatch match;
        static const std::regex uploads(R"(/images/uploads/([a-z_]+)\.png)");
        static const std::regex icons(R"(/publisher/icons/([a-z]+)\.png)");
        static const std::regex creatives(R"(/publisher/creatives/([a-z]+)_([0-9]+)\.png)");
        static const std::regex pictures(R"(/publisher/pictures/([a-z_0-9]+\.png))");
        const json& named = catalogue_["pictures"];
        if (std::regex_match(path, match, uploads) || std::regex_match(path, match, icons)) {
            const std::string name = match[1];
            // A picture named in the catalogue comes before a game with the same slug, and is
            // drawn without a game. Any other name must be a slug, and gets the shared icon recipe
            // with that game's pictures.
            if (named.contains(name + ".png")) {
                return std::pair{named[name + ".png"], nullptr};
            }
            const json* game = gameBySlug(name);
            return game != nullptr ? std::optional(std::pair{catalogue_["icon"], game})
                                   : std::nullopt;
        }
        // For "abc_75.png" the slug is "abc" and the ratio "75". Ratios are compared as text, so
        // "075" finds nothing. The creative's own entry is the recipe, and so needs a width, a
        // height and layers beside its ratio.
        if (std::regex_match(path, match, creatives)) {
            const json* game = gameBySlug(match[1]);
            for (const json& creative : catalogue_["creatives"]) {
                if (game != nullptr &&
                    std::to_string(creative["ratio"].get<int>()) == match[2].str()) {
                    return std::pair{creative, game};
                }
            }
            return std::nullopt;
        }
        if (std::regex_match(path, match, pictures) && named.contains(match[1].str())) {
            return std::pair{named[match[1].str()], nullptr};
        }
        return std::nullopt;
    }

    // Paints the layers in the order of the recipe, each over those before it. The palette comes
    // from the game and stays empty when there is none.
    Raster draw(const json& recipe, const json* game) {
        Raster canvas(recipe["width"].get<int>(), recipe["height"].get<int>());
        Palette palette;
        if (game != nullptr) {
            for (const auto& [name, colour] : (*game)["palette"].items()) {
                palette[name] = colour.get<std::string>();
            }
        }
        Canvas painter(canvas);
        const PixelRect whole{0, 0, canvas.width(), canvas.height()};
        for (const json& layer : recipe["layers"]) {
            std::string name = layer["picture"];
            // A name such as "$hero" stands for the game's own "hero" field, so one recipe serves
            // all the games. Without a game the name is used as it is.
            if (name.starts_with('$') && game != nullptr) {
                name = (*game)[name.substr(1)].get<std::string>();
            }
            const double scale = layer.value("scale", 1.0);
            const Matrix place = Matrix::translation(layer.value("x", 0.0), layer.value("y", 0.0)) *
                                 Matrix::scaling(scale, scale);
            // Position and scale are already in the matrix and the layer is rasterised for the
            // whole canvas, so it is blended without an offset.
            const Raster drawn = pictures_.picture(name, palette)->rasterise(place, whole);
            painter.blend(whole, drawn, 0, 0, 1);
        }
        return canvas;
    }

    // Not owned. The server must outlive this object, which its handlers keep alive.
    LocalServer& server_;
    std::string key_;
    PictureLibrary pictures_;
    json catalogue_;
    std::string storePage_;
    // Both are places in the catalogue where the next list starts, kept below the number of games
    // by the remainder.
    std::size_t nextBanner_ = 0;
    std::size_t nextInterstitial_ = 0;
    std::map<std::string, std::string> drawn_;
};

} // namespace

void addPublisherRoutes(LocalServer& server, const std::filesystem::path& assetFolder,
                        const std::string& key) {
    // Created before any route is added, so a catalogue that cannot be parsed leaves the server
    // without half of them. The handlers hold it by shared pointer, since it must outlast this
    // function.
    auto platform = std::make_shared<SamplePlatform>(server, assetFolder, key);
    server.route("/index.php",
                 [platform](const ServerRequest& request) { return platform->api(request); });
    for (const char* prefix : {"/images/uploads/", "/publisher/icons/", "/publisher/creatives/",
                               "/publisher/pictures/"}) {
        // Passes the whole path, prefix included, because recipeFor() tells the kinds of picture
        // apart by it. The store handler below passes only the slug.
        server.routePrefix(prefix, [platform](const ServerRequest& request) {
            return platform->picture(request.path);
        });
    }
    server.routePrefix("/publisher/store/", [platform](const ServerRequest& request) {
        return platform->store(request.path.substr(std::string("/publisher/store/").size()));
    });
}

} // namespace pawkeep::standin
