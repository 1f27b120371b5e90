#pragma once

#include <optional>
#include <string>

namespace pawkeep {

/// The consent answers that the publisher client asks before it keeps, reads or sends anything.
/// The root installs one as a service; without it every answer is no.
class PublisherConsent {
public:
    virtual ~PublisherConsent() = default;

    virtual bool storageSupported() const = 0;
    virtual bool createPersonalisedAdsSupported() const = 0;
    virtual bool selectPersonalisedAdsSupported() const = 0;
    virtual bool measureAdPerformanceSupported() const = 0;
    /// The advertising identifier, while one is known.
    virtual std::optional<std::string> trackingId() const = 0;
    /// Sent as `age`; "-1" while none is known.
    virtual std::string contentRating() const = 0;
    /// Interest-based advertising is allowed; for the trace only.
    virtual bool interestBased() const = 0;
};

/// The installed one, or one that answers no to everything.
const PublisherConsent& publisherConsent();

} // namespace pawkeep
