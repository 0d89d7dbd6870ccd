# engine/core and game must build with no SDL header in reach. The guard is a
# build step that fails when any of their sources include an SDL header, and
# neither target is ever given SDL's include path.
function(detective_forbid_sdl target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(src IN LISTS sources)
    if(IS_ABSOLUTE "${src}")
      list(APPEND files "${src}")
    else()
      list(APPEND files "${source_dir}/${src}")
    endif()
  endforeach()
  file(GLOB_RECURSE headers "${source_dir}/*.h")
  list(APPEND files ${headers})
  add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.nosdl.stamp"
    COMMAND ${CMAKE_COMMAND} -DFILES="${files}" -DTARGET=${target}
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckNoSdl.cmake"
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_CURRENT_BINARY_DIR}/${target}.nosdl.stamp"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckNoSdl.cmake"
    COMMENT "Checking that ${target} reaches no SDL header")
  add_custom_target(${target}_nosdl DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${target}.nosdl.stamp")
  add_dependencies(${target} ${target}_nosdl)
  get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(dir MATCHES "SDL")
      message(FATAL_ERROR "${target} must not see SDL's include path (${dir})")
    endif()
  endforeach()
endfunction()
