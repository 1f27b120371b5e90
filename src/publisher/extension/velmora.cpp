#include "publisher/extension/velmora.h"

#include "platform/publisher_extension.h"
#include "runtime/runtime.h"
#include "runtime/storage/json_reader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace pawkeep::extension {
namespace {

/// The one instance of a run, until it is disposed.
struct Instance {
    std::shared_ptr<Velmora> service;
    /// Set while `service` makes the instance: no other construction is allowed.
    bool making = false;
};

Instance& instance() {
    return runtime().services().obtain<Instance>();
}

std::shared_ptr<Velmora> makeService() {
    ExtensionContexts* contexts = runtime().services().find<ExtensionContexts>();
    if (contexts == nullptr) {
        return std::make_shared<DefaultVelmora>();
    }
    std::unique_ptr<ExtensionContext> context = contexts->create(Velmora::EXT_CONTEXT_ID);
    if (!context) {
        throw std::runtime_error("The native extension context could not be created");
    }
    return std::make_shared<NativeVelmora>(std::move(context));
}

bool isUnset(const std::string& address) {
    return address.empty() || address.find_first_not_of("0:") == std::string::npos;
}

} // namespace

Velmora& Velmora::service() {
    Instance& kept = instance();
    if (!kept.service) {
        kept.making = true;
        try {
            kept.service = makeService();
        } catch (...) {
            kept.making = false;
            throw;
        }
        kept.making = false;
    }
    return *kept.service;
}

Velmora::Velmora(const char* refusal) {
    if (!instance().making) {
        throw std::logic_error(refusal);
    }
}

void Velmora::init(const std::string& /*key*/) {
    service();
}

bool Velmora::isSupported() {
    return service().supported();
}

void Velmora::dispose() {
    instance().service.reset();
}

void Velmora::listenForRemovedPackages(const Owner* owner,
                                       std::function<void(PackageManagerEvent&)> onRemoved) {
    addEventListener(PackageManagerEvent::PACKAGE_REMOVED, owner, std::move(onRemoved));
}

NativeVelmora::NativeVelmora(std::unique_ptr<ExtensionContext> context)
    : Velmora("The singleton has already been created. Use Velmora.service to access the "
              "functionality"),
      context_(std::move(context)) {
    context_->listen(
        [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

NativeVelmora::~NativeVelmora() {
    if (context_) {
        context_->listen({});
    }
}

void NativeVelmora::dispose() {
    if (context_) {
        context_->listen({});
        context_.reset();
    }
    Velmora::dispose();
}

std::optional<std::string> NativeVelmora::call(const char* function,
                                               const std::vector<std::string>& arguments) {
    if (!context_) {
        return std::nullopt;
    }
    try {
        return context_->call(function, arguments);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool NativeVelmora::supported() {
    return call("isSupported") == "true";
}

std::string NativeVelmora::nativeVersion() {
    return call("version").value_or(VERSION_DEFAULT);
}

std::string NativeVelmora::implementation() {
    return call("implementation").value_or(IMPLEMENTATION_DEFAULT);
}

std::string NativeVelmora::uniqueId(const std::string& type) {
    if (!context_) {
        throw std::runtime_error("the extension has been disposed");
    }
    return context_->call("deviceUniqueId", {type});
}

void NativeVelmora::listenForRemovedPackages(const Owner* owner,
                                             std::function<void(PackageManagerEvent&)> onRemoved) {
    Velmora::listenForRemovedPackages(owner, std::move(onRemoved));
    call("addEventListener", {PackageManagerEvent::PACKAGE_REMOVED});
}

// A status that can't be understood is dropped: it comes from outside the game.
void NativeVelmora::onStatus(const std::string& code, const std::string& level) {
    try {
        if (code == "extension:error") {
            dispatchEvent(ValueEvent<std::string>(ERROR, level));
        } else if (code == PackageManagerEvent::PACKAGE_REMOVED) {
            const std::optional<nlohmann::json> message = readJson(level);
            if (!message) {
                return;
            }
            const auto name = message->find("packageName");
            std::optional<std::string> package;
            if (name != message->end() && name->is_string()) {
                package = name->get<std::string>();
            }
            dispatchEvent(PackageManagerEvent(package));
        }
    } catch (const std::exception&) {
    }
}

DefaultVelmora::DefaultVelmora()
    : Velmora("The extension has already been created. Use ExtensionClass.service to access the "
              "functionality of the class") {}

std::string DefaultVelmora::uniqueId(const std::string& /*type*/) {
    const std::filesystem::path interfaces = "/sys/class/net";
    std::error_code error;
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, error)) {
        names.insert(entry.path());
    }
    for (const std::filesystem::path& name : names) {
        std::ifstream file(name / "address");
        std::string address;
        if (std::getline(file, address) && !isUnset(address)) {
            return address;
        }
    }
    return "";
}

} // namespace pawkeep::extension
