# A course project's tests, from find_package(foncnum): a program's script
# run in scilab-cli, and its picture rendered, each as one CTest test.
#
#   foncnum_ajouter_test_scilab(NOM PROGRAMME SCRIPT
#                               [VERIFICATION fichier.sce] [SAUTER_SANS_SCILAB])
#     runs PROGRAMME (a target or a path; standard input empty) in the
#     build directory, then SCRIPT, which it wrote there, in scilab-cli
#     (-nb -quit; plot2d does nothing there), then the checking script
#     VERIFICATION in the same session. Fails when the program or Scilab
#     fails (an error in either script), or when SCRIPT was not written.
#   foncnum_ajouter_rendu(NOM SCRIPT IMAGE [SAUTER_SANS_SCILAB])
#     renders SCRIPT into IMAGE with foncnum-rendu; after the test of
#     foncnum_ajouter_test_scilab that writes SCRIPT, when it was added
#     before and both are run. Fails when SCRIPT is missing.
#
# Scilab missing, or forbidden, fails the test with what to do, unless
# SAUTER_SANS_SCILAB is given: then ctest counts it skipped, not passed.
# The commands used, each one cache variable: FONCNUM_SCILAB_CLI and
# FONCNUM_RENDU, a path (or a name on PATH), OFF (or any false value) to
# forbid it, empty to find it: scilab-cli on PATH, foncnum-rendu beside
# this package's installed commands, then on PATH. What is found is never
# written back, so a value set holds, and an empty one is looked for again
# at each configure.
include_guard(GLOBAL)

set(FONCNUM_SCILAB_CLI "" CACHE STRING
    "scilab-cli for foncnum_ajouter_test_scilab: a path, OFF to forbid it, empty to find it on PATH")
set(FONCNUM_RENDU "" CACHE STRING
    "foncnum-rendu for foncnum_ajouter_rendu: a path, OFF to forbid it, empty to find it")

# The command the cache variable names: its path, OFF when forbidden, empty
# when none was found.
function(_foncnum_commande variable sortie)
    set(valeur "${${variable}}")
    if(valeur STREQUAL "")
        get_property(commandes GLOBAL PROPERTY FONCNUM_COMMANDES)
        find_program(_foncnum_chemin NAMES ${ARGN} NO_CACHE HINTS ${commandes})
        if(NOT _foncnum_chemin)
            set(_foncnum_chemin "")
        endif()
    elseif(NOT valeur)
        set(_foncnum_chemin OFF)
    else()
        set(_foncnum_chemin "${valeur}")
    endif()
    set(${sortie} "${_foncnum_chemin}" PARENT_SCOPE)
endfunction()

function(_foncnum_absolu chemin base sortie)
    get_filename_component(absolu "${chemin}" ABSOLUTE BASE_DIR "${base}")
    set(${sortie} "${absolu}" PARENT_SCOPE)
endfunction()

function(_foncnum_ajouter nom sauter)
    add_test(NAME ${nom} COMMAND ${CMAKE_COMMAND} -DFONCNUM_NOM=${nom}
        -DFONCNUM_SAUTER=${sauter} ${ARGN}
        -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/foncnumLancerTest.cmake")
    set_tests_properties(${nom} PROPERTIES TIMEOUT 600)
    if(sauter)
        set_tests_properties(${nom} PROPERTIES
            SKIP_REGULAR_EXPRESSION "foncnum: skipped: ")
    endif()
endfunction()

function(foncnum_ajouter_test_scilab nom programme script)
    cmake_parse_arguments(PARSE_ARGV 3 _foncnum "SAUTER_SANS_SCILAB"
        "VERIFICATION" "")
    if(_foncnum_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "foncnum_ajouter_test_scilab(${nom}): unexpected arguments: ${_foncnum_UNPARSED_ARGUMENTS}")
    endif()
    if(TARGET ${programme})
        set(programme "$<TARGET_FILE:${programme}>")
    endif()
    _foncnum_absolu("${script}" "${CMAKE_CURRENT_BINARY_DIR}" script)
    set(verification "")
    if(DEFINED _foncnum_VERIFICATION)
        _foncnum_absolu("${_foncnum_VERIFICATION}" "${CMAKE_CURRENT_SOURCE_DIR}"
            verification)
        if(NOT EXISTS "${verification}")
            message(FATAL_ERROR "foncnum_ajouter_test_scilab(${nom}): no checking script ${verification}")
        endif()
    endif()
    _foncnum_commande(FONCNUM_SCILAB_CLI scilab scilab-cli WScilex-cli Scilex)
    _foncnum_ajouter(${nom} "${_foncnum_SAUTER_SANS_SCILAB}" -DFONCNUM_MODE=scilab
        "-DFONCNUM_PROGRAMME=${programme}" "-DFONCNUM_SCRIPT=${script}"
        "-DFONCNUM_VERIFICATION=${verification}" "-DFONCNUM_COMMANDE=${scilab}")
    set_property(GLOBAL PROPERTY "FONCNUM_ECRIT:${script}" ${nom})
endfunction()

function(foncnum_ajouter_rendu nom script image)
    cmake_parse_arguments(PARSE_ARGV 3 _foncnum "SAUTER_SANS_SCILAB" "" "")
    if(_foncnum_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "foncnum_ajouter_rendu(${nom}): unexpected arguments: ${_foncnum_UNPARSED_ARGUMENTS}")
    endif()
    _foncnum_absolu("${script}" "${CMAKE_CURRENT_BINARY_DIR}" script)
    _foncnum_absolu("${image}" "${CMAKE_CURRENT_BINARY_DIR}" image)
    _foncnum_commande(FONCNUM_RENDU rendu foncnum-rendu)
    _foncnum_ajouter(${nom} "${_foncnum_SAUTER_SANS_SCILAB}" -DFONCNUM_MODE=rendu
        "-DFONCNUM_SCRIPT=${script}" "-DFONCNUM_IMAGE=${image}"
        "-DFONCNUM_COMMANDE=${rendu}")
    get_property(ecrit GLOBAL PROPERTY "FONCNUM_ECRIT:${script}")
    if(ecrit)
        set_tests_properties(${nom} PROPERTIES DEPENDS ${ecrit})
    endif()
endfunction()
