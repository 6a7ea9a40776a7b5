# Links the files of build/builtin/ into the layer game/core. A preset without the baker takes them as it finds them.
set(generated ${PROJECT_BINARY_DIR}/generated/builtin)
add_custom_target(list_builtin
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${ZUMLET_BUILTIN_DIR} -DOUTPUT=${generated}/BuiltInFiles.inc
            -P ${CMAKE_CURRENT_LIST_DIR}/ListBuiltInFiles.cmake
    BYPRODUCTS ${generated}/BuiltInFiles.inc
    VERBATIM)
if(ZUMLET_BAKE)
    add_dependencies(list_builtin bake_builtin)
endif()
add_dependencies(core list_builtin)
target_include_directories(core PRIVATE ${generated})
