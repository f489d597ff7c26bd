# SPDX-License-Identifier: MIT
# Run by CPack on its staging tree just before it packs it. The install made the directories under
# the packager's umask, since CMake's mkdir honours it; a package's directories are 0755 whatever
# that umask. The files keep the modes install() gave them.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY} DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
