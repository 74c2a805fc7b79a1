/*
 * Stands in for the platform functions that the shell calls, all working on the one global `fake`.
 * Each call appends its event string and returns the answers the test has set in the fields.
 * Creating and cutting a file touch the real disk, while discarding only records the request.
 * Tests call reset_fake before arranging answers, because the fake and the shell globals persist
 * between tests.
 */
#include "fake_platform.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>
#include <unistd.h>

FakePlatform fake;

void reset_fake()
{
    // The shell globals are cleared as well, so no test inherits the language, the choice, the
    // results or the inputs left by the one before.
    fake = FakePlatform();
    japanese = false;
    choice = 0;
    busy = false;
    tabulation_mode = false;
    calc_error = 0;
    clear_result_buffers();
    for (double& value : input_value) value = 0;
}

std::string file_content(const std::string& path)
{
    // Binary mode keeps "\r\n" intact, so tests can compare saved files byte for byte.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// A fresh folder of the test run's own for each call, so that no two tests
// see each other's files.
std::string temporary_path(const std::string& name)
{
    static int count = 0;
    namespace fs = std::filesystem;
    // The random number and the per-process counter together name the folder. Only the folder is
    // created, not the file at the returned path.
    const fs::path folder = fs::temp_directory_path() /
                            ("calx_shell_" + std::to_string(std::random_device{}()) + "_" +
                             std::to_string(++count));
    fs::create_directories(folder);
    return (folder / name).string();
}

void show_message(const std::string& text, const std::string& caption, MessageIcon icon)
{
    fake.events.push_back("message");
    fake.messages.push_back({text, caption, icon});
}

std::string read_input_text(int i, int limit)
{
    // The test's scripted box text is cut to `limit` characters, as if the box held no more.
    return fake.boxes[i].substr(0, limit);
}

void focus_box(int i)
{
    fake.events.push_back("focus " + std::to_string(i));
}

void empty_box(int i)
{
    fake.events.push_back("empty " + std::to_string(i));
    fake.boxes[i].clear();
}

bool ask_save_file_name(const SaveDialogRequest& request, std::string& path, unsigned long& error_code)
{
    fake.events.push_back("dialog");
    fake.dialog_request = request;
    // Path and error code are written even when the dialog chooses nothing.
    path = fake.chosen_path;
    error_code = fake.dialog_error;
    return fake.dialog_chooses;
}

bool file_exists(const std::string&)
{
    fake.events.push_back("exists");
    return fake.exists;
}

bool ask_yes_no(const std::string& text, const std::string& caption, MessageIcon icon)
{
    fake.events.push_back("ask");
    // The question is also stored as a message, so tests check its text, caption and icon.
    fake.messages.push_back({text, caption, icon});
    return fake.answer_yes;
}

int drive_type(const std::string& root)
{
    // The event carries the root the shell passes, so tests see how the root was derived from the
    // path.
    fake.events.push_back("drive " + root);
    return fake.drive;
}

bool free_bytes_on_volume(const std::string&, std::uint64_t& bytes)
{
    fake.events.push_back("space");
    bytes = fake.free_bytes;
    return fake.space_known;
}

std::FILE* create_output_file(const std::string& path)
{
    fake.events.push_back("create");
    if (fake.create_fails) return nullptr;
    // A set create_target, such as "/dev/full", receives the writes instead of the chosen path,
    // which lets a test make writing fail.
    return std::fopen(fake.create_target.empty() ? path.c_str() : fake.create_target.c_str(), "wb");
}

void discard_output_file(const std::string& path)
{
    fake.events.push_back("discard " + path);
}

bool cut_output_file(std::FILE* file, std::uint64_t size)
{
    fake.events.push_back("cut " + std::to_string(size));
    return ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

std::string to_file_text(const std::string& text)
{
    // Identity, so the file gets the shell's text bytes unconverted.
    return text;
}

void show_wait_cursor(bool wait)
{
    fake.events.push_back(wait ? "wait cursor" : "arrow cursor");
}

bool interrupted_during_row()
{
    return false;
}

bool esc_pressed()
{
    fake.events.push_back("esc");
    const int k = fake.esc_reads++;
    // Answers are consumed in call order; once the list runs out, every later read answers false.
    return k < static_cast<int>(fake.esc_answers.size()) && fake.esc_answers[k];
}

void begin_tabulation_display()
{
    // The event shows whether tabulation mode was already on, so a call made in the wrong order
    // appears in `events`.
    fake.events.push_back(tabulation_mode ? "begin display" : "begin display without tabulation mode");
}

void end_tabulation_display()
{
    fake.events.push_back("end display");
}

void show_tabulation_progress(int done, int total)
{
    fake.events.push_back("progress " + std::to_string(done) + "/" + std::to_string(total));
}
