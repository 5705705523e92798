# The floors of the program, lowest first; the folders of one floor are separated by blanks. Nothing
# includes a floor above it. Each folder is one library; a library links only libraries of its own floor
# or of lower ones, and its sources see only its own folder's headers and those of the libraries it
# links. An include of a higher floor therefore fails to compile, and linking a higher floor's library
# fails at configure time (norvik_check_floors).
set(NORVIK_FLOORS
  "common"
  "telemetry"
  "catalogue"
  "map/core export"
  "playback controls map overlay"
  "app")
# Beside the floors: they may include and link any floor, and no floor may include them.
set(NORVIK_BESIDE_FLOORS tools tests bench fuzz)

# The floor number (from 0) of a folder of the table, in out; -1 for a folder that is not in it.
function(norvik_floor_of folder out)
  set(number 0)
  foreach(floor IN LISTS NORVIK_FLOORS)
    string(REPLACE " " ";" folders "${floor}")
    if(folder IN_LIST folders)
      set(${out} ${number} PARENT_SCOPE)
      return()
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# norvik_floor_library(<target> <folder> [MOC]): the static library of a folder of the table, with its
# sources added by target_sources; MOC for a folder with Qt meta-objects or resources. Its include root
# holds that folder alone (a link to it), so what links the library includes its headers as
# "<folder>/<file>.h" and sees no other folder through it.
function(norvik_floor_library target folder)
  cmake_parse_arguments(arg "MOC" "" "" ${ARGN})
  norvik_floor_of(${folder} floor)
  if(floor EQUAL -1)
    message(FATAL_ERROR "${folder} is on no floor; add it to NORVIK_FLOORS in cmake/Floors.cmake")
  endif()
  add_library(${target} STATIC)
  set(root ${PROJECT_BINARY_DIR}/floors/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PRIVATE norvik_warnings)
  set_target_properties(${target} PROPERTIES NORVIK_FLOOR ${floor} NORVIK_FOLDER ${folder}
                        AUTOMOC ${arg_MOC} AUTORCC ${arg_MOC})
  set_property(GLOBAL APPEND PROPERTY NORVIK_FLOOR_LIBRARIES ${target})
endfunction()

# Stops the configuration when a floor library links a library of a higher floor or one beside the
# floors, or reaches into the source tree past its own include root. Called once every target exists.
function(norvik_check_floors)
  get_property(libraries GLOBAL PROPERTY NORVIK_FLOOR_LIBRARIES)
  foreach(target IN LISTS libraries)
    get_target_property(floor ${target} NORVIK_FLOOR)
    get_target_property(folder ${target} NORVIK_FOLDER)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interfaceLinks ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interfaceLinks)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "::@.*$" "" link "${link}")
      if(NOT TARGET "${link}" OR link STREQUAL "norvik_warnings")
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      get_property(onFloor TARGET ${link} PROPERTY NORVIK_FLOOR SET)
      get_target_property(linkFloor ${link} NORVIK_FLOOR)
      if(imported OR link MATCHES "_resources_[0-9]+$")
        continue()
      elseif(NOT onFloor)
        message(FATAL_ERROR "${target} (${folder}/) links ${link}, which is on no floor")
      elseif(linkFloor GREATER floor)
        get_target_property(linkFolder ${link} NORVIK_FOLDER)
        message(FATAL_ERROR "${target} (${folder}/) links ${link} (${linkFolder}/), a floor above it")
      endif()
    endforeach()
    get_target_property(includes ${target} INCLUDE_DIRECTORIES)
    foreach(dir IN LISTS includes)
      string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/" inSource)
      string(FIND "${dir}/" "${PROJECT_BINARY_DIR}/" inBuild)  # the build tree may lie in the source tree
      if(inSource EQUAL 0 AND NOT inBuild EQUAL 0)
        message(FATAL_ERROR
                "${target} (${folder}/) includes from ${dir}: it sees its own folder and what it links only")
      endif()
    endforeach()
  endforeach()
endfunction()
