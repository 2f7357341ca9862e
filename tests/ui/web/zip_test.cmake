# The zip the build packs for a static host: named after the version, and
# holding the page's folder exactly, file for file and byte for byte, at its
# top level (unpacked into a host's folder, index.html is the page).
#   cmake -DBUILD=<build folder> -DSITE=<folder> -DVERSION=<version> -DWORK=<scratch> -P zip_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
execute_process(COMMAND cpack -G ZIP -B "${WORK}/package" WORKING_DIRECTORY "${BUILD}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed (${status}): ${output}")
endif()
set(zip "${WORK}/package/trisym-${VERSION}-web.zip")
if(NOT EXISTS "${zip}")
    file(GLOB made RELATIVE "${WORK}/package" "${WORK}/package/*")
    message(FATAL_ERROR "no trisym-${VERSION}-web.zip; cpack made: ${made}")
endif()
file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${WORK}/unpacked")

file(GLOB_RECURSE shipped RELATIVE "${SITE}" "${SITE}/*")
file(GLOB_RECURSE packed RELATIVE "${WORK}/unpacked" "${WORK}/unpacked/*")
list(SORT shipped)
list(SORT packed)
if(NOT packed STREQUAL shipped)
    message(FATAL_ERROR "the zip holds\n  ${packed}\nand the folder\n  ${shipped}")
endif()
foreach(file IN LISTS shipped)
    file(SHA256 "${SITE}/${file}" want)
    file(SHA256 "${WORK}/unpacked/${file}" got)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "the zip's ${file} differs from the folder's")
    endif()
endforeach()
