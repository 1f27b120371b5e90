/*
 * Connects the root to the publisher client: it starts the client, opens its views and follows its
 * events to keep sound, banner and focus handling in step. velmoraInterstitial_ marks a loss of
 * focus as expected, so that the leave dialog does not open its resume panel. velMoraOutClick_
 * records that the player left by a click, so that the sound stopped then can be started again on
 * return to the application or when the more-games view is dismissed. Whichever of the two comes
 * first clears the flag.
 */
#include "platform/build_settings.h"
#include "publisher/construct/banner.h"
#include "publisher/velmora.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "shell/main.h"

namespace pawkeep {
namespace {

/// Ahead of listeners of the default priority.
constexpr int kPublisherEventPriority = 10;

} // namespace

void Main::setUpPublisher() {
    // Done before init(), so that the consent service is already in place when the client starts.
    lendConsentToPublisher();
    VelMora::init(*this, runtime().services().get<BuildSettings>().publisherKey);
    velmoraInterstitial_ = false;
    EventDispatcher& events = VelMora::DISPACHER();
    const ListenerOptions first{.priority = kPublisherEventPriority};
    events.addEventListener(VelMora::MOREAPPS_CLICKED, this, &Main::orvLeftForStore, first);
    events.addEventListener(VelMora::BANNER_CLICKED, this, &Main::orvLeftForStore, first);
    events.addEventListener(VelMora::INTERSTITIAL_CLICKED, this, &Main::orvLeftForStore, first);
    events.addEventListener(VelMora::INTERSTITIAL_DISPLAYED, this, &Main::orvInterstitialsDisplayed,
                            first);
    events.addEventListener(VelMora::INTERSTITIAL_DISMISSED, this, &Main::orvInterstitialsDismissed,
                            first);
    events.addEventListener(VelMora::MOREAPPS_DISMISSED, this, &Main::orvMoreAppsDismissed, first);
    velMoraOutClick_ = false;
}

void Main::startPublisher() {
    VelMora::initByEvent();
}

void Main::reconnectPublisher() {
    VelMora::hndNewWork();
}

bool Main::velmoraMoreGames() {
    setBannerVisibility(false);
    return VelMora::showMoreGamesApp(*this);
}

void Main::showPublisherStrip(Sprite& dialog, const PublisherStrip& strip) {
    VelMora::show({.type = "horizontal",
                   .x = strip.box.x,
                   .y = strip.box.y,
                   .width = strip.box.width,
                   .height = strip.box.height,
                   .contX = strip.contents.x,
                   .contY = strip.contents.y,
                   .contWidth = strip.contents.width,
                   .contHeight = strip.contents.height,
                   .thumbSize = strip.thumbSize},
                  dialog);
}

void Main::showHouseInterstitial() {
    VelMora::showInterstitialAds(*this);
}

// The player may leave for a store page from any publisher view.
void Main::orvLeftForStore(Event& event) {
    trace(" +[EVENT]:" + event.type());
    velMoraOutClick_ = true;
    activateSound(false);
    // Excuses the loss of focus that leaving for the store brings; the leave dialog clears it once
    // that has happened.
    velmoraInterstitial_ = true;
    runtime().addEventListener(Event::ACTIVATE, this, &Main::velmoraOnActivate);
}

void Main::orvInterstitialsDisplayed(Event& event) {
    trace(" +[EVENT]:" + event.type());
    velmoraInterstitial_ = true;
    runtime().addEventListener(Event::ACTIVATE, this, &Main::velmoraOnActivate);
}

void Main::orvInterstitialsDismissed(Event& event) {
    trace(" +[EVENT]:" + event.type());
    velMoraOutClick_ = false;
    setBannerVisibility(true);
    velmoraInterstitial_ = false;
}

void Main::orvMoreAppsDismissed(Event& event) {
    trace(" +[EVENT]:" + event.type());
    // Only a click through to a store stopped the sound, so a view that was simply closed does not
    // touch it.
    if (velMoraOutClick_) {
        activateSound(true);
        velMoraOutClick_ = false;
    }
    setBannerVisibility(true);
}

void Main::velmoraOnActivate() {
    // The listener serves one return and then removes itself; the next click or interstitial adds
    // it again.
    runtime().removeEventListener(Event::ACTIVATE, this, &Main::velmoraOnActivate);
    if (velMoraOutClick_) {
        // While the resume panel is up the sound stays off, since closing that panel restarts it.
        // Starting it here would play behind a dialog still waiting for a tap.
        if (!leaveui_->resumeOn()) {
            activateSound(true);
        }
        velMoraOutClick_ = false;
    }
}

} // namespace pawkeep
