/*
 * Connects the runtime to what fills it: C++ classes are bound to symbol names, a local server
 * receives its routes, and the runtime's services receive sample implementations. The functions
 * don't call one another and keep no state; what they register goes into the objects passed to
 * them. Binding goes mainly through one function per module, with a few classes bound directly.
 */
#include "app/wiring.h"

#include "ads/rate_us_btn.h"
#include "hotel/hotel_symbols.h"
#include "privacy/privacy_symbols.h"
#include "publisher/construct/banner_placeholder.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "salon/salon_symbols.h"
#include "setting_values.h"
#include "shell/shell_symbols.h"
#include "standin/consent_server.h"
#include "standin/games_site.h"
#include "standin/local_server.h"
#include "standin/publisher_server.h"
#include "standin/sample_ad_network.h"
#include "standin/sample_advertising_id.h"
#include "standin/sample_app_rater.h"
#include "standin/sample_application_services.h"
#include "standin/sample_consent_form.h"
#include "standin/sample_device.h"
#include "standin/sample_publisher_extension.h"
#include "standin/sample_push_service.h"
#include "startup/privacy_holder.h"
#include "steps1/steps1_symbols.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"
#include "webgame/slider.h"

namespace pawkeep {

void bindSymbols([[maybe_unused]] SymbolClasses& classes) {
    // The shell.
    bindShellSymbols(classes);

    // The services.
    bindPrivacySymbols(classes);
    bindStartupSymbols(classes);
    // The string is the symbol's name and the template argument the class behind it. The two are
    // written separately, so renaming the class must leave the string alone.
    classes.bind<RateUsBtn>("RateUsBtn");
    classes.bind<Velmora>("Velmora");

    // The games.
    classes.bind<Slider>("Slider");
    bindSalonKitSymbols(classes);
    bindSalon2Symbols(classes);
    bindSalon3Symbols(classes);
    hotel::bindHotelSymbols(classes);
    bindSteps1Symbols(classes);
}

void addRoutes([[maybe_unused]] standin::LocalServer& server,
               [[maybe_unused]] const std::filesystem::path& assetFolder) {
    // The games site.
    standin::addGamesSiteRoutes(server);

    // The consent server.
    standin::addConsentRoutes(server, assetFolder);

    // The publisher.
    standin::addPublisherRoutes(server, assetFolder, PAWKEEP_PUBLISHER_KEY);
}

void installStandins([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const Options& options) {
    // Consent and identifiers.
    auto defaults = std::make_shared<standin::SampleApplicationServices>();
    // The pointer is copied and not moved, because the consent form below is built from this same
    // object and dereferences `defaults`.
    runtime.services().put<ApplicationServices>(defaults);
    // The template argument is the interface, so the sample class is named only where the object
    // is made.
    runtime.services().put<ConsentFormService>(
        std::make_shared<standin::SampleConsentForm>(*defaults));
    runtime.services().put<AdvertisingIdService>(std::make_shared<standin::SampleAdvertisingId>());

    // Advertising and engagement.
    Services& services = runtime.services();
    // The option is negative and the constructor's argument its opposite: with `noAds` set, the
    // network is made with false.
    services.put<AdNetwork>(std::make_shared<standin::SampleAdNetwork>(!options.noAds));
    services.put<AppRater>(std::make_shared<standin::SampleAppRater>());
    services.put<PushService>(std::make_shared<standin::SamplePushService>());
    services.put<NetworkInfo>(std::make_shared<standin::SampleNetworkInfo>());
    services.put<DeviceCapabilities>(std::make_shared<standin::SampleDeviceCapabilities>());

    // The publisher.
    services.put<ExtensionContexts>(std::make_shared<standin::SampleExtensionContexts>());
    services.put<AppGroupService>(std::make_shared<standin::SampleAppGroup>());
}

} // namespace pawkeep
