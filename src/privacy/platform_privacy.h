#pragma once

#include <string>

namespace pawkeep {

/// The platform facts that go with the consent and policy requests, fixed when it is made.
class PlatformPrivacy {
public:
    PlatformPrivacy();

    /// The first three characters of the runtime's version: "IOS" on iOS, else the system's code.
    const std::string& platformOS() const { return platformOS_; }
    /// "none" where there is no native application.
    const std::string& applicationID() const { return applicationID_; }
    bool mobile() const { return mobile_; }

private:
    std::string platformOS_;
    std::string applicationID_;
    bool native_ = false;
    bool mobile_ = false;
};

} // namespace pawkeep
