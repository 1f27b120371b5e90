#include "publisher/utils/picture_fetch.h"

#include "graphics/codecs.h"
#include "runtime/runtime.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

namespace pawkeep {
namespace {

constexpr int kBestJpeg = 100;

} // namespace

void fetchPicture(const Owner* owner, const std::string& url, OnPicture done) {
    if (!isWebAddress(url)) {
        done(nullptr, "", "not a web address: " + url.substr(0, 80));
        return;
    }
    runtime().web().get(owner, url, [done = std::move(done)](const HttpReply& reply) {
        if (!reply.ok()) {
            done(nullptr, "", reply.error);
            return;
        }
        std::optional<Raster> picture = decodePicture(reply.body);
        if (!picture) {
            done(nullptr, "", "the reply is no picture");
            return;
        }
        done(std::make_shared<const Raster>(std::move(*picture)), reply.body, "");
    });
}

std::shared_ptr<const Raster> decodeCached(const std::optional<std::string>& bytes) {
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    std::optional<Raster> picture = decodePicture(*bytes);
    return picture ? std::make_shared<const Raster>(std::move(*picture)) : nullptr;
}

std::string encodeForCache(const Raster& picture) {
    return picture.opaque() ? encodeJpeg(picture, kBestJpeg) : encodePng(picture);
}

} // namespace pawkeep
