#include "publisher/velmora.h"

#include "publisher/construct/banner.h"
#include "publisher/extension/velmora.h"
#include "publisher/interstitial_ads.h"
#include "publisher/more_games_app.h"
#include "publisher/publisher_consent.h"
#include "publisher/utils/storage.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "runtime/web/web_client.h"

namespace pawkeep {

void VelMoraHub::getAuthHnd() {
    if (getAuthLoaded != 0) {
        return;
    }
    installedGames();
    getAuthLoaded = -1;
    authTimer_.start();
    const bool install = Data::settleDeviceRecord();
    traceDevice();
    runtime().web().request(this, authRequest(path(), requestValues(), install),
                            [this](const HttpReply& reply) { onAuthReply(reply); });
}

// Identifiers go to the trace only masked.
void VelMoraHub::traceDevice() const {
    const PublisherConsent& consent = publisherConsent();
    log("advertising id: " + masked(consent.trackingId().value_or("")));
    try {
        log("device unique id: " + masked(extension::Velmora::service().uniqueId()));
    } catch (const std::exception& error) {
        log(std::string("no device unique id: ") + error.what());
    }
    if (consent.storageSupported()) {
        const auto stored = Data::load("UDID");
        log("stored device: " + masked(stored && *stored ? **stored : ""));
    }
    log(std::string("interest-based: ") + (consent.interestBased() ? "true" : "false"));
}

void VelMoraHub::onAuthReply(const HttpReply& reply) {
    if (!reply.ok()) {
        log("authentication failed: " + reply.error);
        return;
    }
    if (getAuthLoaded == 1) {
        return;
    }
    getAuthLoaded = 1;
    const std::optional<AuthReply> auth = readAuthReply(reply.body);
    if (!auth) {
        log("the authentication reply is not JSON");
        return;
    }
    applyAuth(*auth);
}

void VelMoraHub::applyAuth(const AuthReply& auth) {
    masterId = auth.masterId;
    if (!auth.success) {
        log("Cant't load the VelMora API. Put a correct game key.");
        return;
    }
    banner->makeBackgrounds(auth.imageH, auth.imageV);
    if (auth.banners) {
        banner->setWaitingSet(*auth.banners);
    }
    moreGameListloaded = 1;
    if (auth.moreapps) {
        moreGames->newGamesListFromServer(*auth.moreapps);
    }
    if (auth.hasInterstitials) {
        interstitial->newGamesListFromServer(auth.interstitials, true);
    }
    if (auth.moreapps) {
        moreGamesEnable = !auth.moreapps->games.empty();
        if (moreGamesEnable) {
            moreGamesAppList = impressionListOf(*auth.moreapps);
        } else {
            moreGames->hide();
        }
    }
    if (auth.bannerVersion) {
        banner->setVersion(*auth.bannerVersion);
    }
    if (auth.bannerAlign) {
        banner->setAlign(*auth.bannerAlign);
    }
}

} // namespace pawkeep
