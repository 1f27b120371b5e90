#include "publisher/utils/app_group.h"

#include "platform/app_group.h"
#include "platform/build_settings.h"
#include "publisher/utils/storage.h"
#include "runtime/runtime.h"

#include <stdexcept>

namespace pawkeep {

AppGroup::AppGroup(std::optional<Token> token) {
    if (!token) {
        throw std::logic_error("Instantiate with init() first");
    }
    AppGroupService* service = runtime().services().find<AppGroupService>();
    if (service == nullptr) {
        return;
    }
    service->setUp(runtime().services().get<BuildSettings>().appGroupKey, GROUP_IDENTIFIER,
                   [this] { enabled_ = onAppleSystem(); });
}

void AppGroup::init() {
    if (!exists()) {
        runtime().services().put<AppGroup>(std::make_shared<AppGroup>(Token{}));
    }
}

bool AppGroup::exists() {
    return runtime().services().find<AppGroup>() != nullptr;
}

AppGroup& AppGroup::instance() {
    AppGroup* group = runtime().services().find<AppGroup>();
    if (group == nullptr) {
        throw std::logic_error("Call init method first");
    }
    return *group;
}

std::optional<std::string> AppGroup::getKeyValue(const std::string& key) const {
    AppGroupService* service = runtime().services().find<AppGroupService>();
    return service != nullptr ? service->getKeyValue(key) : std::nullopt;
}

bool AppGroup::setKeyValue(const std::string& key, const std::string& value) {
    AppGroupService* service = runtime().services().find<AppGroupService>();
    return service != nullptr && service->setKeyValue(key, value);
}

} // namespace pawkeep
