#include "shell/main.h"

namespace pawkeep {

void Main::setUpPublisher() {}

void Main::startPublisher() {}

void Main::reconnectPublisher() {}

void Main::velmoraMoreGames() {}

void Main::showHouseInterstitial() {}

} // namespace pawkeep
