/*
 * Registers the consent server's three paths, whose answers come from files under "server/consent"
 * in the asset folder. Each handler holds its own copy of that folder's path, because it runs long
 * after this function has returned.
 */
#include "standin/consent_server.h"

#include "standin/server_file.h"

namespace pawkeep::standin {

void addConsentRoutes(LocalServer& server, const std::filesystem::path& assetFolder) {
    const std::filesystem::path folder = assetFolder / "server" / "consent";
    // The script needs an application_id and no int_callback. A request with both still counts as
    // a report and gets "ok", and so does one with neither.
    server.route("/consent.php", [folder](const ServerRequest& request) {
        // A report carries the consent values; a script request only the application and system.
        if (request.query.get("int_callback") || !request.query.get("application_id")) {
            return ServerResponse{.body = "ok"};
        }
        return ServerResponse{.body = serverFile(folder / "script.txt")};
    });
    server.route("/privacy.mobile.html", [folder](const ServerRequest&) {
        return ServerResponse{.body = serverFile(folder / "privacy.mobile.html"),
                              .contentType = "text/html; charset=utf-8"};
    });
    server.route("/cookie.privacy.php", [folder](const ServerRequest&) {
        return ServerResponse{.body = serverFile(folder / "cookie.privacy.json"),
                              .contentType = "application/json"};
    });
}

} // namespace pawkeep::standin
