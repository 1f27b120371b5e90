/*
 * Does a desktop's work without a window or a question to anyone: links and messages go to the
 * trace and into lists that can be read back, while files are really written, under a free name.
 */
#include "desktop/headless_system.h"

#include "desktop/saving.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"

#include <utility>

namespace pawkeep {
namespace {

using namespace std::chrono_literals;

// This is noon in UTC, whatever the machine's time zone.
constexpr auto kFirstNow = std::chrono::sys_days(2025y / std::chrono::June / 1) + 12h;

} // namespace

HeadlessSystem::HeadlessSystem(DeviceFacts facts, const std::filesystem::path& dataFolder)
    : facts_(std::move(facts)), picturesFolder_(dataFolder / "Pictures"), now_(kFirstNow) {}

bool HeadlessSystem::openLink(const std::string& url) {
    if (!isOpenableLink(url)) {
        return false;
    }
    trace("Link opened: " + url);
    openedLinks_.push_back(url);
    return true;
}

SaveResult HeadlessSystem::saveFile(const std::string& suggestedName, std::string_view bytes) {
    // Reading the flag also clears it, so one request cancels one save.
    if (std::exchange(cancelNextSave_, false)) {
        return {SaveResult::Outcome::cancelled};
    }
    return saveAs(freeName(picturesFolder_, suggestedName), bytes);
}

void HeadlessSystem::showMessage(const std::string& text) {
    trace("Message shown: " + text);
    messages_.push_back(text);
}

} // namespace pawkeep
