/*
 * Reads the device facts once, at construction, derives the system code and the mobile flag from
 * them and traces the result.
 */
#include "privacy/platform_privacy.h"

#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace pawkeep {

PlatformPrivacy::PlatformPrivacy() {
    const DeviceFacts& facts = runtime().system().facts();
    platformOS_ = facts.runtimeVersion.substr(0, 3);
    native_ = !facts.applicationId.empty();
    applicationID_ = native_ ? facts.applicationId : "none";
    // Mobile is decided by exclusion: "IOS" counts as mobile, and so does a code that matches none
    // of the three desktop ones.
    mobile_ = platformOS_.find("WIN") == std::string::npos &&
              platformOS_.find("MAC") == std::string::npos &&
              platformOS_.find("LNX") == std::string::npos;
    trace("[Platform]   native application: " + std::string(native_ ? "yes" : "no") + ", " +
          (mobile_ ? "MOBILE" : "DESKTOP") + ", " + platformOS_ + ", APP_ID:" + applicationID_);
}

} // namespace pawkeep
