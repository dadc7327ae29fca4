# SPDX-License-Identifier: MIT
# How the suite is installed: one self-contained folder PREFIX/lib/handtools holding the programs,
# the helper programs they start and the data files beside them (so each finds its application
# folder), a symbolic link per program in PREFIX/bin, a desktop entry per program and the icons.

set(HANDTOOLS_APP_DIR "lib/handtools")
set(handtools_icon_sizes 16 22 24 32 48 64 128 256)

# A helper program that a tool starts: installed beside the tools, with no link or entry.
function(handtools_install_helper target)
    install(TARGETS ${target} RUNTIME DESTINATION ${HANDTOOLS_APP_DIR})
endfunction()

# handtools_install_program(target NAME "Tintwell" COMMENT "..." [CATEGORIES "a;b"]
#                           [DATA file...] [USER_DATA file...])
# DATA files are replaced by every install; a USER_DATA file is laid only where none is yet,
# since the user adds to it.
function(handtools_install_program target)
    cmake_parse_arguments(ARG "" "NAME;COMMENT;ICON" "CATEGORIES;DATA;USER_DATA" ${ARGN})
    if(NOT ARG_ICON)
        set(ARG_ICON ${target})
    endif()
    if(NOT ARG_CATEGORIES)
        set(ARG_CATEGORIES "Development;WebDevelopment")
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${HANDTOOLS_APP_DIR})
    foreach(file IN LISTS ARG_DATA)
        install(FILES ${file} DESTINATION ${HANDTOOLS_APP_DIR})
    endforeach()
    foreach(file IN LISTS ARG_USER_DATA)
        get_filename_component(name ${file} NAME)
        install(CODE "
            set(target_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${HANDTOOLS_APP_DIR}/${name}\")
            if(EXISTS \"\${target_file}\")
                message(STATUS \"Keeping: \${target_file}\")
                list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${target_file}\")
            else()
                file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${HANDTOOLS_APP_DIR}\"
                     TYPE FILE FILES \"${file}\")
            endif()")
    endforeach()

    # The link in bin/ points into the folder, so the program still finds its folder through it.
    set(links ${CMAKE_BINARY_DIR}/install-links)
    file(MAKE_DIRECTORY ${links})
    file(CREATE_LINK ../${HANDTOOLS_APP_DIR}/${target} ${links}/${target} SYMBOLIC)
    install(FILES ${links}/${target} DESTINATION bin)

    # The desktop entry names the installed program by its absolute path, known only at install
    # time. No MimeType and no %f: no program of the suite is ever a file type's handler.
    string(REPLACE ";" "," categories "${ARG_CATEGORIES},")
    install(CODE "
        string(REPLACE \",\" \";\" categories \"${categories}\")
        set(entry \"${CMAKE_BINARY_DIR}/install-entries/handtools-${target}.desktop\")
        set(program \"\${CMAKE_INSTALL_PREFIX}/bin/${target}\")
        file(WRITE \"\${entry}\" \"[Desktop Entry]
Type=Application
Name=${ARG_NAME}
Comment=${ARG_COMMENT}
Exec=\\\"\${program}\\\"
TryExec=\${program}
Icon=handtools-${ARG_ICON}
Terminal=false
Categories=\${categories}
StartupWMClass=${target}
\")
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
             FILES \"\${entry}\")")

    set(svg ${CMAKE_SOURCE_DIR}/common/icons/${ARG_ICON}.svg)
    set(icons ${CMAKE_BINARY_DIR}/install-icons)
    set(pngs "")
    foreach(size IN LISTS handtools_icon_sizes)
        list(APPEND pngs ${icons}/${size}x${size}/handtools-${ARG_ICON}.png)
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND handtools-icon-render ${svg} ${icons} handtools-${ARG_ICON} ${handtools_icon_sizes}
        DEPENDS handtools-icon-render ${svg}
        COMMENT "Rendering the ${ARG_ICON} icon")
    add_custom_target(${target}_icons ALL DEPENDS ${pngs})
    foreach(size IN LISTS handtools_icon_sizes)
        install(FILES ${icons}/${size}x${size}/handtools-${ARG_ICON}.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/apps
            RENAME handtools-${ARG_ICON}.svg)
endfunction()
