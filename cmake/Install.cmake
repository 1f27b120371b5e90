# The game looks for its assets in ../share/pawkeep from wherever the program stands. The driver
# comes along as a tool; `cmake --install BUILD --component game` leaves it out.
install(TARGETS pawkeep RUNTIME DESTINATION bin COMPONENT game)
install(TARGETS pawkeep-drive RUNTIME DESTINATION bin COMPONENT tools)
install(DIRECTORY assets DESTINATION share/pawkeep COMPONENT game PATTERN sounds EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/sounds" DESTINATION share/pawkeep COMPONENT game)
install(FILES packaging/pawkeep.desktop DESTINATION share/applications COMPONENT game)
install(FILES packaging/pawkeep.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT game)
