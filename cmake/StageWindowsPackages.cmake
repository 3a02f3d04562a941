# cmake -DSTAGE=DIR -DEPOCH=SECONDS -DSCR=FILE -DLICENCE=FILE -DREADME=FILE
#       -DICON=FILE -DSETUP_PICTURE=FILE -DDESIGNS="FILE;..." -P StageWindowsPackages.cmake
# Copies what the Windows packages hold into DIR, anew: the saver, designs/,
# README.txt, LICENSE.txt, the icon wixl and makensis embed and the setup
# program's picture. Every file gets the same
# permissions and, where touch can set it, the time EPOCH, because the zip
# keeps the permissions and the MSI's cabinet keeps the times.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/designs)
set(_permissions FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY ${SCR} ${README} ${ICON} ${SETUP_PICTURE} DESTINATION ${STAGE} ${_permissions})
file(COPY ${LICENCE} DESTINATION ${STAGE} ${_permissions})
get_filename_component(_licence_name ${LICENCE} NAME)
file(RENAME ${STAGE}/${_licence_name} ${STAGE}/LICENSE.txt)
file(COPY ${DESIGNS} DESTINATION ${STAGE}/designs ${_permissions})

find_program(_touch touch)
if(_touch)
  file(GLOB_RECURSE _staged ${STAGE}/*)
  execute_process(COMMAND ${_touch} -d @${EPOCH} ${_staged} COMMAND_ERROR_IS_FATAL ANY)
endif()
