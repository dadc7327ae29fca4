# SPDX-License-Identifier: MIT
# How the suite is installed, laid out by GNUInstallDirs under the prefix:
#   libexec/handtools/    the programs, slimtag's window program and the clipboard keeper
#   share/handtools/      the data files (colour names, entities; the starter snippet library in
#                         starter/)
#   bin/                  one link per command: handtools (the launcher), tintwell, glyphory, ...
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man1/
# The programs share one folder because the launcher starts the tools, and a tool its helper
# programs, from its own folder. That folder is libexec/ rather than lib/: lib/ is for libraries,
# and libexec/ (FHS 3.0) for programs that are run by other programs or through a link, which is
# what these are; the commands a user types are the links in bin/.
# A program finds a data file beside itself first, then in the data folder relative to its own
# folder, so an installed tree still works once it is moved as a whole.
include(GNUInstallDirs)
foreach(dir BINDIR LIBEXECDIR DATADIR MANDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix: the install "
            "finds its data relative to its programs")
    endif()
endforeach()
set(HANDTOOLS_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/handtools")
set(HANDTOOLS_DATA_DIR "${CMAKE_INSTALL_DATADIR}/handtools")
# snipdeck's starter library. Never the data folder itself: there, under PREFIX=~/.local, lies
# the user's own library ($XDG_DATA_HOME/handtools/codes.txt), which no install may write.
set(HANDTOOLS_STARTER_DIR "${HANDTOOLS_DATA_DIR}/starter")
set(HANDTOOLS_USER_LIBRARY "${HANDTOOLS_DATA_DIR}/codes.txt")
file(RELATIVE_PATH handtools_data_from_programs "/${HANDTOOLS_PROGRAM_DIR}" "/${HANDTOOLS_DATA_DIR}")
add_compile_definitions(HANDTOOLS_DATA_FROM_PROGRAMS="${handtools_data_from_programs}")

set(handtools_icon_sizes 16 22 24 32 48 64 128 256)
set(handtools_desktop_dir ${CMAKE_SOURCE_DIR}/desktop)

# Everything but the uninstall manifest is the suite itself, which is also what the package holds.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME handtools)

# The folders the install lays files in, for the uninstall manifest: those that the install makes
# are removed again when they are left empty.
set(handtools_install_dirs ${CMAKE_INSTALL_BINDIR} ${HANDTOOLS_PROGRAM_DIR} ${HANDTOOLS_STARTER_DIR}
    ${HANDTOOLS_DATA_DIR}/translations
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR}
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS handtools_icon_sizes)
    list(APPEND handtools_install_dirs ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The first install step: which of those folders are not there yet. The last one
# (handtools_install_manifest_end) writes the manifest.
function(handtools_install_manifest_begin)
    install(CODE "
        set(handtools_manifest_dirs \"${handtools_install_dirs}\")
        include(\"${CMAKE_SOURCE_DIR}/cmake/install_manifest.cmake\")
        handtools_manifest_begin()" COMPONENT manifest)
endfunction()

function(handtools_install_manifest_end)
    install(CODE "
        set(handtools_manifest_file \"${HANDTOOLS_DATA_DIR}/install-manifest.txt\")
        set(handtools_manifest_never \"${HANDTOOLS_USER_LIBRARY}\")
        handtools_manifest_end()" COMPONENT manifest)
endfunction()

# A helper program that a tool starts: installed beside the tools, with no link or entry.
function(handtools_install_helper target)
    install(TARGETS ${target} RUNTIME DESTINATION ${HANDTOOLS_PROGRAM_DIR})
endfunction()

# A man page, compressed as distributions ship them.
function(handtools_install_man_page page)
    get_filename_component(name ${page} NAME)
    set(compressed ${CMAKE_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND gzip -9 -n -c ${page} > ${compressed}
        DEPENDS ${page} VERBATIM)
    add_custom_target(man_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# handtools_install_program(target ID Tintwell [COMMAND tintwell] [MAN page.1] [DATA file...])
# Installs the program into the programs' folder, a link `COMMAND` (the target's name unless
# told) in bin/, its data files, its man page, the desktop entry and AppStream file
# desktop/example.handtools.<ID>.* and its icon, named like the entry.
function(handtools_install_program target)
    cmake_parse_arguments(ARG "" "ID;COMMAND;MAN;ICON" "DATA" ${ARGN})
    if(NOT ARG_COMMAND)
        set(ARG_COMMAND ${target})
    endif()
    if(NOT ARG_ICON)
        set(ARG_ICON ${target})
    endif()
    set(app_id example.handtools.${ARG_ID})
    install(TARGETS ${target} RUNTIME DESTINATION ${HANDTOOLS_PROGRAM_DIR})
    install(FILES ${ARG_DATA} DESTINATION ${HANDTOOLS_DATA_DIR})
    if(ARG_MAN)
        handtools_install_man_page(${ARG_MAN})
    endif()

    # The link in bin/ is relative, so the tree can be moved; the program behind it finds its
    # folder through it.
    set(links ${CMAKE_BINARY_DIR}/install-links)
    file(MAKE_DIRECTORY ${links})
    file(RELATIVE_PATH program_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${HANDTOOLS_PROGRAM_DIR}/${target}")
    file(CREATE_LINK ${program_from_bin} ${links}/${ARG_COMMAND} SYMBOLIC)
    install(FILES ${links}/${ARG_COMMAND} DESTINATION ${CMAKE_INSTALL_BINDIR})

    # The desktop entry names the installed command by its absolute path, known only at install
    # time, so it works also where PREFIX/bin is not on PATH.
    set(entry_in ${handtools_desktop_dir}/${app_id}.desktop.in)
    set(entry ${CMAKE_BINARY_DIR}/install-entries/${app_id}.desktop)
    install(CODE "
        file(READ \"${entry_in}\" text)
        set(command \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${ARG_COMMAND}\")
        string(REPLACE \"@COMMAND@\" \"\${command}\" text \"\${text}\")
        file(WRITE \"${entry}\" \"\${text}\")
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
             TYPE FILE FILES \"${entry}\")")
    install(FILES ${handtools_desktop_dir}/${app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(svg ${CMAKE_SOURCE_DIR}/common/icons/${ARG_ICON}.svg)
    set(icons ${CMAKE_BINARY_DIR}/install-icons)
    set(pngs "")
    foreach(size IN LISTS handtools_icon_sizes)
        list(APPEND pngs ${icons}/${size}x${size}/${app_id}.png)
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND handtools-icon-render ${svg} ${icons} ${app_id} ${handtools_icon_sizes}
        DEPENDS handtools-icon-render ${svg}
        COMMENT "Rendering the ${ARG_ICON} icon")
    add_custom_target(${target}_icons ALL DEPENDS ${pngs})
    foreach(size IN LISTS handtools_icon_sizes)
        install(FILES ${icons}/${size}x${size}/${app_id}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${app_id}.svg)
endfunction()
