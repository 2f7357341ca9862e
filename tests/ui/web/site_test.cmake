# The web page's folder as it is shipped: every file the page loads is
# there, the whole folder stays within 400 KB, and index.html carries the
# policy that allows nothing beyond the page's own files (its manifest and
# service worker among them), with no inline script or style for it to
# allow.
#   cmake -DSITE=<folder> -P site_test.cmake
if(NOT IS_DIRECTORY "${SITE}")
    message(FATAL_ERROR "no site folder: ${SITE}")
endif()

set(expected index.html trisym.js trisym.wasm trisym.wasm.js trisym.css help/index.html favicon.ico
    fonts/tahoma.woff2 fonts/tahomabd.woff2 fonts/ms_sans_serif.woff2 manifest.webmanifest worker.js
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

# The faces hold the page's Cyrillic: a WOFF2 of a few bytes would be a face
# cut down to nothing.
foreach(face tahoma tahomabd ms_sans_serif)
    file(SIZE "${SITE}/fonts/${face}.woff2" size)
    if(size LESS 1000)
        message(SEND_ERROR "fonts/${face}.woff2 holds only ${size} bytes")
    endif()
endforeach()

file(READ "${SITE}/index.html" page)
set(policy "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; font-src 'self'; img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'")
string(FIND "${page}" "<meta http-equiv=\"Content-Security-Policy\" content=\"${policy}\">" at)
if(at LESS 0)
    message(SEND_ERROR "index.html has not the policy: ${policy}")
endif()
if(page MATCHES "<script>|<script [^>]*>[^<]|<style| style=| on[a-z]+=")
    message(SEND_ERROR "index.html has an inline script, style or handler: ${CMAKE_MATCH_0}")
endif()
if(NOT page MATCHES "<html lang=\"ru\">")
    message(SEND_ERROR "index.html is not in Russian")
endif()
