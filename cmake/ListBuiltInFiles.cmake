# cmake -DFOLDER=<folder> -DOUTPUT=<file> -P ListBuiltInFiles.cmake
#
# Writes the list that game/core/BuiltIn.cpp includes. Each line carries its file's hash, so the list changes, and the
# source is compiled again, exactly when a file does.
file(GLOB files ${FOLDER}/*.png ${FOLDER}/*.xml)
set(lines "")
foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    string(MAKE_C_IDENTIFIER "zumlet_${name}" symbol)
    file(MD5 ${file} hash)
    string(APPEND lines "BUILT_IN_FILE(${symbol}, \"${name}\", \"${file}\")  // ${hash}\n")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${lines}" @ONLY)
