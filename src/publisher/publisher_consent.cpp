#include "publisher/publisher_consent.h"

#include "runtime/runtime.h"

namespace pawkeep {
namespace {

class NoConsent : public PublisherConsent {
public:
    bool storageSupported() const override { return false; }
    bool createPersonalisedAdsSupported() const override { return false; }
    bool selectPersonalisedAdsSupported() const override { return false; }
    bool measureAdPerformanceSupported() const override { return false; }
    std::optional<std::string> trackingId() const override { return std::nullopt; }
    std::string contentRating() const override { return "-1"; }
    bool interestBased() const override { return false; }
};

} // namespace

const PublisherConsent& publisherConsent() {
    static const NoConsent none;
    const PublisherConsent* installed = runtime().services().find<PublisherConsent>();
    return installed != nullptr ? *installed : none;
}

} // namespace pawkeep
