# The browser build, configured with emcmake: the game as a page of WebAssembly. SDL2,
# SDL2_image and SDL2_mixer come built for it by scripts/web-libraries into the folder named
# by QUILLORA_WEB_LIBRARIES; scripts/web sets both up.
set(QUILLORA_WEB_LIBRARIES "" CACHE PATH
    "Prefix of SDL2, SDL2_image and SDL2_mixer built for WebAssembly (scripts/web-libraries)")
set(QUILLORA_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH
    "Folder the page is written to: index.html, its script, its WebAssembly and its resources")
if(NOT EXISTS ${QUILLORA_WEB_LIBRARIES}/lib/libSDL2.a)
    message(FATAL_ERROR "QUILLORA_WEB_LIBRARIES must name what scripts/web-libraries built")
endif()

foreach(library SDL2 SDL2_image SDL2_mixer)
    add_library(${library}::${library} STATIC IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES
        IMPORTED_LOCATION ${QUILLORA_WEB_LIBRARIES}/lib/lib${library}.a
        INTERFACE_INCLUDE_DIRECTORIES ${QUILLORA_WEB_LIBRARIES}/include/SDL2)
endforeach()
set_target_properties(SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer PROPERTIES
                      INTERFACE_LINK_LIBRARIES SDL2::SDL2)

# The page preloads the resources into its own file system where an installed game keeps them
# beside its program, whose folder in a page is the root: the game finds them as installed.
cmake_path(ABSOLUTE_PATH QUILLORA_RESOURCES_FROM_PROGRAM BASE_DIRECTORY / NORMALIZE
           OUTPUT_VARIABLE QUILLORA_PAGE_RESOURCES_DIR)

# emcc's JavaScript passes need acorn, which Debian installs among its own node modules; a
# node from elsewhere does not look there by itself.
if(EXISTS /usr/share/nodejs/acorn)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
