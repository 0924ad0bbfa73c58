# The layers of src/ include only downward, and no header includes itself
# through others: each file's quoted includes are read, and any include of
# a higher layer, of an unknown folder, of a library header from a public
# one, or any loop among headers fails with the files named.
# Run as cmake -DSOURCE=<root> -P couches_test.cmake.
cmake_minimum_required(VERSION 3.22)

# Top to bottom: the public classes, the exports, Scilab's text, the model
# of a figure, the files, the messages.
set(couches racine exports scilab modele fichiers messages)

function(rang chemin sortie)
    if(chemin MATCHES "^([a-z]+)/")
        list(FIND couches "${CMAKE_MATCH_1}" r)
    else()
        set(r 0)
    endif()
    set(${sortie} ${r} PARENT_SCOPE)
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
        if(NOT i MATCHES "/")
            string(APPEND erreurs "src/${f}: \"${i}\" without its layer's folder\n")
        elseif(bas EQUAL -1 OR NOT EXISTS "${SOURCE}/src/${i}")
            string(APPEND erreurs "src/${f}: \"${i}\" is in no layer\n")
        elseif(bas LESS haut)
            string(APPEND erreurs "src/${f}: includes \"${i}\", a higher layer\n")
        endif()
        list(APPEND inclus "${i}")
    endforeach()
    set(inclusions_${f} "${inclus}")
endforeach()

# A loop: a header reached again from itself.
function(parcourir f chemin)
    foreach(i IN LISTS inclusions_${f})
        if(i IN_LIST chemin)
            list(JOIN chemin " -> " texte)
            set(erreurs "${erreurs}loop: ${texte} -> ${i}\n" PARENT_SCOPE)
            return()
        endif()
        set(suite ${chemin} ${i})
        parcourir("${i}" "${suite}")
        set(erreurs "${erreurs}" PARENT_SCOPE)
    endforeach()
endfunction()
foreach(f IN LISTS fichiers)
    if(f MATCHES "\\.h$")
        parcourir("${f}" "${f}")
    endif()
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
