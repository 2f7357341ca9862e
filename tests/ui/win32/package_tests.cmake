# The Windows packages: the portable zip and the NSIS installer, each made
# by CPack from the build tree into a temporary folder and tried under Wine
# in a prefix of its own (so they may run side by side with other tests).
foreach(trisym_package_test zip_package_test installer_test)
    add_test(NAME ${trisym_package_test}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/${trisym_package_test}.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(${trisym_package_test} PROPERTIES LABELS "windows;packaging" TIMEOUT 180)
endforeach()
