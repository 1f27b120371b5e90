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

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/setting_values.h" CONTENT "${settings_header}" @ONLY)

# The programs find their assets beside themselves, or in share/pawkeep once they are installed.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)
