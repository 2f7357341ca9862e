# The web page's folder as it is shipped: every file the page loads is
# there, the whole folder stays within 400 KB, index.html holds what the
# page needs to start (its one style with the three faces, its one script),
# and carries the policy that allows nothing beyond them and the page's own
# files (its icons, manifest and service worker): the style and the script
# by their hashes (which the browser checks: a wrong one stops the page,
# and every browser test with it), faces only as data: addresses, no other
# inline script, style or handler.
#   cmake -DSITE=<folder> -P site_test.cmake
if(NOT IS_DIRECTORY "${SITE}")
    message(FATAL_ERROR "no site folder: ${SITE}")
endif()

set(expected index.html help/index.html favicon.ico fonts/COPYRIGHT manifest.webmanifest worker.js
    trisym-192.png trisym-512.png)
foreach(file IN LISTS expected)
    if(NOT EXISTS "${SITE}/${file}")
        message(SEND_ERROR "missing from the folder: ${file}")
    endif()
endforeach()

set(limit 400000)
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
set(total 0)
foreach(file IN LISTS files)
    file(SIZE "${SITE}/${file}" size)
    math(EXPR total "${total} + ${size}")
    message(STATUS "${size}\t${file}")
endforeach()
message(STATUS "${total}\tin all")
if(total GREATER limit)
    message(SEND_ERROR "the folder holds ${total} bytes, more than ${limit}")
endif()

file(READ "${SITE}/index.html" page)
# The faces hold the page's Cyrillic: a WOFF2 of a few bytes (1,000 bytes
# are 1,336 in base64) would be a face cut down to nothing.
# (A list's items part at ";": the faces' "woff2;base64" put aside.)
string(REPLACE "url(\"data:font/woff2;base64," "url(\"data:font/woff2-base64," faces "${page}")
string(REGEX MATCHALL "url\\(\"data:font/woff2-base64,[A-Za-z0-9+/=]*\"\\)" faces "${faces}")
list(LENGTH faces count)
if(NOT count EQUAL 3)
    message(SEND_ERROR "index.html holds ${count} faces, not 3")
endif()
foreach(face IN LISTS faces)
    string(LENGTH "${face}" size)
    if(size LESS 1336)
        message(SEND_ERROR "a face of index.html holds only ${size} characters")
    endif()
endforeach()

set(hash "'sha256-[A-Za-z0-9+/]+='")
set(policy "default-src 'none'; script-src ${hash} 'wasm-unsafe-eval'; style-src ${hash}; font-src data:; img-src 'self'; manifest-src 'self'; worker-src 'self'")
if(NOT page MATCHES "<meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\">")
    message(SEND_ERROR "index.html has not the policy: ${policy}")
endif()
foreach(element script style)
    string(REGEX MATCHALL "<${element}" found "${page}")
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(SEND_ERROR "index.html has ${count} ${element} elements, not the one its policy allows")
    endif()
endforeach()
# The script's text aside (a handler there is the script's own).
string(REGEX REPLACE "<script>.*</script>" "<script></script>" markup "${page}")
if(markup MATCHES "<script [^>]*src| style=| on[a-z]+=|url\\((\"|')?[a-z]+:/")
    message(SEND_ERROR "index.html has a script file, an inline style or handler, or an address elsewhere: ${CMAKE_MATCH_0}")
endif()
if(NOT page MATCHES "<html lang=\"ru\">")
    message(SEND_ERROR "index.html is not in Russian")
endif()
