# Gathers everything that the game reads at run time in the folder "assets" beside the programs.
set(VELMORA_ASSETS ${PROJECT_BINARY_DIR}/assets)
add_custom_target(velmora_assets ALL)

# Adds generated files, the outputs of a custom command, to the packaged assets.
function(velmora_generated_assets name)
    add_custom_target(velmora_assets_${name} DEPENDS ${ARGN})
    add_dependencies(velmora_assets velmora_assets_${name})
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
# Scores, schemas and event worlds are sources for the generators, not assets themselves.
list(FILTER own_assets EXCLUDE REGEX "^(scores|schemas|events)/")
foreach(asset IN LISTS own_assets)
    add_custom_command(OUTPUT ${VELMORA_ASSETS}/${asset} DEPENDS ${PROJECT_SOURCE_DIR}/assets/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/${asset} ${VELMORA_ASSETS}/${asset})
    list(APPEND copied_assets ${VELMORA_ASSETS}/${asset})
endforeach()
velmora_generated_assets(own ${copied_assets})

# Any source may name a new picture, so this runs with every build. It writes only what is missing.
find_program(NODE NAMES node nodejs REQUIRED)
add_custom_target(velmora_assets_pictures
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/pictures/gather.mjs ${PROJECT_SOURCE_DIR} ${VELMORA_ASSETS}
    COMMENT "Gathering fonts and pictures" VERBATIM)
add_dependencies(velmora_assets velmora_assets_pictures)
