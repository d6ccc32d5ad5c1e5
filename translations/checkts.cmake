# SPDX-FileCopyrightText: 2026 Quillfen
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles a .ts file with lrelease and fails on anything a translator has still to do: a text
# untranslated or unfinished, or an entry vanished or obsolete (its text no longer in the
# sources). Run as a script:
#     cmake -DLRELEASE=lrelease -DTS=tintara_de.ts [-DQM=tintara_de.qm] -P checkts.cmake
# With -DLUPDATE=lupdate -DLUPDATE_ARGUMENTS=a|b|... -DWORK=dir it first brings a copy of the .ts in
# dir up to date with the sources, as the update_translations target would, and checks that
# copy: so the .ts in the tree is found out when the sources have texts it lacks.
cmake_minimum_required(VERSION 3.22)

foreach(variable LRELEASE TS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "checkts.cmake needs -D${variable}=...")
    endif()
endforeach()
get_filename_component(name ${TS} NAME)
set(checked ${TS})

if(DEFINED LUPDATE)
    file(MAKE_DIRECTORY ${WORK})
    set(checked ${WORK}/${name})
    file(COPY_FILE ${TS} ${checked})
    string(REPLACE "|" ";" arguments "${LUPDATE_ARGUMENTS}")
    execute_process(COMMAND ${LUPDATE} ${arguments} -ts ${checked}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
    endif()
    # lupdate warns on stderr about a tr() whose context it cannot work out; such a text would
    # land in a context the program never looks it up in.
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "lupdate warns about the sources:\n${err}")
    endif()
endif()

if(NOT DEFINED QM)
    set(QM ${checked}.qm)
endif()
execute_process(COMMAND ${LRELEASE} ${checked} -qm ${QM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(problems "")
if(NOT status EQUAL 0)
    string(APPEND problems "lrelease failed: ${out}${err}\n")
endif()
if(NOT out MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    string(APPEND problems "lrelease did not say what it generated: ${out}${err}\n")
elseif(NOT CMAKE_MATCH_3 EQUAL 0)
    string(APPEND problems "${CMAKE_MATCH_3} unfinished translation(s)\n")
endif()
if(out MATCHES "Ignored ([0-9]+) untranslated source text")
    string(APPEND problems "${CMAKE_MATCH_1} untranslated text(s)\n")
endif()

# Names the texts to see to. The file's own ";" and brackets would split or join CMake's list
# items, so they stand in as tags no XML text can hold while the entries are listed.
file(READ ${checked} content)
string(REPLACE ";" "<semicolon>" content "${content}")
string(REPLACE "[" "<open>" content "${content}")
string(REPLACE "]" "<close>" content "${content}")
set(space "[ \t\r\n]*")
string(REGEX MATCHALL
    "<source>[^<]*</source>${space}(<comment>[^<]*</comment>${space})?(<extracomment>[^<]*</extracomment>${space})?<translation type=\"[a-z]+\""
    entries "${content}")
# A translation left empty without being marked unfinished: lrelease counts it as finished, and
# the program would show the English text.
string(REGEX MATCHALL
    "<source>[^<]*</source>${space}(<comment>[^<]*</comment>${space})?(<extracomment>[^<]*</extracomment>${space})?<translation>(${space}<numerusform>[^<]*</numerusform>)*${space}(<numerusform></numerusform>)"
    empty_forms "${content}")
string(REGEX MATCHALL
    "<source>[^<]*</source>${space}(<comment>[^<]*</comment>${space})?(<extracomment>[^<]*</extracomment>${space})?<translation></translation>"
    empty "${content}")
list(APPEND entries ${empty} ${empty_forms})
set(vanished 0)
foreach(entry IN LISTS entries)
    if(entry MATCHES "type=\"([a-z]+)\"")
        set(type ${CMAKE_MATCH_1})
    else()
        set(type empty)
    endif()
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REPLACE "<open>" "[" text "${text}")
    string(REPLACE "<close>" "]" text "${text}")
    string(APPEND problems "  ${type}: ${text}\n")
    if(type STREQUAL "vanished" OR type STREQUAL "obsolete")
        math(EXPR vanished "${vanished} + 1")
    endif()
endforeach()
if(vanished GREATER 0)
    string(APPEND problems
        "${vanished} entry(ies) whose text the sources no longer have: delete them\n")
endif()

if(NOT problems STREQUAL "")
    file(REMOVE ${QM})
    message(FATAL_ERROR "${name} is not finished:\n${problems}"
        "Translate each text in ${TS} and remove its type=\"unfinished\"; delete vanished "
        "entries. (cmake --build --preset debug --target update_translations brings new texts "
        "in.)")
endif()
