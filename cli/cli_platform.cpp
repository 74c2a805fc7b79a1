#include "cli_platform.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <iconv.h>
#include <unistd.h>
#endif
#include <ostream>

#include "shell/platform.h"

namespace {

std::string box_text[MAX_INPUTS];
std::string message;
std::string output_path;
std::ostream* progress = nullptr;

// Ctrl-C during a table: the first asks the table to stop after the row in
// progress and gives SIGINT back its earlier action, so that a second one
// ends the tool at once, as it would without a table.
volatile std::sig_atomic_t interrupt_seen = 0;
void (*previous_interrupt_handler)(int) = SIG_DFL;
bool interrupt_handled = false;

void on_interrupt(int)
{
    interrupt_seen = 1;
    std::signal(SIGINT, previous_interrupt_handler);
}

constexpr int FIXED_DRIVE = 3;
constexpr int PROGRESS_WIDTH = 40;

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

#ifdef _WIN32
// UTF-8 to code page 932 through the system's converters (the unit tests of
// the command line also run in the Windows build); a character without a
// Shift-JIS form becomes "?".
std::string to_shift_jis(const std::string& text)
{
    if (text.empty()) return text;
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], wide_length);
    const int length = WideCharToMultiByte(932, 0, wide.data(), wide_length, nullptr, 0, "?", nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(932, 0, wide.data(), wide_length, &out[0], length, "?", nullptr);
    return out;
}
#else
// UTF-8 to code page 932 through iconv; a character without a Shift-JIS
// form becomes "?".
std::string to_shift_jis(const std::string& text)
{
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    while (in_left > 0) {
        char* dest = buffer;
        std::size_t dest_left = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &in_left, &dest, &dest_left);
        out.append(buffer, dest - buffer);
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            ++in;
            --in_left;
            while (in_left > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) ++in, --in_left;
        }
    }
    iconv_close(converter);
    return out;
}
#endif

}  // namespace

void set_box_texts(const std::string* texts, int count)
{
    for (int i = 0; i < MAX_INPUTS; ++i) box_text[i] = i < count ? texts[i] : std::string();
    message.clear();
}

const std::string& last_message()
{
    return message;
}

void set_output_path(const std::string& path)
{
    output_path = path;
}

void set_progress_output(std::ostream* stream)
{
    progress = stream;
}

void show_message(const std::string& text, const std::string&, MessageIcon)
{
    message = text;
}

// A command-line value has no box to be cut to, so it is read whole.
std::string read_input_text(int i, int)
{
    return box_text[i];
}

void focus_box(int) {}

void empty_box(int i)
{
    box_text[i].clear();
}

bool ask_save_file_name(const SaveDialogRequest&, std::string& path, unsigned long& error_code)
{
    path = output_path;
    error_code = 0;
    return !path.empty();
}

bool file_exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool ask_yes_no(const std::string&, const std::string&, MessageIcon)
{
    return true;
}

// There are no drive letters here: every output counts as a local disk.
int drive_type(const std::string&)
{
    return FIXED_DRIVE;
}

// The space of the folder that receives the output file.
bool free_bytes_on_volume(const std::string&, std::uint64_t& bytes)
{
    std::error_code error;
    const std::filesystem::space_info volume = std::filesystem::space(folder_of(output_path), error);
    if (error) return false;
    bytes = volume.available;
    return true;
}

std::FILE* create_output_file(const std::string& path)
{
    return std::fopen(path.c_str(), "wb");
}

void discard_output_file(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular) {
        std::filesystem::remove(path, error);
    }
}

bool cut_output_file(std::FILE* file, std::uint64_t size)
{
    if (std::fflush(file) != 0) std::clearerr(file);
#ifdef _WIN32
    return _chsize(_fileno(file), static_cast<long>(size)) == 0;
#else
    return ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
#endif
}

std::string to_file_text(const std::string& text)
{
    return japanese ? to_shift_jis(text) : text;
}

void show_wait_cursor(bool) {}

bool esc_pressed()
{
    return false;
}

bool interrupted_during_row()
{
    return interrupt_seen != 0;
}

// A job started with SIGINT ignored (a background job of a shell without
// job control, nohup) keeps it ignored: no Ctrl-C is meant for it.
void begin_tabulation_display()
{
    interrupt_seen = 0;
    previous_interrupt_handler = std::signal(SIGINT, SIG_IGN);
    interrupt_handled = previous_interrupt_handler != SIG_IGN && previous_interrupt_handler != SIG_ERR;
    if (interrupt_handled) std::signal(SIGINT, on_interrupt);
}

void end_tabulation_display()
{
    if (interrupt_handled) std::signal(SIGINT, previous_interrupt_handler);
    interrupt_handled = false;
    interrupt_seen = 0;
    if (progress) *progress << '\n' << std::flush;
}

void show_tabulation_progress(int done, int total)
{
    if (!progress) return;
    const int filled = total > 0 ? done * PROGRESS_WIDTH / total : PROGRESS_WIDTH;
    *progress << "\r[" << std::string(filled, '#') << std::string(PROGRESS_WIDTH - filled, ' ') << "] " << done
              << '/' << total << std::flush;
}
