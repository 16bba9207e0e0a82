# The files that ship beside the game, and its installation.

# Keeps a folder of assets/ mirrored in the package. The game reads these files as they are.
function(brisquel_asset_folder folder)
    set(source ${PROJECT_SOURCE_DIR}/assets/${folder})
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${folder}.stamp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    if(NOT files)
        return()
    endif()
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${BRISQUEL_PACKAGE_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${BRISQUEL_PACKAGE_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        COMMENT "Packaging the ${folder}")
    add_custom_target(package-${folder} DEPENDS ${stamp})
    add_dependencies(engine package-${folder})
endfunction()

brisquel_asset_folder(shaders)
brisquel_asset_folder(sprites)

install(TARGETS brisquel RUNTIME DESTINATION bin)
install(DIRECTORY ${BRISQUEL_PACKAGE_DIR} DESTINATION share)
