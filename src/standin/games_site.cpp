/*
 * Answers the games site's one path with one of two fixed XML texts, chosen by whether the request
 * names its game.
 */
#include "standin/games_site.h"

#include "standin/local_server.h"

namespace pawkeep::standin {
namespace {

// An XML declaration must stand at the very start, so no line break may come before it.
constexpr const char* kAnswer = R"(<?xml version="1.0" encoding="UTF-8"?>
<gameplay>
  <btn_url>https://games.pawkeep.example/more-pet-games</btn_url>
  <text_url>https://games.pawkeep.example/</text_url>
  <facebook_url>https://social.pawkeep.example/pawkeep</facebook_url>
  <hide_more>0</hide_more>
  <response>success</response>
</gameplay>
)";

constexpr const char* kRefusal = R"(<?xml version="1.0" encoding="UTF-8"?>
<gameplay><response>failure</response></gameplay>
)";

} // namespace

void addGamesSiteRoutes(LocalServer& server) {
    server.route("/api/gameplay.php", [](const ServerRequest& request) {
        // A missing value and an empty one count alike, and what the values say is not looked at.
        // Both answers go out the same way, so a client tells them apart by the response element.
        const bool named = !request.query.get("key").value_or("").empty() &&
                           !request.query.get("id").value_or("").empty();
        return ServerResponse{.body = named ? kAnswer : kRefusal,
                              .contentType = "text/xml; charset=utf-8"};
    });
}

} // namespace pawkeep::standin
