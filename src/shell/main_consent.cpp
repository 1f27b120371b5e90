#include "shell/main.h"

namespace pawkeep {

void Main::addBootUp() {
    setTimeout(this, 0, [this] { writeLoadingTexts(); });
}

bool Main::consentSettled() const {
    return true;
}

} // namespace pawkeep
