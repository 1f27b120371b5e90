#pragma once

#include "privacy/ctrl_eu.h"
#include "support/test_game.h"

namespace pawkeep::test {

/// A consent interpreter alone on the stage of a headless game, with a host that records.
struct PopupBench : TestGame {
    struct Host : CtrlEUHost {
        double popupScale() const override { return 1.19; }
        void allFormsClosed() override { ++formsClosed; }
        void openPrivacyPage() override { ++privacyPages; }
        std::string consentEndpoint() const override { return "http://127.0.0.1:9/consent.php"; }
        void showConsentFormFromMenu() override { ++consentForms; }
        void onDeadEnd() override { ++deadEnds; }

        int formsClosed = 0;
        int privacyPages = 0;
        int consentForms = 0;
        int deadEnds = 0;
    };

    explicit PopupBench(const Options& options = {}) : TestGame(options) {
        ctrl = make<CtrlEU>(host);
        stage().addChild(ctrl);
        ctrl->setPosition(640, 384);
        ctrl->aspectStageWH = 1280.0 / 768;
    }

    /// An element of the shown popup; throws when there is none.
    template <class T = OrvEf>
    T& element(std::string_view name) {
        auto* found = dynamic_cast<T*>(ctrl->element(name));
        if (found == nullptr) {
            throw std::runtime_error("no element " + std::string(name));
        }
        return *found;
    }

    /// Parses a script whose one popup holds these element groups.
    void show(const std::string& elements) {
        ctrl->parse("popup_group:{ popup_test:{ " + elements + " } }");
    }

    Host host;
    Ref<CtrlEU> ctrl;
};

} // namespace pawkeep::test
