#include "app/wiring.h"

#include "ads/rate_us_btn.h"
#include "privacy/privacy_symbols.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "shell/shell_symbols.h"
#include "standin/consent_server.h"
#include "standin/local_server.h"
#include "standin/sample_ad_network.h"
#include "standin/sample_app_rater.h"
#include "standin/sample_consent_services.h"
#include "standin/sample_device.h"
#include "standin/sample_push_service.h"
#include "startup/privacy_holder.h"

namespace pawkeep {

void bindSymbols([[maybe_unused]] SymbolClasses& classes) {
    // The shell.
    bindShellSymbols(classes);

    // The services.
    bindPrivacySymbols(classes);
    bindStartupSymbols(classes);
    classes.bind<RateUsBtn>("RateUsBtn");

    // The games.
}

void addRoutes([[maybe_unused]] standin::LocalServer& server,
               [[maybe_unused]] const std::filesystem::path& assetFolder) {
    // The games site.

    // The consent server.
    standin::addConsentRoutes(server, assetFolder);

    // The publisher.
}

void installStandins([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const Options& options) {
    // Consent and identifiers.
    auto defaults = std::make_shared<standin::SampleApplicationServices>();
    runtime.services().put<ApplicationServices>(defaults);
    runtime.services().put<ConsentFormService>(
        std::make_shared<standin::SampleConsentForm>(*defaults));
    runtime.services().put<AdvertisingIdService>(std::make_shared<standin::SampleAdvertisingId>());

    // Advertising and engagement.
    Services& services = runtime.services();
    services.put<AdNetwork>(std::make_shared<standin::SampleAdNetwork>(!options.noAds));
    services.put<AppRater>(std::make_shared<standin::SampleAppRater>());
    services.put<PushService>(std::make_shared<standin::SamplePushService>());
    services.put<NetworkInfo>(std::make_shared<standin::SampleNetworkInfo>());
    services.put<DeviceCapabilities>(std::make_shared<standin::SampleDeviceCapabilities>());

    // The publisher.
}

} // namespace pawkeep
