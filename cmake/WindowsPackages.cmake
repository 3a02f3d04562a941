# The Windows release packages, made in the build folder:
#   MiraboKun-<version>-windows-x64.zip  the portable zip: MiraboKun.scr,
#                                        designs/*.vxf, README.txt, LICENSE.txt
#                                        (when zip is found)
#   MiraboKun-<version>-setup.exe        the setup program a person clicks through
#                                        (res/windows/MiraboKun.nsi.in), when
#                                        makensis is found
#   MiraboKun-<version>-x64.msi          the installer for silent deployment
#                                        (res/windows/MiraboKun.wxs.in), when
#                                        wixl and msibuild are found
# All are part of ALL and are made from one staging folder (its files copied
# with fixed permissions and times), so that two builds of one commit give the
# same bytes. The time is SOURCE_DATE_EPOCH's at configure time, or a fixed one.

set(_package_dir ${CMAKE_BINARY_DIR}/windows-packages)
set(_stage ${_package_dir}/stage)
set(_zip ${CMAKE_BINARY_DIR}/MiraboKun-${PROJECT_VERSION}-windows-x64.zip)
set(_msi ${CMAKE_BINARY_DIR}/MiraboKun-${PROJECT_VERSION}-x64.msi)
set(_setup ${CMAKE_BINARY_DIR}/MiraboKun-${PROJECT_VERSION}-setup.exe)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  set(_epoch 1704067200)  # 2024-01-01 00:00:00 UTC
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH: set it for the one call.
set(_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
string(TIMESTAMP _epoch_utc "%Y-%m-%d %H:%M:%S" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_saved_epoch}")

file(GLOB _designs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/designs/*.vxf)
list(SORT _designs)
set(_design_names)
foreach(_design IN LISTS _designs)
  get_filename_component(_name ${_design} NAME)
  list(APPEND _design_names designs/${_name})
endforeach()
set(_licence ${PROJECT_SOURCE_DIR}/LICENSE)
set(_readme ${PROJECT_SOURCE_DIR}/res/windows/README.txt)
set(_icon ${PROJECT_SOURCE_DIR}/res/emblem.ico)
set(_setup_picture ${PROJECT_SOURCE_DIR}/res/windows/setup-picture.bmp)

add_custom_command(OUTPUT ${_package_dir}/stage.stamp
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${_stage} -DEPOCH=${_epoch}
    -DSCR=$<TARGET_FILE:mirabokun_scr> -DLICENCE=${_licence} -DREADME=${_readme}
    -DICON=${_icon} -DSETUP_PICTURE=${_setup_picture} "-DDESIGNS=${_designs}"
    -P ${PROJECT_SOURCE_DIR}/cmake/StageWindowsPackages.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_package_dir}/stage.stamp
  DEPENDS mirabokun_scr ${_designs} ${_licence} ${_readme} ${_icon} ${_setup_picture}
    ${PROJECT_SOURCE_DIR}/cmake/StageWindowsPackages.cmake
  COMMENT "Staging the files of the Windows packages"
  VERBATIM)
# One target stages, so that the two packages never stage at once.
add_custom_target(windows_package_stage DEPENDS ${_package_dir}/stage.stamp)

# zip, not cmake -E tar: tar's zip keeps each file's access and change times.
# -X leaves out those times and the owner; the listed order is the zip's
# order; TZ=UTC, because a zip stores local time.
find_program(MIRABO_ZIP zip)
if(MIRABO_ZIP)
  add_custom_command(OUTPUT ${_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_zip}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
      ${MIRABO_ZIP} -X -D -q ${_zip} MiraboKun.scr ${_design_names} README.txt LICENSE.txt
    WORKING_DIRECTORY ${_stage}
    DEPENDS ${_package_dir}/stage.stamp
    COMMENT "Making MiraboKun-${PROJECT_VERSION}-windows-x64.zip"
    VERBATIM)
  add_custom_target(windows_zip ALL DEPENDS ${_zip})
  add_dependencies(windows_zip windows_package_stage)
else()
  message(STATUS "No portable zip: zip not found")
endif()

# Fixed for good: Windows Installer knows the versions of one product by it,
# and the setup program an installed MSI.
set(MIRABO_MSI_UPGRADE_CODE 81DEED97-32FF-42AE-8AFD-0ABE61F9B44B)

# makensis takes the files by paths relative to the staging folder (-NOCD);
# @ONLY, because the script's own ${...} are its defines.
find_program(MIRABO_MAKENSIS makensis)
if(MIRABO_MAKENSIS)
  set(MIRABO_SETUP_FILE ${_setup})
  set(MIRABO_SETUP_DESIGN_FILES)
  set(MIRABO_SETUP_DESIGN_DELETES)
  foreach(_name IN LISTS _design_names)
    get_filename_component(_file ${_name} NAME)
    string(APPEND MIRABO_SETUP_DESIGN_FILES "  File \"designs\\${_file}\"\n")
    string(APPEND MIRABO_SETUP_DESIGN_DELETES "  Delete \"$INSTDIR\\Designs\\${_file}\"\n")
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/MiraboKun.nsi.in ${_package_dir}/MiraboKun.nsi @ONLY)
  add_custom_command(OUTPUT ${_setup}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_setup}
    COMMAND ${MIRABO_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8 ${_package_dir}/MiraboKun.nsi
    WORKING_DIRECTORY ${_stage}
    DEPENDS ${_package_dir}/stage.stamp ${_package_dir}/MiraboKun.nsi
    COMMENT "Making MiraboKun-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  add_custom_target(windows_setup ALL DEPENDS ${_setup})
  add_dependencies(windows_setup windows_package_stage)
else()
  message(STATUS "No setup program: makensis (package nsis) not found")
endif()

find_program(MIRABO_WIXL wixl)
find_program(MIRABO_MSIBUILD msibuild)
find_program(MIRABO_FAKETIME faketime)
if(NOT MIRABO_WIXL OR NOT MIRABO_MSIBUILD)
  message(STATUS "No MSI: wixl and msibuild (packages wixl and msitools) not found")
  return()
endif()

# The product and package codes are name-based UUIDs of the version, not random
# ones: each version is a product of its own (a major upgrade), and two builds
# of one version give the same package.
string(UUID MIRABO_MSI_PRODUCT_CODE NAMESPACE ${MIRABO_MSI_UPGRADE_CODE}
  NAME "MiraboKun ${PROJECT_VERSION} x64 product" TYPE SHA1 UPPER)
string(UUID MIRABO_MSI_PACKAGE_CODE NAMESPACE ${MIRABO_MSI_UPGRADE_CODE}
  NAME "MiraboKun ${PROJECT_VERSION} x64 package" TYPE SHA1 UPPER)
set(MIRABO_MSI_DESIGN_FILES)
foreach(_name IN LISTS _design_names)
  get_filename_component(_id ${_name} NAME)
  string(APPEND MIRABO_MSI_DESIGN_FILES
    "                <File Id=\"${_id}\" Name=\"${_id}\" Source=\"${_name}\"/>\n")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/res/windows/MiraboKun.wxs.in ${_package_dir}/MiraboKun.wxs)

# wixl stamps the package with the time it runs and a random package code:
# faketime freezes the clock at the epoch, and msibuild writes our code over
# the random one.
set(_frozen_clock)
if(MIRABO_FAKETIME)
  set(_frozen_clock ${MIRABO_FAKETIME} -f "${_epoch_utc}")
else()
  message(STATUS "faketime not found: the MSI will carry the time it was built")
endif()
add_custom_command(OUTPUT ${_msi}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_msi}
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${_frozen_clock}
    ${MIRABO_WIXL} -a x64 -o ${_msi} ${_package_dir}/MiraboKun.wxs
  COMMAND ${MIRABO_MSIBUILD} ${_msi} -s "MiraboKun ${PROJECT_VERSION} screensaver"
    "Harrowby Albarosa" "x64;1033" "{${MIRABO_MSI_PACKAGE_CODE}}"
  WORKING_DIRECTORY ${_stage}
  DEPENDS ${_package_dir}/stage.stamp ${_package_dir}/MiraboKun.wxs
  COMMENT "Making MiraboKun-${PROJECT_VERSION}-x64.msi"
  VERBATIM)
add_custom_target(windows_msi ALL DEPENDS ${_msi})
add_dependencies(windows_msi windows_package_stage)
