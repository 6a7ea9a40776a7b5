# zumlet_layer(<folder> [USES <layer>...] [LINKS <library>...])
#
# Makes a library of one folder of src/, named after the folder's last part. A layer's include path holds a link to
# its own folder and nothing else, so an include of a layer that it does not use fails to compile.
function(zumlet_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    cmake_path(GET folder FILENAME name)
    cmake_path(GET folder PARENT_PATH parent)
    set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_dir}/${parent})
    file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${include_dir})
    target_link_libraries(${name} ${scope} ${ARG_USES} ${ARG_LINKS})
endfunction()
