# Runs at install time, when the prefix is known (cmake --install --prefix may differ from the configured one): writes
# the desktop entry with the installed program's full path and installs it. Takes QOR_DESKTOP_TEMPLATE and
# QOR_DESKTOP_OUTPUT from the install rules.
get_filename_component(qor_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(qor_program "${qor_prefix}/bin/qor")

# TryExec is a plain string value; Exec is split at blanks and gives meaning to quotes, $, ` and \, so a path with
# any of those is quoted and its specials escaped. Both are string values, whose backslashes are doubled.
string(REPLACE "\\" "\\\\" QOR_DESKTOP_TRYEXEC "${qor_program}")
string(REPLACE "%" "%%" qor_exec "${qor_program}")
if(qor_exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" qor_exec "${qor_exec}")
    set(qor_exec "\"${qor_exec}\"")
endif()
string(REPLACE "\\" "\\\\" QOR_DESKTOP_EXEC "${qor_exec}")

configure_file("${QOR_DESKTOP_TEMPLATE}" "${QOR_DESKTOP_OUTPUT}" @ONLY)
file(INSTALL "${QOR_DESKTOP_OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
