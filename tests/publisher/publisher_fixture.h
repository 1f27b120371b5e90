#pragma once

#include "platform/build_settings.h"
#include "publisher/publisher_consent.h"
#include "publisher/velmora.h"
#include "runtime/runtime.h"
#include "runtime/web/web_client.h"
#include "standin/local_server.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {

inline constexpr const char* kTrackingId = "38400000-8cf0-11bd-b23e-10b96e40000d";

/// Consent as a test sets it; by default everything is allowed.
struct FakeConsent : PublisherConsent {
    bool storageSupported() const override { return storage; }
    bool createPersonalisedAdsSupported() const override { return create; }
    bool selectPersonalisedAdsSupported() const override { return select; }
    bool measureAdPerformanceSupported() const override { return measure; }
    std::optional<std::string> trackingId() const override { return tracking; }
    std::string contentRating() const override { return rating; }
    bool interestBased() const override { return select; }

    void allowNothing() { storage = create = select = measure = false; }

    bool storage = true;
    bool create = true;
    bool select = true;
    bool measure = true;
    std::optional<std::string> tracking = kTrackingId;
    std::string rating = "G";
};

/// The publisher client on an empty stage, over the local server, with a record of its events.
struct Publisher : TestGame {
    explicit Publisher(const Options& options = {}) : TestGame(options) {
        runtime().services().put<PublisherConsent>(consent);
        host->setName("host");
        stage().addChild(host);
        for (const char* type :
             {VelMora::MOREAPPS_CLICKED, VelMora::MOREAPPS_DISMISSED, VelMora::BANNER_CLICKED,
              VelMora::INTERSTITIAL_CLICKED, VelMora::INTERSTITIAL_DISPLAYED,
              VelMora::INTERSTITIAL_DISMISSED}) {
            VelMora::DISPACHER().addEventListener(type, &listener,
                                                  [this](Event& e) { events.push_back(e.type()); });
        }
    }

    static std::string key() {
        return pawkeep::runtime().services().get<BuildSettings>().publisherKey;
    }

    /// Starts the client and, while the network is up, waits for the answer to its first request.
    void start(const std::string& withKey = key()) {
        VelMora::init(*host, withKey);
        VelMora::initByEvent();
        if (runtime().web().reachable()) {
            ASSERT_TRUE(waitUntil([] { return VelMora::hub().getAuthLoaded != -1; }, 5000));
        }
        frames(2);
    }

    /// Waits until a finger can reach the object of that name.
    [[nodiscard]] bool waitForReach(std::string_view name, double milliseconds = 5000) {
        return waitUntil(
            [&] {
                const DisplayObject* object = seen(name);
                try {
                    return object != nullptr && (reach(*object), true);
                } catch (const std::exception&) {
                    return false;
                }
            },
            milliseconds);
    }

    /// The addresses of the requests to the platform, from the query on, in order.
    std::vector<std::string> requests() const {
        std::vector<std::string> targets;
        for (const standin::ServerRequest& request : server().received("/index.php")) {
            targets.push_back(request.target.substr(std::string("/index.php?r=").size()) +
                              (request.method == "POST" ? " <- " + request.body : ""));
        }
        return targets;
    }
    std::vector<std::string> takeRequests() {
        std::vector<std::string> taken = requests();
        server().clearReceived();
        return taken;
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    standin::LocalServer& server() const {
        return const_cast<Publisher*>(this)->HeadlessGame::server();
    }

    std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
    Ref<Sprite> host = make<Sprite>();
    Owner listener;
    std::vector<std::string> events;
};

} // namespace pawkeep::test
