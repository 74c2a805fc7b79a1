/*
 * Decides the interface language from the ANSI code page, and derives the readme's path and the
 * Notepad command line that opens it from the executable's path.
 */
#include "language.h"

namespace {

constexpr unsigned JAPANESE_CODE_PAGE = 932;

}  // namespace

bool japanese_for_code_page(unsigned code_page)
{
    return code_page == JAPANESE_CODE_PAGE;
}

std::string readme_path_for(const std::string& exe_path)
{
    if (exe_path.size() < 3) return exe_path;
    return exe_path.substr(0, exe_path.size() - 3) + "TXT";
}

std::string readme_viewer_command(const std::string& windows_folder, const std::string& readme_path)
{
    return windows_folder + "\\NOTEPAD.EXE \"" + readme_path + "\"";
}

std::string readme_name(const CalcDefinition& definition)
{
    return readme_path_for(definition.exe_name);
}
