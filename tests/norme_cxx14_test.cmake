# Each public header, included in a C++14 translation unit, stops the
# compiler at one error that names C++17, and nothing else.
#
# Variables: SOURCE, WORK, CXX, CXXFLAGS.
cmake_minimum_required(VERSION 3.22)

file(MAKE_DIRECTORY "${WORK}")
separate_arguments(drapeaux UNIX_COMMAND "${CXXFLAGS}")
foreach(entete Grille1D FoncNum1D Figure1D FoncNum2D Figure2D Animation1D
        ContenuPartage)
    file(WRITE "${WORK}/${entete}.cpp" "#include <foncnum/${entete}.h>\n")
    execute_process(COMMAND "${CXX}" ${drapeaux} -std=c++14 -fsyntax-only
            -I "${SOURCE}/include" "${WORK}/${entete}.cpp"
        RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(statut EQUAL 0)
        message(FATAL_ERROR "${entete}.h compiled as C++14")
    endif()
    string(REGEX MATCHALL "error:" erreurs "${sortie}")
    list(LENGTH erreurs nombre)
    if(NOT sortie MATCHES "foncnum needs C\\+\\+17" OR NOT nombre EQUAL 1)
        message(FATAL_ERROR "${entete}.h in C++14, ${nombre} errors:\n${sortie}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
