# cmake --install puts the game where a desktop looks for it: the program in bin/, its
# resources in share/vexo/Res_Android/, the menu entry and the icon in share/applications/
# and share/icons/. The installed program finds its resources from where it lies.
include(GNUInstallDirs)
if(NOT TARGET vexo)
  return()
endif()
set(vexo_install_res ${CMAKE_INSTALL_DATADIR}/vexo/Res_Android)
file(RELATIVE_PATH vexo_res_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vexo/Res_Android)
target_compile_definitions(vexo PRIVATE VEXO_INSTALLED_RES="${vexo_res_from_bin}/")

install(TARGETS vexo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Res_Android/ DESTINATION ${vexo_install_res})
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/vexo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/vexo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Installs into a scratch prefix and starts the installed game there without --res.
if(VEXO_BUILD_TESTS)
  add_test(NAME vexo_install
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
            -DBINDIR=${CMAKE_INSTALL_BINDIR} -DDATADIR=${CMAKE_INSTALL_DATADIR}
            -DSCRIPT=${PROJECT_SOURCE_DIR}/scripts/shots/home.txt -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  set_tests_properties(vexo_install PROPERTIES TIMEOUT 300)
endif()
