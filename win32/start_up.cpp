/*
 * Settles process-wide state at start-up: the language flag from the ANSI code page, the platform
 * class from two registry values under HKEY_LOCAL_MACHINE, and the readme path. open_readme later
 * uses that path. find_readme_path reads program_definition, so it needs that set first.
 */
#include "start_up.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "shell/language.h"
#include "shell/platform_release.h"
#include "shell/texts.h"
#include "win32/controls.h"
#include "win32/window_state.h"

namespace {

// WinExec reports success with a value greater than 31.
constexpr int WINEXEC_SUCCESS_ABOVE = 31;

// The value as text; nothing when the key or the value is missing.
std::optional<std::string> registry_text(const char* key_name, const char* value_name)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_name, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    char value[256] = {};
    // One byte less than the buffer keeps a final zero, so the text ends even if the stored value
    // lacks its terminator.
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    const LONG status = RegQueryValueExA(key, value_name, nullptr, &type,
                                         reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::nullopt;
    // A value of another type gives an empty string, unlike a missing key or value, which gives
    // nothing.
    return type == REG_SZ ? std::string(value) : std::string();
}

}  // namespace

void choose_language()
{
    japanese = japanese_for_code_page(GetACP());
}

void classify_windows_version()
{
    windows_version_class =
        classify_windows_version(registry_text("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion"),
                                 registry_text("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductName"));
}

void find_readme_path()
{
    char found[README_PATH_SIZE] = {};
    const DWORD length = SearchPathA(nullptr, program_definition->exe_name, nullptr,
                                     README_PATH_SIZE, found, nullptr);
    std::string path;
    // A length at or above the buffer size means the path did not fit. Cutting the last three
    // characters replaces the extension, so "A.EXE" becomes "A.TXT".
    if (length >= 3 && length < README_PATH_SIZE) {
        path = std::string(found, length - 3) + "TXT";
    } else {
        char module[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, module, MAX_PATH);
        path = module;
        // Adding one keeps the trailing backslash; with no backslash, npos + 1 is 0 and only the
        // name remains.
        path = path.substr(0, path.find_last_of('\\') + 1) + readme_name(*program_definition);
    }
    std::strncpy(readme_path, path.c_str(), README_PATH_SIZE - 1);
}

void open_readme()
{
    const std::string name = readme_name(*program_definition);
    // The file is checked first so that a missing readme gets its own message naming it.
    if (GetFileAttributesA(readme_path) == INVALID_FILE_ATTRIBUTES) {
        message_box(nullptr, readme_missing_message(name), tr(caption_error), MessageIcon::error);
        return;
    }
    char windows_folder[MAX_PATH] = {};
    GetWindowsDirectoryA(windows_folder, MAX_PATH);
    const std::string command = readme_viewer_command(windows_folder, readme_path);
    if (WinExec(command.c_str(), SW_SHOWNORMAL) <= WINEXEC_SUCCESS_ABOVE) {
        message_box(nullptr, readme_not_opened_message(name), tr(caption_error), MessageIcon::error);
    }
}
