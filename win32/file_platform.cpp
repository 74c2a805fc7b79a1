// The shell's file requests (shell/platform.h) answered by the system: the
// common save dialog, the overwrite question, the drive and its free space,
// creating the file and the code page of its text.
//
// Paths travel through the shell as UTF-8, like every other text; they are
// turned into the system's UTF-16 to open or test a file, so that a name in
// Japanese or with accented letters reaches the right file.
#include "shell/platform.h"

#include <io.h>
#include <windows.h>

#include <vector>

#include "shell/platform_release.h"
#include "win32/ansi_text.h"
#include "win32/window_state.h"

namespace {

constexpr int FILE_NAME_SIZE = 258;

// A text of the system's ANSI code page (what GetSaveFileNameA returns) in
// UTF-8.
std::string ansi_to_utf8(const char* ansi)
{
    const int wide_length = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    if (wide_length <= 0) return "";
    std::vector<wchar_t> wide(wide_length);
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), wide_length);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> utf8(length > 0 ? length : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), length, nullptr, nullptr);
    return utf8.data();
}

UINT icon_style(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::error: return MB_ICONERROR;
    case MessageIcon::warning: return MB_ICONWARNING;
    case MessageIcon::information: return MB_ICONINFORMATION;
    }
    return 0;
}

// The dialog's filter: the file-type name and its pattern, each ended by a
// zero, the list ended by a second zero.
std::string filter_list(const SaveDialogRequest& request)
{
    std::string filter = to_ansi(request.filter);
    filter += '\0';
    filter += request.pattern;
    filter += '\0';
    filter += '\0';
    return filter;
}

}  // namespace

bool ask_save_file_name(const SaveDialogRequest& request, std::string& path, unsigned long& error_code)
{
    const std::string filter = filter_list(request);
    const std::string title = to_ansi(request.title);
    char file_name[FILE_NAME_SIZE] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = main_window;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file_name;
    dialog.nMaxFile = FILE_NAME_SIZE;
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (request.dialog_asks_overwrite) dialog.Flags |= OFN_OVERWRITEPROMPT;
    dialog.lpstrDefExt = request.default_extension.c_str();
    error_code = 0;
    if (!GetSaveFileNameA(&dialog)) {
        error_code = CommDlgExtendedError();
        return false;
    }
    path = ansi_to_utf8(file_name);
    return true;
}

bool file_exists(const std::string& path)
{
    return GetFileAttributesW(to_wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ask_yes_no(const std::string& text, const std::string& caption, MessageIcon icon)
{
    return MessageBoxA(main_window, to_ansi(text).c_str(), to_ansi(caption).c_str(), MB_YESNO | icon_style(icon)) ==
           IDYES;
}

int drive_type(const std::string& root)
{
    return static_cast<int>(GetDriveTypeW(to_wide(root).c_str()));
}

bool free_bytes_on_volume(const std::string& root, std::uint64_t& bytes)
{
    const std::wstring wide_root = to_wide(root);
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    if (free_space_query(windows_version_class, version.dwPlatformId, version.dwBuildNumber) ==
        FreeSpaceQuery::available_bytes) {
        ULARGE_INTEGER available, total, free;
        if (!GetDiskFreeSpaceExW(wide_root.c_str(), &available, &total, &free)) return false;
        bytes = available.QuadPart;
        return true;
    }
    DWORD sectors_per_cluster = 0, bytes_per_sector = 0, free_clusters = 0, clusters = 0;
    if (!GetDiskFreeSpaceW(wide_root.c_str(), &sectors_per_cluster, &bytes_per_sector, &free_clusters, &clusters)) {
        return false;
    }
    bytes = cluster_free_bytes(sectors_per_cluster, bytes_per_sector, free_clusters);
    return true;
}

std::FILE* create_output_file(const std::string& path)
{
    return _wfopen(to_wide(path).c_str(), L"wb");
}

void discard_output_file(const std::string& path)
{
    const std::wstring wide = to_wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    const DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & not_plain) == 0) DeleteFileW(wide.c_str());
}

bool cut_output_file(std::FILE* file, std::uint64_t size)
{
    if (std::fflush(file) != 0) std::clearerr(file);
    return _chsize(_fileno(file), static_cast<long>(size)) == 0;
}

std::string to_file_text(const std::string& text)
{
    return to_ansi(text);
}

void show_wait_cursor(bool wait)
{
    SetCursor(LoadCursor(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}
