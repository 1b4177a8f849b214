# Where the installed game keeps its parts, as the desktop's usual folders under one prefix. The
# game finds its content and its server library from its own path, so the prefix can be moved; the
# build tree lays them out the same way from build/bin.

include(GNUInstallDirs)

set(MIRELUNE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mirelune)
file(RELATIVE_PATH MIRELUNE_CONTENT_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/mirelune)
file(RELATIVE_PATH MIRELUNE_LIBRARIES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR})

# The baked content is in build/content; the programs in build/bin look for it where they would
# look when installed.
set(mirelune_build_content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${MIRELUNE_CONTENT_FROM_PROGRAM})
cmake_path(NORMAL_PATH mirelune_build_content)
cmake_path(GET mirelune_build_content PARENT_PATH mirelune_build_share)
file(MAKE_DIRECTORY ${mirelune_build_share})
file(CREATE_LINK ${PROJECT_BINARY_DIR}/content ${mirelune_build_content} SYMBOLIC)
set(MIRELUNE_BUILD_LIBRARIES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${MIRELUNE_LIBRARIES_FROM_PROGRAM})
cmake_path(NORMAL_PATH MIRELUNE_BUILD_LIBRARIES)

# mirelune_finds_its_parts(TARGET): TARGET knows where the content and libraries lie from the
# program, as MIRELUNE_CONTENT_FROM_PROGRAM and MIRELUNE_LIBRARIES_FROM_PROGRAM.
function(mirelune_finds_its_parts target)
  target_compile_definitions(${target} PRIVATE
                             MIRELUNE_CONTENT_FROM_PROGRAM="${MIRELUNE_CONTENT_FROM_PROGRAM}"
                             MIRELUNE_LIBRARIES_FROM_PROGRAM="${MIRELUNE_LIBRARIES_FROM_PROGRAM}")
endfunction()
