#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace pawkeep {

struct DeviceFacts {
    /// Such as "en" or "zh-CN".
    std::string language = "en";
    std::string manufacturer;
    std::string runtimeVersion;
    std::string applicationId;
    std::string versionNumber;
    /// The full screen, in pixels.
    int screenWidth = 1280;
    int screenHeight = 768;
    double screenDpi = 96;
};

struct SaveResult {
    enum class Outcome { saved, cancelled, failed };
    Outcome outcome = Outcome::cancelled;
    /// Where the file went, or why it failed.
    std::string detail;
};

/// What the operating system does for the game.
class System {
public:
    virtual ~System() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// The calendar time.
    virtual std::chrono::system_clock::time_point now() const = 0;

    /// Hands an http, https or market address to the browser. False for any other address.
    virtual bool openLink(const std::string& url) = 0;

    /// Lets the player choose where the bytes go. A failure leaves no partial file and does not
    /// damage an older one.
    virtual SaveResult saveFile(const std::string& suggestedName, std::string_view bytes) = 0;

    /// The system's own message box.
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace pawkeep
