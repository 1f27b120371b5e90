#include "publisher/utils/replies.h"

#include <gmock/gmock.h>

namespace pawkeep {
namespace {

using nlohmann::json;

TEST(PublisherReplies, ReadNumbersTheWayTheServerWritesThem) {
    const struct {
        json value;
        int integer;
        std::string received;
    } cases[] = {
        {12, 12, "12"},         {12.9, 12, "12.9"}, {"12.9", 12, "12.9"},
        {"-3", -3, "-3"},       {"abc", 0, "abc"},  {"12abc", 0, "12abc"},
        {nullptr, 0, ""},       {true, 0, ""},      {1e30, 2147483647, "1e+30"},
        {json::array(), 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(integerOf(c.value), c.integer) << c.value;
        EXPECT_EQ(receivedText(c.value), c.received) << c.value;
    }
}

TEST(PublisherReplies, CutTotalToTheGamesThereAreAndTheGamesToTotal) {
    const auto count = [](std::string_view text) {
        const std::optional<BannerSet> set = readBannerSet(text);
        return set ? static_cast<int>(set->games.size()) : -1;
    };
    EXPECT_EQ(count(R"({"total":5,"games":[{"game_id":1},{"game_id":2}]})"), 2);
    EXPECT_EQ(count(R"({"total":1,"games":[{"game_id":1},{"game_id":2}]})"), 1);
    EXPECT_EQ(count(R"({"total":0,"games":[{"game_id":1}]})"), 0);
    EXPECT_EQ(count(R"({"games":[{"game_id":1},{"game_id":2}]})"), 2);
    EXPECT_EQ(count(R"({"total":"x","games":[{"game_id":1}]})"), 0);
    EXPECT_EQ(count(R"({"total":3})"), -1);
    EXPECT_EQ(count(R"({"total":3,"games":{"0":1}})"), -1);
    EXPECT_EQ(count(R"([1,2])"), -1);
    EXPECT_EQ(count(R"({"total":3,"games":[)"), -1);
}

TEST(PublisherReplies, TakeOnlyWhatHasTheRightTypeFromAnAuthentication) {
    const std::optional<AuthReply> reply = readAuthReply(R"({
        "success": true, "master_id": "7", "banner_version": 0, "banner_align": -1,
        "image_h": 5, "image_v": "tall.png",
        "banners": {"total": 1, "games": [{"game_id": 3, "campaign_id": 12.9, "icon": "a.png",
                                           "market_url": "https://x", "name": ["wrong"]}]},
        "moreapps": "none"})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->success);
    EXPECT_EQ(reply->masterId, 7);
    EXPECT_FALSE(reply->bannerVersion);
    EXPECT_EQ(reply->bannerAlign, -1);
    EXPECT_FALSE(reply->imageH);
    EXPECT_EQ(reply->imageV, "tall.png");
    ASSERT_TRUE(reply->banners);
    EXPECT_EQ(reply->banners->games.at(0).campaignId, "12.9");
    EXPECT_EQ(reply->banners->games.at(0).name, "");
    EXPECT_FALSE(reply->moreapps);
    EXPECT_FALSE(reply->hasInterstitials);

    EXPECT_FALSE(readAuthReply("{\"success\":tru"));
    EXPECT_EQ(readAuthReply(R"({"success":"true","master_id":7})")->success, false);
}

TEST(PublisherReplies, RefuseAnInterstitialListThatCouldNotBeShownOrClosed) {
    const auto usable = [](const std::string& frame) {
        const json section = json::parse(
            R"({"games":[{"creative_set":[{"ratio":133,"creative_url":"https://a/c.png"}]}],)" +
            frame + "}");
        return interstitialsOf(section).has_value();
    };
    EXPECT_TRUE(usable(R"("frame_template":{"fill_width":86,"fill_height":86})"));
    EXPECT_FALSE(usable(R"("frame_template":{"fill_width":0,"fill_height":86})"));
    EXPECT_FALSE(usable(R"("frame_template":{"fill_width":"wide","fill_height":86})"));
    EXPECT_FALSE(usable(R"("frame_template":[])"));
    EXPECT_FALSE(usable(R"("nothing":1)"));
    EXPECT_FALSE(interstitialsOf(
        json::parse(R"({"games":[],"frame_template":{"fill_width":86,"fill_height":86}})")));
}

TEST(PublisherReplies, FindTheShapeThatAPictureNameCarries) {
    const std::optional<Interstitials> list = interstitialsOf(json::parse(R"({
        "games": [{"game_id": 1}],
        "frame_template": {"fill_width": 90, "fill_height": 90,
                           "pic_frame": ["https://a/frame_177.png", "x.png", 4],
                           "additional_elements": [{"type": "bmp"}, {"type": "movie"}, {"type": "txt"}]}})"));
    ASSERT_TRUE(list);
    const FrameTemplate& frame = list->frameTemplate;
    ASSERT_EQ(frame.picFrame.size(), 2U);
    EXPECT_EQ(frame.picFrame[0].shape, 177);
    EXPECT_EQ(frame.picFrame[1].shape, 0);
    EXPECT_EQ(frame.additionalElements.size(), 2U);
    EXPECT_EQ(frame.bgAlpha, 100);
}

} // namespace
} // namespace pawkeep
