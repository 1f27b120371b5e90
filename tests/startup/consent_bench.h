#pragma once

#include "platform/application_services.h"
#include "privacy/privacy_policy.h"
#include "startup/boot_up.h"
#include "support/test_game.h"

namespace pawkeep::test {

/// The privacy facade and the start-up controller of a headless game that is not launched, so
/// that the consent values can be set by hand.
struct ConsentBench : TestGame {
    ConsentBench() {
        BootUp::init();
        PrivacyPolicy::INS().init(stage(), BootUp::STAGE_WIDTH, BootUp::STAGE_HEIGHT);
    }

    void set(std::string_view name, const ConsentValue& value) {
        PrivacyPolicy::INS().setGlobalValue(name, value);
    }
    void setTcf(const std::string& key, const std::string& value) {
        runtime().services().get<ApplicationServices>().setDefaultsText(key, value);
    }
};

} // namespace pawkeep::test
