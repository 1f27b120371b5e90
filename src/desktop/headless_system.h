#pragma once

#include "platform/system.h"

#include <filesystem>
#include <vector>

namespace pawkeep {

/// The system of the driver and the tests: it opens and shows nothing, but traces and remembers.
class HeadlessSystem final : public System {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Files are saved into `Pictures/` under the data folder.
    HeadlessSystem(DeviceFacts facts, const std::filesystem::path& dataFolder);

    const DeviceFacts& facts() const override { return facts_; }
    /// Noon on 1 June 2025 until it is set: the calendar stands still, so that runs repeat.
    TimePoint now() const override { return now_; }
    bool openLink(const std::string& url) override;
    SaveResult saveFile(const std::string& suggestedName, std::string_view bytes) override;
    void showMessage(const std::string& text) override;

    void setNow(TimePoint now) { now_ = now; }
    /// Acts as a player who dismisses the next save dialog.
    void cancelNextSave() { cancelNextSave_ = true; }

    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    const std::vector<std::string>& messages() const { return messages_; }

private:
    DeviceFacts facts_;
    std::filesystem::path picturesFolder_;
    TimePoint now_;
    bool cancelNextSave_ = false;
    std::vector<std::string> openedLinks_;
    std::vector<std::string> messages_;
};

} // namespace pawkeep
