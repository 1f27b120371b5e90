# pawkeep_setting(NAME DEFAULT DESCRIPTION)
# A build setting: -DPAWKEEP_NAME=... reaches src/app/settings.cpp as the macro of that name.
macro(pawkeep_setting name default description)
  set(PAWKEEP_${name} "${default}" CACHE STRING "${description}")
  string(APPEND settings_header "#define PAWKEEP_${name} R\"setting(${PAWKEEP_${name}})setting\"\n")
endmacro()

set(settings_header "#pragma once\n")

pawkeep_setting(CONSENT_SERVER "" "Base address of the consent server; empty for the local one")
pawkeep_setting(PUBLISHER_SERVER "" "Base address of the publisher's server; empty for the local one")
pawkeep_setting(GAMES_SITE_SERVER "" "Base address of the games site; empty for the local one")
pawkeep_setting(GAMES_SITE_HOME "https://games.pawkeep.example/" "The games site's home page")
pawkeep_setting(GAMES_SITE_SOCIAL_PAGE "https://social.pawkeep.example/pawkeep" "The games site's page on a social network")
pawkeep_setting(INTERSTITIAL_AD_UNIT "ca-app-pub-0000000000000000/0000000001" "The interstitial's ad unit")
pawkeep_setting(REWARDED_AD_UNIT "ca-app-pub-0000000000000000/0000000002" "The rewarded video's ad unit")
pawkeep_setting(AD_TEST_DEVICES
  "00000000000000000000000000000001 00000000000000000000000000000002 00000000000000000000000000000003"
  "Identifiers of the devices that get test advertisements, separated by blanks")
pawkeep_setting(PUBLISHER_KEY "5f0c2a9d8e714b3c9a6d2e8f1b7c4a30" "The game's key on the publisher's platform")
pawkeep_setting(APP_GROUP_KEY "20480917" "Set-up key of the app group of the maker's games")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/setting_values.h" CONTENT "${settings_header}" @ONLY)

# The programs find their assets beside themselves, or in share/pawkeep once they are installed.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)
