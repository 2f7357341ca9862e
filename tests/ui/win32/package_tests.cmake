# The Windows packages: the portable zip and the NSIS installer, each made
# by CPack from the build tree into a temporary folder and tried under Wine
# in a prefix of its own (so they may run side by side with other tests);
# the installer silently, and page by page in a Russian and an English
# system.
foreach(trisym_package_test zip_package_test installer_test)
    add_test(NAME ${trisym_package_test}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/${trisym_package_test}.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(${trisym_package_test} PROPERTIES LABELS "windows;packaging" TIMEOUT 180)
endforeach()
foreach(trisym_language ru en)
    add_test(NAME installer_pages_test_${trisym_language}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/installer_pages_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} $<TARGET_FILE:window_texts> ${trisym_language})
    set_tests_properties(installer_pages_test_${trisym_language} PROPERTIES LABELS "windows;packaging" TIMEOUT 180)
endforeach()
# Over a copy in use: the program running, a file held open.
foreach(trisym_language ru en)
    add_test(NAME installer_running_test_${trisym_language}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/installer_running_test.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_VERSION} $<TARGET_FILE:window_texts> $<TARGET_FILE:file_holder>
            ${trisym_language})
    set_tests_properties(installer_running_test_${trisym_language} PROPERTIES LABELS "windows;packaging" TIMEOUT 300)
endforeach()
