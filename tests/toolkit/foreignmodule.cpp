// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// A module as another build of Tintara would have made it: its own id, and an entry point that
// must never be called.

extern "C" __attribute__((visibility("default"))) const char tintara_buildId[] = "4.0.0-elsewhere";

extern "C" __attribute__((visibility("default"))) int tintara_foreignEntry()
{
    return 1;
}
