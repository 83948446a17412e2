#pragma once

#include <string>

namespace valdrin {

// The folder of the running program file (from /proc/self/exe).
std::string GetProgramFolder();

// The application folder: $VALDRIN_APPDIR when set; else the program's folder
// when it holds lang.ini (build tree, portable copy); else ../share/valdrin
// beside the program (installed).
std::string GetApplicationFolder();

// Per-user data: $XDG_CONFIG_HOME/Valdrin, by default ~/.config/Valdrin.
// Without a trailing separator.
std::string GetAppDataFolder();

// $TMPDIR, else /tmp.
std::string GetTempFolder();

}  // namespace valdrin
