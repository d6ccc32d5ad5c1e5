// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled into every module of the program (the CMake function tintara_module): the build it
// belongs to, which loadedModule() (toolkit/modules.h) compares with the program's own. No Qt
// here: the segmentation module links none.

extern "C" __attribute__((visibility("default"))) const char tintara_buildId[] = TINTARA_BUILD_ID;
