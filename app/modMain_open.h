#pragma once
// Handing a document (or a folder) to the program the desktop keeps for it,
// and telling the user, with the path, when none could open it.
#include <cstdint>
#include <string>

namespace modMain {

// Opens file, a full path or a name in folder, through the installed
// Services. Answers the shell's code (0 opened); on any other answer an
// error message names the path: a missing file as missing, anything else as
// having no program to open it.
int32_t OpenDocument(const std::string& file, const std::string& folder);

// The message for a shell answer that is not 0.
std::string OpenFailedText(int32_t code, const std::string& path);

} // namespace modMain
