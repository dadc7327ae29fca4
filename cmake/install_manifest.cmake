# SPDX-License-Identifier: MIT
# Runs inside `cmake --install`: the uninstall manifest of one install, kept in the install's own
# data folder, so each prefix (and each DESTDIR staging root) has its own. Every path in it is
# relative to the prefix, so it never names a place outside the tree it describes:
#   file<TAB>SHA-256<TAB>path     a file, removed only while its contents are unchanged
#   link<TAB>target<TAB>path      a symbolic link, removed only while it points where it did
#   dir<TAB>-<TAB>path            a folder the install made, removed once it is empty
# scripts/uninstall reads it.

# Notes which of the folders in handtools_manifest_dirs (and the folders above them, up to the
# prefix) do not exist yet.
macro(handtools_manifest_begin)
    set(handtools_manifest_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    set(handtools_manifest_new_dirs "")
    foreach(handtools_dir IN LISTS handtools_manifest_dirs)
        while(NOT handtools_dir STREQUAL "")
            if(NOT IS_DIRECTORY "${handtools_manifest_root}/${handtools_dir}")
                list(APPEND handtools_manifest_new_dirs "${handtools_dir}")
            endif()
            get_filename_component(handtools_dir "${handtools_dir}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES handtools_manifest_new_dirs)
endmacro()

# Writes the manifest of what this install laid, keeping what an earlier install into the same
# root recorded and this one did not lay again (a folder it made, a file since dropped).
macro(handtools_manifest_end)
    set(handtools_manifest_path "${handtools_manifest_root}/${handtools_manifest_file}")
    set(handtools_entries "")
    set(handtools_paths "")
    # CMake lists each file by its place under the prefix, without DESTDIR.
    string(LENGTH "${CMAKE_INSTALL_PREFIX}/" handtools_length)
    foreach(handtools_installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        string(SUBSTRING "${handtools_installed}" 0 ${handtools_length} handtools_head)
        if(NOT handtools_head STREQUAL "${CMAKE_INSTALL_PREFIX}/")
            message(FATAL_ERROR "installed outside the prefix: ${handtools_installed}")
        endif()
        string(SUBSTRING "${handtools_installed}" ${handtools_length} -1 handtools_relative)
        if(handtools_relative STREQUAL handtools_manifest_never)
            message(FATAL_ERROR "the install laid ${handtools_installed}, where a user's own "
                "library lies")
        endif()
        set(handtools_file "${handtools_manifest_root}/${handtools_relative}")
        if(IS_SYMLINK "${handtools_file}")
            file(READ_SYMLINK "${handtools_file}" handtools_target)
            list(APPEND handtools_entries "link\t${handtools_target}\t${handtools_relative}")
        else()
            file(SHA256 "${handtools_file}" handtools_sum)
            list(APPEND handtools_entries "file\t${handtools_sum}\t${handtools_relative}")
        endif()
        list(APPEND handtools_paths "${handtools_relative}")
    endforeach()
    foreach(handtools_dir IN LISTS handtools_manifest_new_dirs)
        list(APPEND handtools_entries "dir\t-\t${handtools_dir}")
        list(APPEND handtools_paths "${handtools_dir}")
    endforeach()
    if(EXISTS "${handtools_manifest_path}")
        file(STRINGS "${handtools_manifest_path}" handtools_old_entries REGEX "^(file|link|dir)\t")
        foreach(handtools_entry IN LISTS handtools_old_entries)
            string(REGEX REPLACE "^[^\t]*\t[^\t]*\t" "" handtools_relative "${handtools_entry}")
            # An earlier layout laid the starter library where the user's own lies: that entry
            # is dropped, so no uninstall takes the user's file for the suite's.
            if(handtools_relative STREQUAL handtools_manifest_never)
                continue()
            endif()
            # list(FIND), not IN_LIST: an install script runs under CMake's oldest policies.
            list(FIND handtools_paths "${handtools_relative}" handtools_index)
            if(handtools_index EQUAL -1)
                list(APPEND handtools_entries "${handtools_entry}")
                list(APPEND handtools_paths "${handtools_relative}")
            endif()
        endforeach()
    endif()
    list(JOIN handtools_entries "\n" handtools_text)
    file(WRITE "${handtools_manifest_path}"
        "# handtools uninstall manifest: scripts/uninstall reads it\n${handtools_text}\n")
    message(STATUS "Uninstall manifest: ${handtools_manifest_path}")
endmacro()
