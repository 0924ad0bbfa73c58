# One test of a course project (foncnumCours.cmake), run by ctest as
# cmake -P: FONCNUM_MODE scilab runs FONCNUM_PROGRAMME, then FONCNUM_SCRIPT
# and FONCNUM_VERIFICATION in scilab-cli; rendu renders FONCNUM_SCRIPT into
# FONCNUM_IMAGE. FONCNUM_COMMANDE is the command found (OFF when
# forbidden, empty when missing). A missing or forbidden command fails,
# with what to do, or with FONCNUM_SAUTER prints the line ctest reads as a
# skip.
cmake_minimum_required(VERSION 3.22)

# The command missing: said, then a skip or a failure.
macro(sans_commande raison)
    if(FONCNUM_SAUTER)
        message("foncnum: skipped: ${raison}")
        return()
    endif()
    message(FATAL_ERROR "${raison} (or give SAUTER_SANS_SCILAB to skip this test without it)")
endmacro()

if(FONCNUM_MODE STREQUAL "scilab")
    set(variable FONCNUM_SCILAB_CLI)
    set(installer "install Scilab (apt-get install scilab-cli)")
else()
    set(variable FONCNUM_RENDU)
    set(installer "install foncnum with its render command and Scilab (apt-get install scilab xvfb xauth)")
endif()
set(aside "foncnum-tests/${FONCNUM_NOM}")
file(WRITE "${aside}.vide" "")
set(entree INPUT_FILE "${aside}.vide")

if(FONCNUM_MODE STREQUAL "scilab")
    execute_process(COMMAND "${FONCNUM_PROGRAMME}" ${entree}
        RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "${FONCNUM_PROGRAMME} failed (status ${statut})")
    endif()
endif()
if(NOT EXISTS "${FONCNUM_SCRIPT}")
    if(FONCNUM_MODE STREQUAL "scilab")
        message(FATAL_ERROR "${FONCNUM_PROGRAMME} wrote no ${FONCNUM_SCRIPT}")
    endif()
    message(FATAL_ERROR "no script ${FONCNUM_SCRIPT}: run the test of the program that writes it first")
endif()
if(FONCNUM_COMMANDE STREQUAL "")
    sans_commande("${variable} found nothing: ${installer}, or set ${variable} to its path")
elseif(FONCNUM_COMMANDE STREQUAL "OFF")
    sans_commande("${variable} forbids it (a false value, such as OFF): its tests cannot run")
endif()

if(FONCNUM_MODE STREQUAL "scilab")
    # The paths reach Scilab through the environment, never as code.
    file(WRITE "${aside}.sce" [[
funcprot(0);
deff("plot2d(varargin)", "");
funcprot(1);
exec(getenv("FONCNUM_SCRIPT"), -1);
if getenv("FONCNUM_VERIFICATION", "") <> "" then
    exec(getenv("FONCNUM_VERIFICATION"), -1);
end
exit(0);
]])
    set(ENV{FONCNUM_SCRIPT} "${FONCNUM_SCRIPT}")
    set(ENV{FONCNUM_VERIFICATION} "${FONCNUM_VERIFICATION}")
    execute_process(COMMAND "${FONCNUM_COMMANDE}" -nb -quit -f "${aside}.sce"
        ${entree} RESULT_VARIABLE statut TIMEOUT 540)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "Scilab (${FONCNUM_COMMANDE}) failed on ${FONCNUM_SCRIPT} (status ${statut})")
    endif()
    message("Scilab ran ${FONCNUM_SCRIPT} ${FONCNUM_VERIFICATION}")
else()
    execute_process(COMMAND "${FONCNUM_COMMANDE}" --delai 540 -- "${FONCNUM_SCRIPT}" "${FONCNUM_IMAGE}"
        ${entree} RESULT_VARIABLE statut ERROR_VARIABLE erreurs)
    if(statut EQUAL 3)
        sans_commande("${erreurs}")
    elseif(NOT statut EQUAL 0)
        message(FATAL_ERROR "${FONCNUM_COMMANDE} failed on ${FONCNUM_SCRIPT} (status ${statut}):\n${erreurs}")
    endif()
    message("rendered ${FONCNUM_IMAGE}")
endif()
