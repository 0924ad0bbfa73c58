# The layers of src/ include only downward, sibling layers never each
# other, and no unit (a header and its source, counted as one) reaches
# itself through others: each file's quoted includes are read, and any
# include of a higher or sibling layer, of an unknown folder, of a library
# header from a public one, or any loop among units fails with the files
# named.
# Run as cmake -DSOURCE=<root> -P couches_test.cmake.
cmake_minimum_required(VERSION 3.22)

# Top to bottom: the public classes, the exports, Scilab's text, what an
# export asks of any target, then side by side the model of a figure and
# the writing of bytes that any script shares, the files, the messages.
# Layers on one level, joined by "|", are siblings.
set(couches racine exports scilab cible "modele|ecriture" fichiers messages)

# The level of a path's layer (-1 outside every layer), and the layer.
function(rang chemin sortie)
    set(couche racine)
    if(chemin MATCHES "^([a-z]+)/")
        set(couche "${CMAKE_MATCH_1}")
    endif()
    set(r -1)
    set(k 0)
    foreach(niveau IN LISTS couches)
        string(REPLACE "|" ";" freres "${niveau}")
        if(couche IN_LIST freres)
            set(r ${k})
        endif()
        math(EXPR k "${k} + 1")
    endforeach()
    set(${sortie} ${r} PARENT_SCOPE)
    set(${sortie}_couche ${couche} PARENT_SCOPE)
endfunction()

set(erreurs "")
file(GLOB_RECURSE fichiers RELATIVE "${SOURCE}/src"
    "${SOURCE}/src/*.h" "${SOURCE}/src/*.cpp")
foreach(f IN LISTS fichiers)
    file(STRINGS "${SOURCE}/src/${f}" lignes REGEX "^#include \"")
    rang("${f}" haut)
    if(haut EQUAL -1)
        string(APPEND erreurs "src/${f}: in no layer\n")
    endif()
    set(inclus "")
    foreach(l IN LISTS lignes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" i "${l}")
        rang("${i}" bas)
        if(NOT i MATCHES "/" AND haut_couche STREQUAL "racine"
                AND EXISTS "${SOURCE}/src/${i}")
            # The public classes' own header, beside them.
        elseif(NOT i MATCHES "/")
            string(APPEND erreurs "src/${f}: \"${i}\" without its layer's folder\n")
        elseif(bas EQUAL -1 OR NOT EXISTS "${SOURCE}/src/${i}")
            string(APPEND erreurs "src/${f}: \"${i}\" is in no layer\n")
        elseif(bas LESS haut)
            string(APPEND erreurs "src/${f}: includes \"${i}\", a higher layer\n")
        elseif(bas EQUAL haut AND NOT bas_couche STREQUAL haut_couche)
            string(APPEND erreurs "src/${f}: includes \"${i}\", a sibling layer\n")
        endif()
        # Units: a file without its extension.
        string(REGEX REPLACE "\\.[a-z]+$" "" u "${i}")
        string(REGEX REPLACE "\\.[a-z]+$" "" soi "${f}")
        if(NOT u STREQUAL soi)
            list(APPEND inclus_${soi} "${u}")
        endif()
    endforeach()
endforeach()

# A loop: a unit reached again from itself, through its header or its
# source.
set(unites "")
foreach(f IN LISTS fichiers)
    string(REGEX REPLACE "\\.[a-z]+$" "" u "${f}")
    list(APPEND unites "${u}")
endforeach()
list(REMOVE_DUPLICATES unites)
# Each loop told once, from the first of its units in alphabetical order:
# the path goes through no unit before its start.
function(parcourir u chemin)
    list(GET chemin 0 depart)
    foreach(i IN LISTS inclus_${u})
        if(i STREQUAL depart)
            list(JOIN chemin " -> " texte)
            string(APPEND erreurs "loop: ${texte} -> ${i}\n")
            set(erreurs "${erreurs}" PARENT_SCOPE)
            continue()
        endif()
        if(i IN_LIST chemin OR i STRLESS depart)
            continue()
        endif()
        set(suite ${chemin} ${i})
        parcourir("${i}" "${suite}")
        set(erreurs "${erreurs}" PARENT_SCOPE)
    endforeach()
endfunction()
foreach(u IN LISTS unites)
    parcourir("${u}" "${u}")
endforeach()

# The public headers include only one another and the standard library.
file(GLOB publics "${SOURCE}/include/foncnum/*.h")
foreach(p IN LISTS publics)
    file(STRINGS "${p}" lignes REGEX "^#include \"")
    if(lignes)
        string(APPEND erreurs "${p}: includes a library header: ${lignes}\n")
    endif()
endforeach()

if(erreurs)
    message(FATAL_ERROR "${erreurs}")
endif()
