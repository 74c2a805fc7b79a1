// The language of the interface and the readme beside the executable.
#pragma once

#include <string>

#include "calc_definition.h"

// The texts are Japanese exactly on a system whose ANSI code page is 932
// (Shift-JIS); every other code page gives English.
bool japanese_for_code_page(unsigned code_page);

// The readme beside the program: the found executable's path with its last
// three characters ("EXE") replaced by "TXT". A path shorter than three
// characters names no readme and is returned as it is.
std::string readme_path_for(const std::string& exe_path);

// The command line that opens the readme in Notepad from the Windows
// folder. The path is quoted, so that a folder name with blanks reaches
// Notepad as one file name.
std::string readme_viewer_command(const std::string& windows_folder, const std::string& readme_path);

// The readme's file name, "CALX01.TXT" for "CALX01.EXE".
std::string readme_name(const CalcDefinition& definition);
