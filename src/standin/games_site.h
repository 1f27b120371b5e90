#pragma once

namespace pawkeep::standin {

class LocalServer;

/// Answers the games site's one question, "/api/gameplay.php", with its links and flags. A game
/// that does not name itself by key and id is told "failure".
void addGamesSiteRoutes(LocalServer& server);

} // namespace pawkeep::standin
