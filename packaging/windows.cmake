# What a Windows user installs: the three programs with the Qt and MinGW
# runtime libraries beside them, the plugins Qt loads and Qt's translations,
# as an NSIS installer (Start-menu entry, .kvf files opened by the program,
# an uninstaller) and as a portable zip.

set(LT_QT_PLUGINS
  Qt6::QWindowsIntegrationPlugin     # the windows platform
  Qt6::QOffscreenIntegrationPlugin   # lt4402-cli export-pdf draws without a window
  Qt6::QWindowsVistaStylePlugin)     # the native look
set(LT_QT_LIBRARIES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport)

foreach(library ${LT_QT_LIBRARIES})
  install(FILES $<TARGET_FILE:${library}> DESTINATION .)
endforeach()
foreach(plugin ${LT_QT_PLUGINS})
  if(TARGET ${plugin})
    get_target_property(plugin_type ${plugin} QT_PLUGIN_TYPE)
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${plugin_type})
  endif()
endforeach()

# The libraries the compiler and the other libraries bring, found where the
# cross compiler looks for them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    find_file(dll_path ${dll} PATHS /usr/${LT_MINGW_TRIPLET}/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  endif()
  install(FILES ${dll_path} DESTINATION .)
  unset(dll_path CACHE)
endforeach()
find_file(LT_HIDAPI_DLL libhidapi.dll PATHS ${HIDAPI_PREFIX}/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${LT_HIDAPI_DLL} DESTINATION .)

# The program loads Qt's own translations from beside itself.
foreach(language zh_CN zh_TW)
  find_file(LT_QT_TRANSLATION_${language} qtbase_${language}.qm PATHS ${LT_WINDOWS_PREFIX}/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${LT_QT_TRANSLATION_${language}} DESTINATION translations)
endforeach()

set(CPACK_GENERATOR NSIS ZIP)
# The NSIS commands below go to the installer as written, quotes and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME lt4402)
set(CPACK_PACKAGE_VENDOR lt4402)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LT-4402 Programming Software")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lt4402)
set(CPACK_PACKAGE_FILE_NAME lt4402-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_EXECUTABLES lt4402 "LT-4402 Programming Software")
set(CPACK_NSIS_PACKAGE_NAME "LT-4402 Programming Software")
set(CPACK_NSIS_DISPLAY_NAME "LT-4402 Programming Software")
set(CPACK_NSIS_INSTALLED_ICON_NAME lt4402.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN lt4402.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer, like the program: it runs where only 64-bit Windows
# programs do (wine64 among them) and writes the 64-bit registry. CPack puts
# these lines at the head of its installer script.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# A double-click on a .kvf file opens it in the program; the uninstaller
# takes the association away again, and only if it is still the program's.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr HKCR ".kvf" "" "lt4402.codeplug"
  WriteRegStr HKCR "lt4402.codeplug" "" "LT-4402 codeplug"
  WriteRegStr HKCR "lt4402.codeplug\DefaultIcon" "" "$INSTDIR\lt4402.exe,0"
  WriteRegStr HKCR "lt4402.codeplug\shell\open\command" "" '"$INSTDIR\lt4402.exe" "%1"'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 HKCR ".kvf" ""
  StrCmp $0 "lt4402.codeplug" 0 +2
  DeleteRegKey HKCR ".kvf"
  DeleteRegKey HKCR "lt4402.codeplug"
]=])
include(CPack)
