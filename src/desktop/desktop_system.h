#pragma once

#include "desktop/xdg.h"
#include "platform/system.h"

#include <filesystem>

namespace pawkeep {

/// The Linux desktop: its browser, its message box and its file dialog.
class DesktopSystem final : public System {
public:
    explicit DesktopSystem(DeviceFacts facts,
                           std::filesystem::path picturesFolder = userPicturesFolder());

    const DeviceFacts& facts() const override { return facts_; }
    std::chrono::system_clock::time_point now() const override;
    bool openLink(const std::string& url) override;
    /// Waits for the dialog. Without one, the file gets a free name in the Pictures folder.
    SaveResult saveFile(const std::string& suggestedName, std::string_view bytes) override;
    /// Waits until the box is dismissed.
    void showMessage(const std::string& text) override;

private:
    DeviceFacts facts_;
    std::filesystem::path picturesFolder_;
};

} // namespace pawkeep
