#include "publisher/utils/replies.h"

#include "runtime/storage/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pawkeep {
namespace {

using nlohmann::json;

const json& field(const json& object, const char* key) {
    static const json missing;
    if (!object.is_object()) {
        return missing;
    }
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<double> numberOf(const json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        try {
            std::size_t used = 0;
            const double number = std::stod(text, &used);
            if (used == text.size()) {
                return number;
            }
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

double numberOr(const json& value, double fallback) {
    const std::optional<double> number = numberOf(value);
    return number && std::isfinite(*number) ? *number : fallback;
}

/// The entries that `total` counts, from the first; without a `total`, all of them.
std::vector<const json*> counted(const json& section) {
    const json& games = field(section, "games");
    std::vector<const json*> entries;
    if (!games.is_array()) {
        return entries;
    }
    const json& total = field(section, "total");
    const std::size_t wanted =
        total.is_null() ? games.size() : static_cast<std::size_t>(std::max(integerOf(total), 0));
    for (const json& entry : games) {
        if (entries.size() == wanted) {
            break;
        }
        entries.push_back(&entry);
    }
    return entries;
}

std::vector<ShapedPicture> shapedPictures(const json& value) {
    std::vector<ShapedPicture> pictures;
    if (!value.is_array()) {
        return pictures;
    }
    constexpr std::size_t kExtension = 4;
    constexpr std::size_t kShapeDigits = 3;
    for (const json& entry : value) {
        const std::string name = textOf(entry);
        if (name.empty()) {
            continue;
        }
        int shape = 0;
        if (name.size() >= kExtension + kShapeDigits) {
            shape = integerOf(name.substr(name.size() - kExtension - kShapeDigits, kShapeDigits));
        }
        pictures.push_back({shape, name});
    }
    return pictures;
}

std::optional<FrameTemplate> frameTemplateOf(const json& value) {
    const std::optional<double> width = numberOf(field(value, "fill_width"));
    const std::optional<double> height = numberOf(field(value, "fill_height"));
    constexpr double kWhole = 100;
    const auto usable = [&](const std::optional<double>& share) {
        return share && *share > 0 && *share <= kWhole;
    };
    if (!value.is_object() || !usable(width) || !usable(height)) {
        return std::nullopt;
    }
    FrameTemplate frame{
        .fillWidth = *width,
        .fillHeight = *height,
        .xOffset = numberOr(field(value, "x_offset"), 0),
        .yOffset = numberOr(field(value, "y_offset"), 0),
        .xAlign = textOf(field(value, "x_align")),
        .yAlign = textOf(field(value, "y_align")),
        .bgColor = static_cast<unsigned>(
            std::clamp(numberOr(field(value, "bg_color"), 0), 0.0, double{0xFFFFFF})),
        .bgAlpha = std::clamp(numberOr(field(value, "bg_alpha"), kWhole), 0.0, kWhole),
        .picFrame = shapedPictures(field(value, "pic_frame")),
        .picBtnClose = shapedPictures(field(value, "pic_btn_close")),
        .btnCloseScale = numberOr(field(value, "btn_close_scale"), 0),
        .btnCloseX = numberOr(field(value, "btn_close_x"), 0),
        .btnCloseY = numberOr(field(value, "btn_close_y"), 0),
        .additionalElements = {},
    };
    const json& extras = field(value, "additional_elements");
    if (extras.is_array()) {
        for (const json& entry : extras) {
            const std::string type = textOf(field(entry, "type"));
            if (type == "bmp" || type == "txt") {
                frame.additionalElements.push_back(
                    {type == "bmp" ? ExtraElement::Kind::picture : ExtraElement::Kind::text,
                     entry});
            }
        }
    }
    return frame;
}

InterstitialGame interstitialGameOf(const json& entry) {
    InterstitialGame game{.creativeSet = {},
                          .campaignId = receivedText(field(entry, "campaign_id")),
                          .gameId = receivedText(field(entry, "game_id")),
                          .creativeId = receivedText(field(entry, "interstitial_creative_id")),
                          .marketUrl = textOf(field(entry, "market_url"))};
    const json& creatives = field(entry, "creative_set");
    if (creatives.is_array()) {
        for (const json& creative : creatives) {
            game.creativeSet.push_back(
                {integerOf(field(creative, "ratio")), textOf(field(creative, "creative_url"))});
        }
    }
    return game;
}

} // namespace

int integerOf(const json& value) {
    const std::optional<double> number = numberOf(value);
    if (!number || !std::isfinite(*number)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(*number), kLowest, kHighest));
}

std::string receivedText(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_number() ? value.dump() : std::string();
}

std::optional<json> readObject(std::string_view text) {
    std::optional<json> value = readJson(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

std::optional<BannerSet> bannerSetOf(const json& section) {
    if (!field(section, "games").is_array()) {
        return std::nullopt;
    }
    BannerSet set;
    for (const json* entry : counted(section)) {
        set.games.push_back({.gameId = receivedText(field(*entry, "game_id")),
                             .campaignId = receivedText(field(*entry, "campaign_id")),
                             .icon = textOf(field(*entry, "icon")),
                             .marketUrl = textOf(field(*entry, "market_url")),
                             .name = textOf(field(*entry, "name"))});
    }
    return set;
}

std::optional<GameRecord> gameRecordOf(const json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const json& campaign = field(entry, "campaign_id");
    const json& game = field(entry, "id_game");
    return GameRecord{.campaignId = integerOf(campaign),
                      .idGame = integerOf(game),
                      .campaignText = receivedText(campaign),
                      .gameText = receivedText(game),
                      .title = textOf(field(entry, "title")),
                      .iconUrl = textOf(field(entry, "icon_url")),
                      .iconLastUpdate = receivedText(field(entry, "icon_last_update")),
                      .marketUrl = textOf(field(entry, "market_url")),
                      .featured = integerOf(field(entry, "featured")),
                      .priority = integerOf(field(entry, "priority")),
                      .iconLoaded = field(entry, "icon_loaded") == json(true)};
}

json toJson(const GameRecord& record) {
    return {{"icon_bmp", nullptr},
            {"icon_loaded", true},
            {"campaign_id", record.campaignId},
            {"id_game", record.idGame},
            {"title", record.title},
            {"icon_url", record.iconUrl},
            {"icon_last_update", record.iconLastUpdate},
            {"market_url", record.marketUrl},
            {"featured", record.featured},
            {"priority", record.priority}};
}

std::string entryKey(const GameRecord& record) {
    return std::to_string(record.campaignId) + "_" + std::to_string(record.idGame);
}

std::optional<MoreGamesList> moreGamesListOf(const json& section) {
    if (!field(section, "games").is_array()) {
        return std::nullopt;
    }
    MoreGamesList list;
    for (const json* entry : counted(section)) {
        if (std::optional<GameRecord> record = gameRecordOf(*entry)) {
            list.games.push_back(std::move(*record));
        }
    }
    return list;
}

std::optional<Interstitials> interstitialsOf(const json& section) {
    const json& games = field(section, "games");
    std::optional<FrameTemplate> frame = frameTemplateOf(field(section, "frame_template"));
    if (!games.is_array() || games.empty() || !frame) {
        return std::nullopt;
    }
    Interstitials list{.games = {}, .frameTemplate = std::move(*frame), .raw = section};
    for (const json& entry : games) {
        list.games.push_back(interstitialGameOf(entry));
    }
    return list;
}

std::optional<AuthReply> readAuthReply(std::string_view text) {
    const std::optional<json> reply = readObject(text);
    if (!reply) {
        return std::nullopt;
    }
    const auto nonZero = [&](const char* key) -> std::optional<int> {
        const int value = integerOf(field(*reply, key));
        return value != 0 ? std::optional(value) : std::nullopt;
    };
    const auto picture = [&](const char* key) -> std::optional<std::string> {
        const json& value = field(*reply, key);
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    };
    return AuthReply{.success = field(*reply, "success") == json(true),
                     .masterId = integerOf(field(*reply, "master_id")),
                     .banners = bannerSetOf(field(*reply, "banners")),
                     .moreapps = moreGamesListOf(field(*reply, "moreapps")),
                     .interstitials = interstitialsOf(field(*reply, "interstitials")),
                     .hasInterstitials = !field(*reply, "interstitials").is_null(),
                     .bannerVersion = nonZero("banner_version"),
                     .bannerAlign = nonZero("banner_align"),
                     .imageH = picture("image_h"),
                     .imageV = picture("image_v")};
}

std::optional<BannerSet> readBannerSet(std::string_view text) {
    const std::optional<json> reply = readObject(text);
    return reply ? bannerSetOf(*reply) : std::nullopt;
}

std::optional<MoreGamesList> readMoreGamesList(std::string_view text) {
    const std::optional<json> reply = readObject(text);
    return reply ? moreGamesListOf(*reply) : std::nullopt;
}

std::optional<ImpressionReply> readImpressionReply(std::string_view text) {
    const std::optional<json> reply = readObject(text);
    if (!reply) {
        return std::nullopt;
    }
    return ImpressionReply{.ok = field(*reply, "result") == json("ok"),
                           .interstitials = interstitialsOf(field(*reply, "interstitials")),
                           .hasInterstitials = !field(*reply, "interstitials").is_null()};
}

} // namespace pawkeep
