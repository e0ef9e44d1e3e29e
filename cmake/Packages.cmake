# mavu_add_package(NAME DESCRIPTION [OUTPUT FILE] [SEARCH FOLDER...] [DEPENDS FILE_OR_TARGET...])
# Makes assets/packages/NAME.mavu of the build folder, or FILE, as the target package_NAME and as part of mavu_packages.
add_custom_target(mavu_packages ALL)

function(mavu_add_package name description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" OUTPUT "SEARCH;DEPENDS")
  if(NOT arg_OUTPUT)
    set(arg_OUTPUT ${CMAKE_BINARY_DIR}/assets/packages/${name}.mavu)
  endif()
  cmake_path(ABSOLUTE_PATH description)
  list(TRANSFORM arg_SEARCH PREPEND "-I;")
  # The command depends on the packer's sources and not on the program, which every change to the engine links anew.
  file(GLOB_RECURSE packer ${PROJECT_SOURCE_DIR}/tools/pack/*.cpp ${PROJECT_SOURCE_DIR}/src/engine/packages/Gltf*.cpp
       ${PROJECT_SOURCE_DIR}/src/engine/animation/solvers/Limb.cpp)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.d)
  add_custom_command(OUTPUT ${arg_OUTPUT}
    COMMAND mavu-pack ${description} ${arg_OUTPUT} ${arg_SEARCH} --depfile ${depfile}
    DEPENDS ${description} ${packer} ${arg_DEPENDS}
    DEPFILE ${depfile}
    COMMENT "Packing ${name}" VERBATIM)
  add_custom_target(package_${name} DEPENDS ${arg_OUTPUT})
  add_dependencies(mavu_packages package_${name})
endfunction()
