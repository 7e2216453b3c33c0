# Run by CPack on the staged package: the game's executable goes from usr/bin to usr/games.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/quillora ${staged}/games/quillora)
