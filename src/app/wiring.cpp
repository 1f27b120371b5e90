#include "app/wiring.h"

#include "ads/rate_us_btn.h"
#include "runtime/runtime.h"
#include "runtime/symbols/symbol_classes.h"
#include "salon/salon_symbols.h"
#include "salon/steps/step_symbols.h"
#include "shell/shell_symbols.h"
#include "standin/local_server.h"
#include "standin/sample_ad_network.h"
#include "standin/sample_app_rater.h"
#include "standin/sample_device.h"
#include "standin/sample_push_service.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"
#include "webgame/slider.h"

namespace pawkeep {

void bindSymbols([[maybe_unused]] SymbolClasses& classes) {
    // The shell.
    bindShellSymbols(classes);

    // The services.
    classes.bind<RateUsBtn>("RateUsBtn");

    // The games.
    classes.bind<Slider>("Slider");
    bindSalonKitSymbols(classes);
    bindSalon2Symbols(classes);
    bindSalon3Symbols(classes);
    bindSalonStepSymbols(classes);
}

void addRoutes([[maybe_unused]] standin::LocalServer& server,
               [[maybe_unused]] const std::filesystem::path& assetFolder) {
    // The games site.

    // The consent server.

    // The publisher.
}

void installStandins([[maybe_unused]] Runtime& runtime, [[maybe_unused]] const Options& options) {
    // Consent and identifiers.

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
