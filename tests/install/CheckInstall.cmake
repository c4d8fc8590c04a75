# Installs the built program into a scratch folder (DESTDIR) under a few prefixes and checks what a desktop sees:
# the entry starts the installed program, the icon it names is there in every size, the AppStream description and the
# entry pass their validators, and the uninstall removes every installed file.
# cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DSOURCE=<source dir> -DAPP_ID=<id> -P CheckInstall.cmake
foreach(tool desktop-file-validate appstreamcli)
    find_program(qor_${tool} ${tool})
    if(NOT qor_${tool})
        message(FATAL_ERROR "${tool} is missing: run scripts/install-deps")
    endif()
endforeach()

# expect(<message> <condition>...): reports the message unless the condition (as if() takes it) holds.
function(expect text)
    if(NOT (${ARGN}))
        message(SEND_ERROR "${text}")
    endif()
endfunction()

# A real install's manifest, which `make uninstall` reads, must survive the test's installs.
set(manifest "${BUILD}/install_manifest.txt")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(EXISTS "${manifest}")
    file(COPY_FILE "${manifest}" "${WORK}/saved_manifest.txt")
endif()

# A prefix of the system's, one of its own, and one with a blank that the entry's command line must quote.
foreach(prefix "/usr/local" "/opt/qor" "/opt/qor reading")
    set(root "${WORK}/root")
    set(tree "${root}${prefix}")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${root}" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    expect("install to ${prefix} failed: ${err}" rc EQUAL 0)

    foreach(file bin/qor help/book.zip flash/menue_read.qml localization/ru/FormRead
                 share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
                 share/icons/hicolor/scalable/apps/${APP_ID}.svg)
        expect("${prefix}: ${file} was not installed" EXISTS "${tree}/${file}")
    endforeach()
    # Each PNG is the size its folder names (width and height from the PNG header).
    foreach(size 16 22 24 32 48 64 128 256)
        set(png "${tree}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
        if(NOT EXISTS "${png}")
            message(SEND_ERROR "${prefix}: no ${size}x${size} icon")
            continue()
        endif()
        file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
        math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${hex}" 2 -1 hex)
        string(LENGTH "${hex}" length)
        while(length LESS 8)
            string(PREPEND hex "0")
            string(LENGTH "${hex}" length)
        endwhile()
        expect("${prefix}: the ${size}x${size} icon is not ${size} pixels square" header STREQUAL "${hex}${hex}")
    endforeach()

    set(entry "${tree}/share/applications/${APP_ID}.desktop")
    if(EXISTS "${entry}")
        file(STRINGS "${entry}" exec REGEX "^Exec=")
        file(STRINGS "${entry}" tryexec REGEX "^TryExec=")
        file(STRINGS "${entry}" icon REGEX "^Icon=")
        if(prefix MATCHES " ")
            set(expected "Exec=\"${prefix}/bin/qor\"")
        else()
            set(expected "Exec=${prefix}/bin/qor")
        endif()
        expect("${prefix}: '${exec}' instead of '${expected}'" exec STREQUAL expected)
        expect("${prefix}: '${tryexec}'" tryexec STREQUAL "TryExec=${prefix}/bin/qor")
        expect("${prefix}: the entry names the icon '${icon}'" icon STREQUAL "Icon=${APP_ID}")
        execute_process(COMMAND ${qor_desktop-file-validate} "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                        ERROR_VARIABLE out)
        expect("${prefix}: desktop-file-validate: ${out}" rc EQUAL 0)
        string(STRIP "${out}" out)
        expect("${prefix}: desktop-file-validate warns: ${out}" out MATCHES "^$")
    endif()
    execute_process(COMMAND ${qor_appstreamcli} validate --no-net --no-color
                            "${tree}/share/metainfo/${APP_ID}.metainfo.xml"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    expect("${prefix}: appstreamcli validate: ${out}" rc EQUAL 0)

    # The uninstall removes every file of this install's manifest, and the program's data folders with them.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${root}" ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P
                            "${SOURCE}/cmake/Uninstall.cmake"
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    expect("${prefix}: uninstall failed: ${err}" rc EQUAL 0)
    file(GLOB_RECURSE left LIST_DIRECTORIES false "${root}/*")
    expect("${prefix}: left after uninstall: ${left}" NOT left)
    foreach(folder help flash sounds localization)
        expect("${prefix}: the empty folder ${folder} stays after uninstall" NOT EXISTS "${tree}/${folder}")
    endforeach()
endforeach()

file(REMOVE "${manifest}")
if(EXISTS "${WORK}/saved_manifest.txt")
    file(COPY_FILE "${WORK}/saved_manifest.txt" "${manifest}")
endif()
file(REMOVE_RECURSE "${WORK}")
