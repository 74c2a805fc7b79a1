#include "start_up.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "win32/controls.h"
#include "win32/window_state.h"

namespace {

constexpr int WINEXEC_SUCCESS_ABOVE = 31;

// The value as text, or an empty text when the key or the value is missing.
std::string registry_text(const char* key_name, const char* value_name)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_name, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    char value[256] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    const LONG status = RegQueryValueExA(key, value_name, nullptr, &type,
                                         reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_SZ ? std::string(value) : std::string();
}

bool registry_value_exists(const char* key_name, const char* value_name)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_name, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    const bool exists = RegQueryValueExA(key, value_name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return exists;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string readme_name()
{
    const std::string exe = program_definition->exe_name;
    return exe.substr(0, exe.size() - 3) + "TXT";
}

}  // namespace

void choose_language()
{
    japanese = GetACP() == 932;
}

void classify_windows_version()
{
    const char* const nt_key = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    if (registry_value_exists(nt_key, "CurrentVersion")) {
        const std::string version = registry_text(nt_key, "CurrentVersion");
        windows_version_class = contains(version, "4.0") ? 3 : contains(version, "5.0") ? 4 : 5;
        return;
    }
    const std::string product = registry_text("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProductName");
    windows_version_class = contains(product, "Windows ME") ? 2 : contains(product, "Windows 98") ? 1 : 0;
}

void find_readme_path()
{
    char found[README_PATH_SIZE] = {};
    const DWORD length = SearchPathA(nullptr, program_definition->exe_name, nullptr,
                                     README_PATH_SIZE, found, nullptr);
    std::string path;
    if (length >= 3 && length < README_PATH_SIZE) {
        path = std::string(found, length - 3) + "TXT";
    } else {
        char module[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, module, MAX_PATH);
        path = module;
        path = path.substr(0, path.find_last_of('\\') + 1) + readme_name();
    }
    std::strncpy(readme_path, path.c_str(), README_PATH_SIZE - 1);
}

void open_readme()
{
    const std::string name = readme_name();
    if (GetFileAttributesA(readme_path) == INVALID_FILE_ATTRIBUTES) {
        message_box(nullptr,
                    tr({"Install the readme file (", "説明ファイル("}) + name +
                        tr({")\nin the same directory.", ")を、本フォルダに\nインストールしてください."}),
                    tr({"Error", "エラー"}), MessageIcon::error);
        return;
    }
    char windows_folder[MAX_PATH] = {};
    GetWindowsDirectoryA(windows_folder, MAX_PATH);
    const std::string command = std::string(windows_folder) + "\\NOTEPAD.EXE " + readme_path;
    if (WinExec(command.c_str(), SW_SHOWNORMAL) <= WINEXEC_SUCCESS_ABOVE) {
        message_box(nullptr,
                    tr({"Unable to open the readme file (", "説明ファイル("}) + name +
                        tr({") by Notepad.", ")をメモ帳で開けません."}),
                    tr({"Error", "エラー"}), MessageIcon::error);
    }
}
