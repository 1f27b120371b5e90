// The privacy facade as the keeper of the EU notice bar.

#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "runtime/runtime.h"
#include "runtime/storage/folders.h"
#include "runtime/storage/json_reader.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

#include <nlohmann/json.hpp>

namespace pawkeep {
namespace {

constexpr const char* kAgreeFile = "agree.ptx";

std::string agreePath() {
    return std::string(PrivacyPolicy::DIRECTORY) + "/" + kAgreeFile;
}

// A missing key and a value that is not a string both come back as an empty text. For the message
// and the link words, the bar's show() takes that to mean "keep what you have".
std::string textAt(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    return found != reply.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

void PrivacyPolicy::EUzone(MovieClip& root, int barHeight) {
    barRoot_ = &root;
    show_EUbar = true;
    // A height of 0 keeps the last height given, or the initial 150.
    if (barHeight != 0) {
        barHeight_ = barHeight;
    }
    watchForRetries(&root);
    runtime().web().get(
        &barRequests_, address("cookie.privacy.php"), [this](const HttpReply& reply) {
            if (!reply.ok()) {
                trace("[errorPrivacyEUzone]: " + reply.error);
                return;
            }
            // The stored answer is read when the reply arrives, so an agreement saved while the
            // request was under way still counts. saveAgree() writes "1", which is not 0 and keeps
            // the bar away; a missing file lets it through.
            const std::optional<std::string> agreed =
                runtime().folders().applicationStorage.readString(agreePath());
            if (agreed && wholePartOf(numberOfText(*agreed)) != 0) {
                return;
            }
            const std::optional<nlohmann::json> read = readJson(reply.body);
            if (!read || !read->is_object()) {
                return;
            }
            const nlohmann::json& answer = *read;
            const auto due = answer.find("ans");
            MovieClip* root = barRoot_.get();
            // The bar needs a boolean true under "ans"; a number 1 does not count. show_EUbar is
            // tested here because hideBar() may have run since the request.
            if (due == answer.end() || !due->is_boolean() || !due->get<bool>() || !show_EUbar ||
                root == nullptr) {
                return;
            }
            bar_->show(*root, barHeight_, textAt(answer, "text_msg"),
                       textAt(answer, "learn_more_msg"), textAt(answer, "learn_more_link"),
                       textAt(answer, "okay_button_msg"));
        });
}

void PrivacyPolicy::hideBar() {
    show_EUbar = false;
    bar_->removeFromParent();
}

void PrivacyPolicy::saveAgree() {
    runtime().folders().applicationStorage.writeString(agreePath(), "1");
}

void PrivacyPolicy::learnMore() {
    if (Sprite* holder = bar_->parent()) {
        show(*holder);
    }
    const std::string& link = bar_->learnMoreLink();
    // A link that is no web address is taken as a page on the consent server. The URL is copied
    // into the reply handler, which can run after the bar has been given another link.
    const std::string url = isWebAddress(link) ? link : address(link);
    runtime().web().get(&barRequests_, url, [url](const HttpReply& reply) {
        trace(reply.ok() ? "[LEAR_MORE_CLICK]:" + url : "[errorLEAR_MORE_CLICK]: " + reply.error);
    });
}

} // namespace pawkeep
