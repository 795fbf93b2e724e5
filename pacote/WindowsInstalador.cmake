# Instalador do Windows (cpack -G NSIS): o programa, o vora-demo, as bibliotecas do Qt (pelo
# windeployqt, com o driver QIBASE) e os arquivos do Firebird 3 ao lado do programa: o cliente
# fbclient.dll e o motor embarcado (plugins/engine12.dll), com as mensagens, o ICU e os
# conjuntos de caracteres (intl/, para o WIN1252). A pasta padrão é C:\VORA_8, a da suíte: o
# vora.ini e o LOG_ERROS.XML ficam na pasta do programa. Um atalho no menu Iniciar.
if(NOT FIREBIRD_DIR)
  message(FATAL_ERROR "No Windows defina FIREBIRD_DIR com a pasta do kit do Firebird 3 (veja o README).")
endif()

install(TARGETS siga-tcmba vora-demo RUNTIME DESTINATION . RUNTIME_DEPENDENCY_SET siga_dependencias)

# Qt: as DLLs, a plataforma de janelas, a impressão e os drivers SQL (qsqlibase.dll).
get_target_property(SIGA_QMAKE Qt6::qmake IMPORTED_LOCATION)
get_filename_component(SIGA_QT_BIN "${SIGA_QMAKE}" DIRECTORY)
find_program(SIGA_WINDEPLOYQT windeployqt HINTS "${SIGA_QT_BIN}" REQUIRED)
install(CODE "
  execute_process(COMMAND \"${SIGA_WINDEPLOYQT}\" --no-compiler-runtime --no-translations
                          --dir \"\${CMAKE_INSTALL_PREFIX}\" \"\${CMAKE_INSTALL_PREFIX}/siga-tcmba.exe\"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"windeployqt falhou (\${rc})\")
  endif()
  if(NOT EXISTS \"\${CMAKE_INSTALL_PREFIX}/sqldrivers/qsqlibase.dll\")
    message(FATAL_ERROR \"Falta o driver QIBASE do Qt (sqldrivers/qsqlibase.dll): compile-o como diz o README.\")
  endif()
")
# As DLLs de que os dois programas dependem (FreeXL, minizip, zlib, a biblioteca do compilador),
# achadas pelo próprio CMake nas pastas do compilador e das bibliotecas; as do sistema ficam de fora.
get_filename_component(SIGA_COMPILADOR_BIN "${CMAKE_CXX_COMPILER}" DIRECTORY)
set(SIGA_PASTAS_DLL "${SIGA_COMPILADOR_BIN}" "${SIGA_QT_BIN}")
foreach(pasta ${FREEXL_LIBRARY_DIRS} ${MINIZIP_LIBRARY_DIRS})
  list(APPEND SIGA_PASTAS_DLL "${pasta}/../bin")
endforeach()
install(RUNTIME_DEPENDENCY_SET siga_dependencias DESTINATION .
  PRE_EXCLUDE_REGEXES "api-ms-.*" "ext-ms-.*" "fbclient\\.dll"
  POST_EXCLUDE_REGEXES ".*[Ss]ystem32/.*\\.dll"
  DIRECTORIES ${SIGA_PASTAS_DLL})
if(MSVC)
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
  include(InstallRequiredSystemLibraries)
endif()

# Firebird 3: o cliente e o motor embarcado, como o kit do Windows os organiza.
file(GLOB SIGA_FB_RAIZ
  "${FIREBIRD_DIR}/fbclient.dll" "${FIREBIRD_DIR}/ib_util.dll" "${FIREBIRD_DIR}/icu*.dll"
  "${FIREBIRD_DIR}/msvcp*.dll" "${FIREBIRD_DIR}/vcruntime*.dll" "${FIREBIRD_DIR}/zlib1.dll"
  "${FIREBIRD_DIR}/firebird.msg" "${FIREBIRD_DIR}/icudt*.dat" "${FIREBIRD_DIR}/firebird.conf"
  "${FIREBIRD_DIR}/plugins.conf" "${FIREBIRD_DIR}/databases.conf" "${FIREBIRD_DIR}/security3.fdb")
if(NOT SIGA_FB_RAIZ MATCHES "fbclient.dll")
  message(FATAL_ERROR "fbclient.dll não está em FIREBIRD_DIR=${FIREBIRD_DIR}")
endif()
if(NOT EXISTS "${FIREBIRD_DIR}/plugins/engine12.dll")
  message(FATAL_ERROR "O motor embarcado (plugins/engine12.dll) não está em FIREBIRD_DIR=${FIREBIRD_DIR}")
endif()
install(FILES ${SIGA_FB_RAIZ} DESTINATION .)
install(DIRECTORY "${FIREBIRD_DIR}/plugins/" DESTINATION plugins)
install(DIRECTORY "${FIREBIRD_DIR}/intl/" DESTINATION intl)

set(CPACK_GENERATOR "NSIS")
set(CPACK_PACKAGE_NAME "siga-tcmba")
set(CPACK_PACKAGE_VENDOR "siga-tcmba")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Geração dos arquivos TXT do SIGA (TCM-BA)")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "VORA_8")
set(CPACK_NSIS_INSTALL_ROOT "C:")
set(CPACK_NSIS_DISPLAY_NAME "SIGA TCM-BA")
set(CPACK_NSIS_PACKAGE_NAME "SIGA TCM-BA ${PROJECT_VERSION}")
# O atalho do menu Iniciar: programa e texto.
set(CPACK_PACKAGE_EXECUTABLES "siga-tcmba;SIGA TCM-BA")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "siga-tcmba.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_FILE_NAME "siga-tcmba-${PROJECT_VERSION}-win64")
include(CPack)
