// A scripted platform for the shell's commands: the test sets the answers,
// the fake records every call in `events` in the order it happened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/calc_definition.h"
#include "shell/platform.h"

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
};

struct FakePlatform {
    std::string boxes[MAX_INPUTS];

    bool dialog_chooses = true;       // false: the dialog returns no file
    unsigned long dialog_error = 0;   // its error code then
    std::string chosen_path;
    bool exists = false;
    bool answer_yes = true;
    int drive = 3;
    bool space_known = true;
    std::uint64_t free_bytes = std::uint64_t{1} << 40;
    bool create_fails = false;
    std::string create_target;        // opened instead of the chosen path when set
    std::vector<bool> esc_answers;    // one per esc_pressed() call; false after the end

    std::vector<std::string> events;
    std::vector<ShownMessage> messages;
    SaveDialogRequest dialog_request{};
    std::uint64_t space_bytes_checked = 0;
    int esc_reads = 0;
};

extern FakePlatform fake;

// A fresh fake, and a fresh shell state: no results, choice 0, English.
void reset_fake();

// The whole content of a file ("" when it does not exist).
std::string file_content(const std::string& path);

// A path in a fresh temporary folder.
std::string temporary_path(const std::string& name);
