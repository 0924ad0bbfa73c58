# Configures tests/sous_projet, which adds foncnum with add_subdirectory:
# its public target must build, its private one must fail on messages.h.
#
# Variables: SOURCE, WORK, GENERATOR, CXX, CXXFLAGS, TOOLCHAIN.
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE "${WORK}")
set(options -G "${GENERATOR}" -DFONCNUM_SOURCE=${SOURCE}
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}")
if(TOOLCHAIN)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}/tests/sous_projet"
        -B "${WORK}" ${options}
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "configure failed:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}" --target publics
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "the public headers did not build:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}" --target prives
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(statut EQUAL 0)
    message(FATAL_ERROR "messages.h was reachable from a user's project")
endif()
if(NOT sortie MATCHES "messages\\.h")
    message(FATAL_ERROR "prives failed for another reason:\n${sortie}")
endif()
file(REMOVE_RECURSE "${WORK}")
