# Copies one file of the installed SWF player, or stops the build saying how to install it.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "The SWF player file ${FILE} is missing: run tools/npm-setup.sh "
                      "(npm ci in flashplayer/player) and build again.")
endif()
get_filename_component(dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${FILE}" "${OUT}")
