# The Debian package, made by CPack from what "cmake --install" puts in place:
#   cmake --build build --target package     (or: cd build && cpack -G DEB)
# The shared libraries the programs need are found by dpkg-shlibdeps; Free Pascal is only
# recommended, since only Make needs it.
set(package_texts ${CMAKE_CURRENT_LIST_DIR}/package)
set(changelog_gz ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
                   COMMAND gzip -9n -c ${package_texts}/changelog > ${changelog_gz}
                   DEPENDS ${package_texts}/changelog
                   COMMENT "Compressing the package's change log")
add_custom_target(veldor_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${package_texts}/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veldor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VELDOR developers <veldor-developers@users.noreply.veldor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode grammar workbench generating Turbo Pascal parsers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VELDOR is a compiler's compiler for the terminal. In the windows of a
text desktop one writes a grammar in an EBNF notation; VELDOR checks it
(undefined, unreachable and left-recursive rules, LL(1) conflicts with
example inputs), tries it on sample input, draws its syntax diagrams, and
writes a recursive-descent parser skeleton in Turbo Pascal, which Make
compiles with Free Pascal.

The veldorc command does the same from scripts and make files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fp-compiler)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS bash-completion)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR OFF)
include(CPack)
