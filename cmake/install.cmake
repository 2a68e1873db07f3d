# What `cmake --install` puts under the prefix. The game looks for its assets in ../share/velmora.
install(TARGETS velmora RUNTIME DESTINATION bin)
install(DIRECTORY ${VELMORA_ASSETS}/ DESTINATION share/velmora PATTERN licences EXCLUDE)
install(DIRECTORY ${VELMORA_ASSETS}/licences DESTINATION share/doc/velmora)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME velmora.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/velmora.desktop DESTINATION share/applications)
