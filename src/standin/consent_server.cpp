#include "standin/consent_server.h"

#include <fstream>
#include <sstream>

namespace pawkeep::standin {
namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("the consent server has no file " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void addConsentRoutes(LocalServer& server, const std::filesystem::path& assetFolder) {
    const std::filesystem::path folder = assetFolder / "server" / "consent";
    server.route("/consent.php", [folder](const ServerRequest& request) {
        // A report carries the consent values; a script request only the application and system.
        if (request.query.get("int_callback") || !request.query.get("application_id")) {
            return ServerResponse{.body = "ok"};
        }
        return ServerResponse{.body = fileText(folder / "script.txt")};
    });
    server.route("/privacy.mobile.html", [folder](const ServerRequest&) {
        return ServerResponse{.body = fileText(folder / "privacy.mobile.html"),
                              .contentType = "text/html; charset=utf-8"};
    });
    server.route("/cookie.privacy.php", [folder](const ServerRequest&) {
        return ServerResponse{.body = fileText(folder / "cookie.privacy.json"),
                              .contentType = "application/json"};
    });
}

} // namespace pawkeep::standin
