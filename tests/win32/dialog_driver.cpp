/*
 * Helpers that drive dialogs and files from outside the program under test. Window searches go
 * through EnumWindows with a WindowSearch that holds the test's predicate; wait_until repeats the
 * search until it finds a window or times out. Text crosses the UTF-8/UTF-16 boundary through wide
 * and utf8, so captions, paths and Notepad's text compare as UTF-8 strings. Button presses are
 * posted rather than sent, and answer_question waits until the box is gone.
 */
#include "dialog_driver.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "program_driver.h"

namespace {

// The file-name field of the common save dialog: an edit box, or the edit
// box inside the file-name combo box of the Explorer-style dialog.
constexpr int FILE_NAME_COMBO = 0x47c;
constexpr int FILE_NAME_EDIT = 0x480;
constexpr int MESSAGE_TEXT_ID = 0xFFFF;

std::wstring wide(const std::string& utf8)
{
    // The first call asks for the size, which counts the terminating null; the second call fills
    // the buffer, and the resize drops that null. An empty input gives length 1 and so an empty
    // result.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &text[0], length);
    text.resize(length > 0 ? length - 1 : 0);
    return text;
}

std::string utf8(const std::wstring& text)
{
    // This follows the same two-pass pattern as wide: measure including the null, convert, then
    // cut the null off again.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], length, nullptr, nullptr);
    out.resize(length > 0 ? length - 1 : 0);
    return out;
}

// The search of the top-level windows for one that a test accepts.
struct WindowSearch {
    // This holds a reference to the caller's predicate, so a WindowSearch must not outlive the
    // wait_for_window call that builds it.
    const std::function<bool(HWND)>& accepts;
    HWND found;
};

BOOL CALLBACK find_window(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    if (search->accepts(window)) {
        search->found = window;
        // Returning FALSE stops EnumWindows at the first accepted window, so found holds the first
        // match in enumeration order.
        return FALSE;
    }
    return TRUE;
}

// The first top-level window that the test accepts, waited for; null after
// the timeout.
HWND wait_for_window(const std::function<bool(HWND)>& accepts, int timeout_ms)
{
    WindowSearch search = {accepts, nullptr};
    wait_until(
        [&] {
            // Every poll enumerates all top-level windows again, so a window that appears between
            // polls is found on the next round.
            EnumWindows(find_window, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeout_ms);
    return search.found;
}

std::string class_name(HWND window)
{
    // Class names are cut to 15 characters plus the null. That is enough for the two names
    // compared here, "#32770" and "Notepad".
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

}  // namespace

HWND wait_for_dialog(DWORD process_id, const std::string& caption, int timeout_ms)
{
    return wait_for_window(
        [&](HWND window) {
            // Each predicate check is cheap before text_utf8 sends WM_GETTEXT, so only visible
            // dialogs of the right process are asked for their caption.
            return process_of(window) == process_id && class_name(window) == "#32770" &&
                   IsWindowVisible(window) && text_utf8(window) == caption;
        },
        timeout_ms);
}

DWORD process_of(HWND window)
{
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    return process_id;
}

std::string text_utf8(HWND window)
{
    std::vector<wchar_t> text(1024, L'\0');
    // SendMessageW is used so the text arrives as UTF-16 whatever the program's code page is. Text
    // longer than 1023 characters is cut off.
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return utf8(text.data());
}

void choose_file(HWND save_dialog, const std::string& path)
{
    HWND field = GetDlgItem(save_dialog, FILE_NAME_EDIT);
    if (!field) {
        HWND combo = GetDlgItem(save_dialog, FILE_NAME_COMBO);
        // If there is no plain edit box, this looks for the Edit child inside the combo box, and
        // falls back to the combo itself when it has no such child.
        field = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : nullptr;
        if (!field) field = combo;
    }
    // SendMessageW is synchronous, so the temporary wide string lives until the field has taken
    // the text.
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide(path).c_str()));
    press_dialog_button(save_dialog, IDOK);
}

void press_dialog_button(HWND dialog, int id)
{
    // This posts the WM_COMMAND that a real click sends to the parent, BN_CLICKED with the
    // control's handle. The test does not block if the dialog opens another window, and the
    // dialog's own procedure decides what the press does.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void answer_question(HWND box, int id)
{
    press_dialog_button(box, id);
    wait_until([&] { return !IsWindow(box); });
}

std::string message_text_utf8(HWND box)
{
    return text_utf8(GetDlgItem(box, MESSAGE_TEXT_ID));
}

std::string file_bytes(const std::string& path)
{
    // The path is opened through its UTF-16 form so that non-ANSI paths work. Binary mode keeps
    // every CR LF as it is.
    std::FILE* file = _wfopen(wide(path).c_str(), L"rb");
    // An unreadable file and an empty file both give "".
    if (!file) return "";
    std::string bytes;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

bool file_exists(const std::string& path)
{
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void remove_file(const std::string& path)
{
    DeleteFileW(wide(path).c_str());
}

std::vector<std::string> crlf_lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For example, "a\r\n\r\nb" gives {"a", "", "b"}, "a\r\n" gives {"a"}, and "" gives no lines
    // at all.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string this_program_folder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program = path;
    // If the path has no backslash, find_last_of returns npos, npos + 1 wraps to 0, and the result
    // is "".
    return program.substr(0, program.find_last_of('\\') + 1);
}

std::string test_folder(const std::string& name)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW's result already ends in a backslash, so the name is appended directly.
    const std::string folder = utf8(temp) + name + "\\";
    // The result of CreateDirectoryW is not checked, so the path is returned whether the folder
    // was made now or already existed.
    CreateDirectoryW(wide(folder).c_str(), nullptr);
    return folder;
}

HWND wait_for_notepad(const std::string& title_part, int timeout_ms)
{
    return wait_for_window(
        [&](HWND window) {
            // The title only needs to contain title_part, so a part such as a file name matches
            // whatever surrounds it in the title.
            return class_name(window) == "Notepad" && IsWindowVisible(window) &&
                   text_utf8(window).find(title_part) != std::string::npos;
        },
        timeout_ms);
}

std::string notepad_text(HWND notepad)
{
    // This takes the first child window of class "Edit"; if there is none, the result is "".
    HWND edit = FindWindowExA(notepad, nullptr, "Edit", nullptr);
    return edit ? text_utf8(edit) : "";
}
