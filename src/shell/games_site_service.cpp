/*
 * Keeps the games website's three links and two flags. The links start from the build settings;
 * init adds campaign fields to the button link and sends a request, whose XML reply may replace
 * the links and sets the flags before SERVICE_READY goes out. The open methods pass on whichever
 * link is current. The panel about network access stands apart and touches none of this state.
 */
#include "shell/games_site_service.h"

#include "platform/build_settings.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace pawkeep {
namespace {

constexpr const char* kPath = "/api/gameplay.php";
constexpr double kHighestRand = 9999999;

constexpr double kPanelOpacity = 0.8;
constexpr double kMessageWidth = 300;
constexpr double kMessageSize = 20;
constexpr std::uint32_t kMessageColor = 0xFF0000;
constexpr const char* kMessage =
    "This game needs the page that embeds it to allow script access (the value \"always\", or no "
    "value) and networking (the value \"all\", or no value).";

/// 1 to 9999999, the two ends half as often as the others.
long long randomQueryNumber() {
    return std::lround(runtime().random().next() * (kHighestRand - 1)) + 1;
}

/// A missing element or one that is not a number counts as 0.
int wholeNumberIn(const pugi::xml_node& element) {
    const std::string_view text = element.text().get();
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12px", " 12", "+12" and a value too
    // large for an int all give 0.
    return fault == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void openInBrowser(const std::string& link) {
    if (!runtime().system().openLink(link)) {
        trace("the games site's link can't be opened: " + link);
    }
}

} // namespace

Service& Service::getInstance() {
    return runtime().services().obtain<Service>();
}

Service::Service() {
    const BuildSettings& settings = runtime().services().get<BuildSettings>();
    btnLink_ = settings.gamesSiteHome;
    textLink_ = settings.gamesSiteHome;
    socialLink_ = settings.gamesSiteSocialPage;
}

// The campaign fields begin with a question mark, so the button link must not have a query of its
// own when this is called.
void Service::init(std::string_view key, std::string_view id, std::string_view gameTitle,
                   std::string_view test) {
    // The devices have no right-click menu to carry the site's name, so the link lives only on
    // the buttons that ask for it. The game runs under its application id, not under a domain.
    btnLink_.append("?utm_source=")
        .append(percentEncode(runtime().system().facts().applicationId))
        .append("&utm_medium=game&utm_campaign=")
        .append(percentEncode(gameTitle));

    // Every value that the caller gives is encoded, so that none can add fields of its own.
    Query query;
    // A fresh rand makes a repeat of an earlier address unlikely, so a cached answer would hardly
    // ever match.
    query.add("key", key).add("id", id).add("rand", randomQueryNumber());
    if (!test.empty()) {
        query.add("test", test);
    }
    const std::string address =
        query.appendedTo(runtime().services().get<BuildSettings>().gamesSiteServer + kPath);
    trace(address);
    // Until a reply has been applied, and also after a failed request, the getters give the
    // starting values: available_ is true and hideMore_ is 0.
    runtime().web().get(this, address, [this](const HttpReply& reply) {
        if (!reply.ok()) {
            trace("the games site did not answer: " + reply.error);
            dispatchEvent(event::SERVICE_ERROR);
            return;
        }
        applyReply(reply.body);
    });
}

void Service::applyReply(std::string_view reply) {
    pugi::xml_document document;
    // An answer that does not parse leaves links and flags as they were and sends neither event.
    if (!document.load_buffer(reply.data(), reply.size())) {
        trace("the games site's answer is not XML");
        return;
    }
    const pugi::xml_node root = document.document_element();
    // Each element name is paired with a pointer to the member it fills, so a new link needs one
    // more pair here.
    for (const auto& [element, link] : {std::pair{"btn_url", &btnLink_},
                                        {"facebook_url", &socialLink_},
                                        {"text_url", &textLink_}}) {
        // A missing element keeps the present link, but an empty one clears it, since pugixml
        // gives an empty string for it. A btn_url replaces the whole button link, campaign fields
        // included. The text is copied into the member, so it outlives the local document.
        if (const pugi::xml_node given = root.child(element)) {
            *link = given.text().get();
        }
    }
    // Unlike the links, this does not keep its old value: a reply without hide_more sets it to 0.
    hideMore_ = wholeNumberIn(root.child("hide_more"));
    // Only the exact text "failure" makes the service unavailable; a missing response element
    // counts as available.
    available_ = std::string_view(root.child("response").text().get()) != "failure";
    // Sent last, so that listeners find the new links and flags in place.
    dispatchEvent(event::SERVICE_READY);
}

void Service::openLinkText() const {
    openInBrowser(textLink_);
}

void Service::openLinkMore() const {
    openInBrowser(btnLink_);
}

void Service::openLinkFacebook() const {
    openInBrowser(socialLink_);
}

void Service::show_allowNetWorkingError(Sprite& sp) {
    // A plain Sprite has no timeline to halt, so only a MovieClip is stopped.
    if (auto* clip = dynamic_cast<MovieClip*>(&sp)) {
        clip->stop();
    }
    Sprite& panel = sp.addChild(make<Sprite>());
    panel.setName("allowNetworking");
    // It covers the stage wherever the clip stands, and at whatever scale.
    if (sp.stage() != nullptr) {
        // The stage's corners are turned into the clip's own coordinates to undo its position and
        // scale. For a clip at the origin with scale 2, the far corner lands at half the stage
        // size, so the panel gets scale 0.5 and covers the stage exactly. Off the stage the panel
        // keeps its default placing.
        const Point topLeft = sp.globalToLocal({0, 0});
        const Point bottomRight = sp.globalToLocal({Stage::kWidth, Stage::kHeight});
        panel.setPosition(topLeft.x, topLeft.y);
        panel.setScaleX((bottomRight.x - topLeft.x) / Stage::kWidth);
        panel.setScaleY((bottomRight.y - topLeft.y) / Stage::kHeight);
    }
    Shape& shade = panel.addChild(make<Shape>(Rect{0, 0, Stage::kWidth, Stage::kHeight}, Color{}));
    // The alpha is set on the shade and not on the panel, so the message above it stays fully
    // opaque.
    shade.setAlpha(kPanelOpacity);

    StyledText content{.text = kMessage,
                       .format = {.font = "Arial",
                                  .size = kMessageSize,
                                  .color = kMessageColor,
                                  .bold = true,
                                  .align = TextAlign::left},
                       .width = kMessageWidth,
                       .wrap = true};
    TextField& message = panel.addChild(make<TextField>(content, Point{kMessageWidth, 1}));
    message.setName("message");
    // The field is made 1 unit high because its height is known only once the text has wrapped at
    // the given width. It then gets the measured height plus a gutter above and below.
    message.setHeight(message.textHeight() + 2 * TextField::kGutter);
    // Centring goes by the measured text, which may be narrower than the field.
    message.setPosition((Stage::kWidth - message.textWidth()) / 2,
                        (Stage::kHeight - message.textHeight()) / 2);
}

} // namespace pawkeep
