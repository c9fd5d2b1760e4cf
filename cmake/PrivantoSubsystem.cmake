# privanto_subsystem(<name> [NO_WIDGETS] [FOLDERS f1 f2 ...] [EXCEPT f1 f2 ...] DEPENDS lib1 lib2 ...)
#
# Declares one static library from the feature folders of a subsystem. Without
# FOLDERS, every sub-folder of the calling folder that holds sources is taken
# but those named after EXCEPT (folders that are a library of their own), so a
# new feature folder needs no edit here. Headers are included flat: every
# folder is a public include directory. DEPENDS names the libraries the
# subsystem builds on; the link graph keeps the direction
# app -> later subsystems -> earlier subsystems -> core -> platform.
# The library compiles with the precompiled Qt widget headers (PrivantoPch)
# unless it is NO_WIDGETS.
function(privanto_subsystem name)
  cmake_parse_arguments(S "NO_WIDGETS" "" "FOLDERS;EXCEPT;DEPENDS" ${ARGN})
  if(NOT S_FOLDERS)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child ${children})
      if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND NOT child IN_LIST S_EXCEPT)
        file(GLOB any ${CMAKE_CURRENT_SOURCE_DIR}/${child}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${child}/*.h)
        if(any)
          list(APPEND S_FOLDERS ${child})
        endif()
      endif()
    endforeach()
  endif()
  set(sources)
  set(dirs)
  foreach(folder ${S_FOLDERS})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
    list(APPEND sources ${found})
    list(APPEND dirs ${dir})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${dirs})
  target_link_libraries(${name} PUBLIC ${S_DEPENDS} PRIVATE privanto_warnings)
  target_compile_definitions(${name} PRIVATE PRIVANTO_VERSAO="${PROJECT_VERSION}")
  if(NOT S_NO_WIDGETS)
    privanto_use_pch(${name})
  endif()
endfunction()
