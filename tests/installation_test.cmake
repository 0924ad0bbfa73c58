# Installs the project into a temporary prefix, builds the examples against
# that prefix alone, runs them and checks the scripts they write.
#
# Variables: SOURCE, BUILD, CONFIG, WORK, GENERATOR, CXX, CXXFLAGS, STANDARD
# (the C++ standard of the build, the examples' too), and for a cross build
# TOOLCHAIN and EMULATOR.
cmake_minimum_required(VERSION 3.22)

function(lancer)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE statut
        OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "failed (${statut}): ${ARGN}\n${sortie}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/run")
set(prefixe "${WORK}/prefix")

# No build type, no configuration to name.
set(configuration)
if(CONFIG)
    set(configuration --config "${CONFIG}")
endif()
lancer(${CMAKE_COMMAND} --install "${BUILD}" ${configuration}
    --prefix "${prefixe}")

set(options -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
    -DCMAKE_PREFIX_PATH=${prefixe}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
    -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
    -DCMAKE_CXX_STANDARD=${STANDARD})
if(TOOLCHAIN)
    # A cross build looks for packages under its root paths only.
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
        -DCMAKE_FIND_ROOT_PATH=${prefixe})
endif()
# Builds and runs one example; it must print "fichier fini" only, once per
# script it writes (the second argument, 1 unless given).
function(exemple nom)
    set(fini "fichier fini\n")
    if(ARGC GREATER 1)
        string(REPEAT "fichier fini\n" ${ARGV1} fini)
    endif()
    lancer(${CMAKE_COMMAND} -S "${SOURCE}/examples/${nom}"
        -B "${WORK}/build-${nom}" ${options})
    lancer(${CMAKE_COMMAND} --build "${WORK}/build-${nom}" ${configuration})
    file(GLOB_RECURSE programme "${WORK}/build-${nom}/${nom}"
        "${WORK}/build-${nom}/${nom}.exe")
    list(GET programme 0 programme)
    execute_process(COMMAND ${EMULATOR} "${programme}"
        WORKING_DIRECTORY "${WORK}/run" RESULT_VARIABLE statut
        OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "${nom} exited with ${statut}: ${sortie}${erreurs}")
    endif()
    string(REPLACE "\r" "" sortie "${sortie}")
    if(NOT sortie STREQUAL fini)
        message(FATAL_ERROR "${nom}: unexpected output: [${sortie}]")
    endif()
endfunction()

exemple(sinus)
exemple(runge)
exemple(convergence)
exemple(tchebychev)
exemple(chaleur)
exemple(difference)
exemple(corde 2)
exemple(poisson)
exemple(onde)
exemple(stabilite)
exemple(lotka)
exemple(lorenz)
exemple(chaleur2d)

# The figures: one block, the session put aside, the data read, then
# drawn, then every curve's struct.
foreach(figure "runge:f,P5,P11,P21,noeuds" "convergence:trapezes,simpson"
        "tchebychev:f,P,noeuds" "chaleur:u,exacte,surface" "difference:e"
        "poisson:u,e,erreurs,pente" "onde:u,s" "stabilite:R,N" "lotka:f,trajectoire" "lorenz:a,b"
        "chaleur2d:u")
    string(REGEX REPLACE ":.*" "" nom "${figure}")
    string(REGEX REPLACE ".*:" "" courbes "${figure}")
    file(READ "${WORK}/run/${nom}.sci" script)
    string(REPLACE "\r\n" "\n" script "${script}")
    string(REPLACE ";" "@" script "${script}")
    set(fin "\n  \\[${courbes}\\]=%foncnum_d\\(:\\)@\n  clear %foncnum_lire %foncnum_figure %foncnum_d@\nend\n$")
    if(NOT script MATCHES "^if %t then\n  %foncnum_1=who@clear who@\n"
       OR NOT script MATCHES "\n  function _d=%foncnum_lire\\(\\)\n"
       OR NOT script MATCHES "${fin}")
        message(FATAL_ERROR "${nom}.sci: not the figure of ${courbes}")
    endif()
endforeach()

file(READ "${WORK}/run/sinus.sci" script)
string(REPLACE "\r\n" "\n" script "${script}")
# Semicolons would split CMake lists: "@" stands for them from here on.
string(REPLACE ";" "@" script "${script}")
string(REGEX MATCHALL "[^\n]*\n" lignes "${script}")
list(LENGTH lignes nbLignes)
if(NOT nbLignes EQUAL 3)
    message(FATAL_ERROR "expected 3 lines, got ${nbLignes}:\n${script}")
endif()
list(GET lignes 0 x)
list(GET lignes 1 y)
list(GET lignes 2 plot)
# 2*pi / 0.1 points after 0: 0, 0.1, ..., 6.2.
foreach(ligne x y)
    string(REGEX MATCHALL " [-0-9][^ ]*" nombres "${${ligne}}")
    list(LENGTH nombres n)
    if(NOT n EQUAL 63)
        message(FATAL_ERROR "${ligne}: expected 63 numbers:\n${${ligne}}")
    endif()
endforeach()
if(NOT x MATCHES "^  x=\\[ 0 0\\.1 0\\.2 0\\.3 0\\.4 .* 6\\.1 6\\.2 \\]@\n$")
    message(FATAL_ERROR "unexpected x line:\n${x}")
endif()
if(NOT y MATCHES "^  y=\\[ 0 0\\.0998334 0\\.198669 0\\.29552 .* -0\\.0830894 \\]@\n$")
    message(FATAL_ERROR "unexpected y line:\n${y}")
endif()
if(NOT plot STREQUAL "  plot2d(x,y)@\n")
    message(FATAL_ERROR "unexpected last line: ${plot}")
endif()

# Without CMake: the plain g++ line and the Makefile of the README, through
# pkg-config, against the installed package alone.
find_program(PKG_CONFIG pkg-config)
find_program(MAKE make)
if(PKG_CONFIG AND NOT EMULATOR)
    set(ENV{PKG_CONFIG_PATH} "")
    file(GLOB_RECURSE pc "${prefixe}/foncnum.pc")
    list(GET pc 0 pc)
    get_filename_component(dossierPc "${pc}" DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} "${dossierPc}")
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs foncnum
        RESULT_VARIABLE statut OUTPUT_VARIABLE drapeauxPc
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT statut EQUAL 0 OR NOT drapeauxPc MATCHES "-lfoncnum")
        message(FATAL_ERROR "pkg-config foncnum: ${drapeauxPc}")
    endif()
    separate_arguments(drapeauxPc UNIX_COMMAND "${drapeauxPc}")
    separate_arguments(drapeaux UNIX_COMMAND "${CXXFLAGS}")
    file(MAKE_DIRECTORY "${WORK}/simple")
    lancer(${CXX} ${drapeaux} -std=c++${STANDARD} "${SOURCE}/examples/sinus/sinus.cpp"
        ${drapeauxPc} -o "${WORK}/simple/sinus")
    file(COPY "${SOURCE}/examples/sinus/Makefile"
        "${SOURCE}/examples/sinus/sinus.cpp" DESTINATION "${WORK}/make")
    if(MAKE)
        lancer(${MAKE} -C "${WORK}/make" "CXX=${CXX} ${CXXFLAGS}")
    endif()
    foreach(programme "${WORK}/simple/sinus" "${WORK}/make/sinus")
        if(NOT EXISTS "${programme}" AND programme MATCHES "make" AND NOT MAKE)
            continue()
        endif()
        execute_process(COMMAND "${programme}" WORKING_DIRECTORY "${WORK}/run"
            RESULT_VARIABLE statut OUTPUT_VARIABLE sortie)
        if(NOT statut EQUAL 0 OR NOT sortie STREQUAL "fichier fini\n")
            message(FATAL_ERROR "${programme}: ${statut} ${sortie}")
        endif()
    endforeach()
endif()

# The render tool, installed as a command.
if(NOT EMULATOR)
    set(rendu "${prefixe}/bin/foncnum-rendu")
    execute_process(COMMAND "${rendu}" RESULT_VARIABLE statut
        ERROR_VARIABLE erreurs)
    if(NOT statut EQUAL 2 OR NOT erreurs STREQUAL
       "usage: foncnum-rendu [--delai SECONDS] [--echelle N] [--] SCRIPT PICTURE [SCRIPT PICTURE ...]\n  PICTURE: .png, .svg, .pdf or .gif\n")
        message(FATAL_ERROR "${rendu}: ${statut} ${erreurs}")
    endif()
endif()

# The course project: its tests, run by ctest, with Scilab as found, then
# forbidden, then named by the cache variables (stand-ins that fail, and a
# render command that finds no Scilab), then forbidden and not found where
# the test asked to be skipped without it.
if(NOT EMULATOR)
    set(cours "${WORK}/build-cours")
    lancer(${CMAKE_COMMAND} -S "${SOURCE}/examples/cours" -B "${cours}" ${options})
    lancer(${CMAKE_COMMAND} --build "${cours}" ${configuration})
    set(ctestConfiguration)
    if(CONFIG)
        set(ctestConfiguration -C "${CONFIG}")
    endif()
    # Configures DOSSIER with the options after the verdicts, runs its
    # tests; each verdict is TEST:Passed, Failed or Skipped, and TEXTE
    # must be in ctest's output.
    function(verdicts dossier texte verdicts)
        lancer(${CMAKE_COMMAND} ${ARGN} "${dossier}")
        execute_process(COMMAND ${CMAKE_CTEST_COMMAND} ${ctestConfiguration}
            -V WORKING_DIRECTORY "${dossier}"
            OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
        foreach(verdict IN LISTS verdicts)
            string(REPLACE ":" ";" verdict "${verdict}")
            list(GET verdict 0 test)
            list(GET verdict 1 attendu)
            if(NOT sortie MATCHES "Test +#[0-9]+: ${test} [.]+[* ]*${attendu} ")
                message(FATAL_ERROR "${dossier} ${ARGN}: ${test} not ${attendu}:\n${sortie}")
            endif()
        endforeach()
        if(NOT sortie MATCHES "${texte}")
            message(FATAL_ERROR "${dossier} ${ARGN}: no \"${texte}\" in:\n${sortie}")
        endif()
    endfunction()

    find_program(scilabCli scilab-cli NO_CACHE)
    find_program(scilab scilab NO_CACHE)
    find_program(xvfb xvfb-run NO_CACHE)
    if(scilabCli)
        set(euler "euler:Passed" "euler: error 0.0192")
    else()
        set(euler "euler:Failed" "FONCNUM_SCILAB_CLI found nothing")
    endif()
    list(GET euler 1 texte)
    list(REMOVE_AT euler 1)
    if(scilab AND xvfb)
        list(APPEND euler "euler-image:Passed")
    else()
        list(APPEND euler "euler-image:Skipped")
    endif()
    verdicts("${cours}" "${texte}" "${euler}")
    if(scilab AND xvfb AND NOT EXISTS "${cours}/euler.png")
        message(FATAL_ERROR "the course's picture was not written")
    endif()

    verdicts("${cours}" "FONCNUM_SCILAB_CLI forbids it"
        "euler:Failed;euler-image:Skipped"
        -DFONCNUM_SCILAB_CLI=OFF -DFONCNUM_RENDU=OFF)

    file(MAKE_DIRECTORY "${WORK}/substituts")
    file(WRITE "${WORK}/substituts/echec" "#!/bin/sh\nexit 1\n")
    file(WRITE "${WORK}/substituts/sans-scilab"
        "#!/bin/sh\necho 'scilab not found' >&2\nexit 3\n")
    file(CHMOD "${WORK}/substituts/echec" "${WORK}/substituts/sans-scilab"
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    verdicts("${cours}" "Scilab[^)]*/substituts/echec[)]"
        "euler:Failed;euler-image:Skipped"
        "-DFONCNUM_SCILAB_CLI=${WORK}/substituts/echec"
        "-DFONCNUM_RENDU=${WORK}/substituts/sans-scilab")

    # Asked to be skipped: Scilab forbidden, then out of sight.
    set(sauter "${WORK}/sauter")
    file(WRITE "${sauter}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.22)
project(sauter LANGUAGES CXX)
find_package(foncnum 0.1 REQUIRED)
enable_testing()
add_executable(euler \"${SOURCE}/examples/cours/euler.cpp\")
target_link_libraries(euler PRIVATE foncnum::foncnum)
foncnum_ajouter_test_scilab(euler euler euler.sci SAUTER_SANS_SCILAB)
")
    lancer(${CMAKE_COMMAND} -S "${sauter}" -B "${sauter}/build" ${options})
    lancer(${CMAKE_COMMAND} --build "${sauter}/build" ${configuration})
    verdicts("${sauter}/build" "foncnum: skipped: FONCNUM_SCILAB_CLI forbids it"
        "euler:Skipped" -DFONCNUM_SCILAB_CLI=scilab-cli-NOTFOUND)
    string(REPLACE ":" ";" dossiers "$ENV{PATH}:/bin:/usr/bin:/usr/local/bin")
    set(ignores)
    foreach(dossier IN LISTS dossiers)
        if(EXISTS "${dossier}/scilab-cli")
            list(APPEND ignores "${dossier}")
        endif()
    endforeach()
    file(WRITE "${WORK}/ignorer.cmake"
        "set(CMAKE_IGNORE_PATH \"${ignores}\" CACHE STRING \"\")\n")
    verdicts("${sauter}/build" "foncnum: skipped: FONCNUM_SCILAB_CLI found nothing"
        "euler:Skipped" -DFONCNUM_SCILAB_CLI= -C "${WORK}/ignorer.cmake")
endif()

file(REMOVE_RECURSE "${WORK}")
