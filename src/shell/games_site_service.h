#pragma once

#include "runtime/display/sprite.h"
#include "runtime/events/event_dispatcher.h"

namespace pawkeep {

/// The kinds of event that `Service` sends. None carries anything.
struct event {
    static constexpr const char* SERVICE_READY = "service ready";
    static constexpr const char* SERVICE_ERROR = "service error";
    /// Never sent.
    static constexpr const char* NETWORK_ERROR = "network error";
};

/// The client of the games website: asks its server once for the current links and flags, and
/// serves those links to buttons. Nothing in the game starts it; a build that wants it calls
/// `init`.
class Service : public EventDispatcher {
public:
    static Service& getInstance();

    /// Starts from the links of the build settings.
    Service();

    /// Sends the one request. `key` and `id` name the game to the server, `gameTitle` names it in
    /// the button link. A second call sends a second request.
    void init(std::string_view key, std::string_view id, std::string_view gameTitle,
              std::string_view test = "");

    /// The server's wish to hide a more-games button.
    int hide_more() const { return hideMore_; }
    bool isServiceAvaiable() const { return available_; }
    const std::string& getTextLink() const { return textLink_; }
    const std::string& getBtnLink() const { return btnLink_; }
    const std::string& getFaceBookLink() const { return socialLink_; }

    void openLinkText() const;
    void openLinkMore() const;
    void openLinkFacebook() const;

    /// Covers the stage, inside `sp`, with a panel saying that the page that embeds the game must
    /// allow it scripts and the network.
    static void show_allowNetWorkingError(Sprite& sp);

private:
    void applyReply(std::string_view reply);

    std::string btnLink_;
    std::string textLink_;
    std::string socialLink_;
    bool available_ = true;
    int hideMore_ = 0;
};

} // namespace pawkeep
