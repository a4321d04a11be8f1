# Embeds files into a target as resources of the process-wide table of
# platform/vcl/Resources.h, each under its file name:
#
#   vorlix_embed_resources(<target> FILES <files...>)
#
# The generated source registers the bytes when the target's binary loads.
# Give it an executable or a shared library: a static library's linker drops
# objects nobody references, and the registration with them.
#
# Run as a script (cmake -P) this file writes that source; the build does
# so again whenever one of the files changes.

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" VORLIX_RESOURCE_FILES "${VORLIX_RESOURCE_FILES}")
  set(source "#include \"platform/vcl/Resources.h\"\n\nnamespace {\n\n")
  set(calls "")
  set(index 0)
  foreach(file ${VORLIX_RESOURCE_FILES})
    get_filename_component(name ${file} NAME)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # A trailing zero keeps the array valid for an empty file; it is not counted.
    string(APPEND source "const unsigned char kResource${index}[] = {${bytes}0};\n")
    string(APPEND calls "    RegisterResource(\"${name}\", kResource${index}, sizeof kResource${index} - 1);\n")
    math(EXPR index "${index} + 1")
  endforeach()
  string(APPEND source "\nconst bool registered = [] {\n${calls}    return true;\n}();\n\n}  // namespace\n")
  file(WRITE ${VORLIX_RESOURCE_OUTPUT} "${source}")
  return()
endif()

function(vorlix_embed_resources target)
  cmake_parse_arguments(E "" "" "FILES" ${ARGN})
  set(files "")
  foreach(file ${E_FILES})
    get_filename_component(absolute ${file} ABSOLUTE)
    list(APPEND files ${absolute})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  # The file list travels as one argument, its names separated by "|".
  string(REPLACE ";" "|" file_list "${files}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DVORLIX_RESOURCE_FILES=${file_list}" -DVORLIX_RESOURCE_OUTPUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # A custom command's rule belongs to the targets of its own folder; when
  # the target was made in another folder, a target of this one runs it.
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  add_custom_target(${target}_${folder}_resources DEPENDS ${output})
  add_dependencies(${target} ${target}_${folder}_resources)
endfunction()
