# Installs the build into a throw-away DESTDIR and checks what a user gets:
# every installed file in its place, the installed qz-cli on an empty home
# giving the factory settings, and a moved copy of the install still reading
# its own shipped files.
#
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DAPP_ID=... -P install_test.cmake

function(check_run)
  cmake_parse_arguments(RUN "" "OUTPUT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${RUN_COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${RUN_COMMAND}\n${out}\n${err}")
  endif()
  if(RUN_OUTPUT)
    set(${RUN_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()

function(check_same_file actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${actual}" "${expected}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${actual} is not a copy of ${expected}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(DEST ${WORK_DIR}/dest)
set(PREFIX ${DEST}/usr)

# 1. The install, as a package would be made: prefix /usr under DESTDIR.
set(ENV{DESTDIR} ${DEST})
check_run(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
unset(ENV{DESTDIR})

set(expected_files
  bin/qz
  bin/qz-cli
  share/qz/files/default.ini
  share/qz/help.html
  share/applications/${APP_ID}.desktop
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml
  share/man/man1/qz.1.gz
  share/man/man1/qz-cli.1.gz
  share/doc/qz/copyright
  share/doc/qz/changelog.gz)
foreach(f IN LISTS expected_files)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# Everything the program reads from its files/ folder ships.
file(GLOB shipped RELATIVE ${SOURCE_DIR}/files ${SOURCE_DIR}/files/*)
foreach(f IN LISTS shipped)
  check_same_file(${PREFIX}/share/qz/files/${f} ${SOURCE_DIR}/files/${f})
endforeach()

# 2. The installed qz-cli on an empty home: the home is made with the shipped
# factory file, and the first run's settings are the factory settings, the
# same as after a factory reset from that file.
set(first_home ${WORK_DIR}/empty-home)
file(MAKE_DIRECTORY ${first_home})
check_run(COMMAND ${PREFIX}/bin/qz-cli settings --home ${first_home} OUTPUT first_run)
check_same_file(${first_home}/files/default.ini ${SOURCE_DIR}/files/default.ini)
if(NOT IS_DIRECTORY ${first_home}/set)
  message(FATAL_ERROR "the new home has no set/ folder")
endif()
if(NOT first_run MATCHES "(^|\n)MMegethos=22\n" OR NOT first_run MATCHES "(^|\n)normal=BZ Byzantina\n")
  message(FATAL_ERROR "the first run's settings are not the factory ones:\n${first_run}")
endif()
set(reset_home ${WORK_DIR}/reset-home)
check_run(COMMAND ${PREFIX}/bin/qz-cli factory-reset --home ${reset_home})
check_run(COMMAND ${PREFIX}/bin/qz-cli settings --home ${reset_home} OUTPUT after_reset)
if(NOT first_run STREQUAL after_reset)
  message(FATAL_ERROR "first run:\n${first_run}\nafter a factory reset from the shipped file:\n${after_reset}")
endif()

# 3. A moved install reads the files shipped beside it, not the ones built in:
# its factory file is edited, and a new home must get the edited one.
set(MOVED ${WORK_DIR}/moved/opt/somewhere)
file(MAKE_DIRECTORY ${MOVED})
file(COPY ${PREFIX}/bin ${PREFIX}/share DESTINATION ${MOVED})
file(READ ${MOVED}/share/qz/files/default.ini factory)
string(REGEX REPLACE "(^|\n)MMegethos=[0-9]+" "\\1MMegethos=31" edited "${factory}")
if(edited STREQUAL factory)
  message(FATAL_ERROR "default.ini has no MMegethos key to edit")
endif()
file(WRITE ${MOVED}/share/qz/files/default.ini "${edited}")
set(moved_home ${WORK_DIR}/moved-home)
check_run(COMMAND ${MOVED}/bin/qz-cli factory-reset --home ${moved_home})
check_run(COMMAND ${MOVED}/bin/qz-cli settings --home ${moved_home} OUTPUT moved_settings)
if(NOT moved_settings MATCHES "(^|\n)MMegethos=31\n")
  message(FATAL_ERROR "the moved install did not read its own default.ini:\n${moved_settings}")
endif()
check_same_file(${moved_home}/files/default.ini ${MOVED}/share/qz/files/default.ini)

message(STATUS "installed under ${PREFIX}; a moved copy under ${MOVED} reads its own files")
