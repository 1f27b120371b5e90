#pragma once

#include "runtime/events/event_dispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace pawkeep {
class ExtensionContext;
}

namespace pawkeep::extension {

struct Version {
    static constexpr const char* VERSION = "1.1.129";
};

/// The native side has seen a package go.
class PackageManagerEvent : public Event {
public:
    static constexpr const char* PACKAGE_REMOVED = "packagemanager:packageremoved";

    explicit PackageManagerEvent(std::optional<std::string> packageName)
        : Event(PACKAGE_REMOVED), packageName_(std::move(packageName)) {}

    const std::optional<std::string>& packageName() const { return packageName_; }

private:
    std::optional<std::string> packageName_;
};

/// The publisher platform's own extension. Where it has a native side the calls go there; elsewhere
/// a default one answers without native code.
/// The device's side, in `extension`; `VelMora` is the client, `Velmora` the banner's placeholder.
class Velmora : public EventDispatcher {
public:
    static constexpr const char* EXT_CONTEXT_ID = "com.velmora.Plugin";
    static constexpr const char* VERSION_DEFAULT = "0";
    static constexpr const char* IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr const char* VENDOR = "vendor";
    /// Sent with the native side's error text.
    static constexpr const char* ERROR = "error";

    /// Made on first use. Throws when the native context can't be made.
    static Velmora& service();
    static void init(const std::string& key = "");
    static bool isSupported();

    virtual void dispose();
    virtual std::string version() const = 0;
    virtual std::string nativeVersion() = 0;
    virtual std::string implementation() = 0;
    virtual std::string uniqueId(const std::string& type = VENDOR) = 0;
    /// Also asks the native side to report removed packages.
    virtual void listenForRemovedPackages(const Owner* owner,
                                          std::function<void(PackageManagerEvent&)> onRemoved);

protected:
    /// Only `service` and `init` may make one: anything else throws `refusal`.
    explicit Velmora(const char* refusal);

    virtual bool supported() = 0;
};

/// Forwards to the native side over its context.
class NativeVelmora : public Velmora {
public:
    explicit NativeVelmora(std::unique_ptr<ExtensionContext> context);
    ~NativeVelmora() override;

    void dispose() override;
    std::string version() const override { return Version::VERSION; }
    std::string nativeVersion() override;
    std::string implementation() override;
    std::string uniqueId(const std::string& type) override;
    void listenForRemovedPackages(const Owner* owner,
                                  std::function<void(PackageManagerEvent&)> onRemoved) override;

protected:
    bool supported() override;

private:
    void onStatus(const std::string& code, const std::string& level);
    std::optional<std::string> call(const char* function,
                                    const std::vector<std::string>& arguments = {});

    std::unique_ptr<ExtensionContext> context_;
};

/// For a device where the extension has no native side.
class DefaultVelmora : public Velmora {
public:
    std::string version() const override { return "1"; }
    std::string nativeVersion() override { return VERSION_DEFAULT; }
    std::string implementation() override { return "default"; }
    DefaultVelmora();

    /// The hardware address of the first network interface that has one.
    std::string uniqueId(const std::string& type) override;

protected:
    bool supported() override { return true; }
};

} // namespace pawkeep::extension
