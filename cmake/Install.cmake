# The game looks for its assets in ../share/pawkeep from wherever the program stands.
install(TARGETS pawkeep RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/pawkeep PATTERN sounds EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/sounds" DESTINATION share/pawkeep)
install(FILES packaging/pawkeep.desktop DESTINATION share/applications)
install(FILES packaging/pawkeep.svg DESTINATION share/icons/hicolor/scalable/apps)
