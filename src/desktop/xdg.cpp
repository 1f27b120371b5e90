/*
 * Finds the user's folders through GLib. Where no Pictures folder is set, it falls back on
 * `Pictures` in the home folder.
 */
#include "desktop/xdg.h"

#include <glib.h>

namespace pawkeep {

namespace fs = std::filesystem;

fs::path defaultDataFolder() {
    return fs::path(g_get_user_data_dir()) / "pawkeep";
}

fs::path userPicturesFolder() {
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return folder != nullptr ? fs::path(folder) : fs::path(g_get_home_dir()) / "Pictures";
}

} // namespace pawkeep
