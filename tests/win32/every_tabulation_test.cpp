// Every program's Tabulation through its window and its dialogs, against the
// native calx: each line of dialog_tabulations.txt is a tabulation in the
// calx tool's words, the inputs named as the program names them. The test puts the line's inputs into the program's
// boxes, sets its function, opens Tabulation, picks the line's variable,
// bounds and N, saves through the save dialog, and compares the file byte
// for byte with the one the native calx wrote for the same line (the
// native_tabulations.sh step before it, into CALX_NATIVE_TABLES).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "program_driver.h"
#include "program_list.h"
#include "shell/calc_definition.h"
#include "shell/control_layout.h"
#include "shell/tabulation.h"
#include "win32/resources/dialog_ids.h"

namespace {

constexpr int TIMEOUT_MS = 10000;
const char* const SAVE_TITLE = "Assign a file to save the result.";

// One line of the table, taken apart.
struct TableCase {
    std::string line;
    const CalcDefinition* definition = nullptr;
    int choice = 0;
    std::vector<std::pair<int, std::string>> inputs;  // box index, text
    int variable = -1;                                // in the tabulation's list
    std::string minimum, maximum;
    int division_index = -1;
};

// The input of that name (as the program names it, "Re(z)"), -1 if none.
int input_index(const CalcDefinition& definition, const std::string& name)
{
    for (int i = 0; i < definition.input_count; ++i) {
        if (definition.inputs[i].name == name) return i;
    }
    return -1;
}

// The definition of the program calxNN, null if this build has none.
const CalcDefinition* find_program(std::string name)
{
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (int k = 0; k < built_program_count; ++k) {
        if (name + ".EXE" == built_programs[k].exe_name) return built_programs[k].definition;
    }
    return nullptr;
}

// Reads one line; false with `error` set when it is not a tabulation.
bool parse_case(const std::string& line, TableCase& c, std::string& error)
{
    std::istringstream words(line);
    std::string name, word;
    words >> name;
    c.line = line;
    c.definition = find_program(name);
    if (!c.definition || !c.definition->tabulation) {
        error = "no calculator with a tabulation named " + name;
        return false;
    }
    const CalcDefinition& definition = *c.definition;
    while (words >> word) {
        if (word == "--choice") {
            words >> c.choice;
        } else if (word == "--tabulate") {
            std::string variable, count;
            words >> variable;
            if (!definition.tabulation->fixed_range) words >> c.minimum >> c.maximum;
            words >> count;
            const int input = input_index(definition, variable);
            for (int k = 0; k < definition.tabulation->variable_count; ++k) {
                if (definition.tabulation->variables[k].input == input) c.variable = k;
            }
            for (int k = 0; k < DIVISION_CHOICE_COUNT; ++k) {
                if (count == std::to_string(DIVISION_CHOICES[k])) c.division_index = k;
            }
        } else {
            const std::size_t equals = word.find('=');
            const int input = input_index(definition, word.substr(0, equals));
            if (equals == std::string::npos || input < 0) {
                error = "not an input: " + word;
                return false;
            }
            c.inputs.emplace_back(input, word.substr(equals + 1));
        }
    }
    if (c.variable < 0 || c.division_index < 0) error = "no variable or no N after --tabulate";
    return error.empty();
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> table_lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// Puts the text into the input: typed into an edit box, picked in a list
// (calx11's order) as a click would pick it.
void put_input(const ProgramDriver& program, int id, const std::string& text)
{
    HWND box = program.control(id);
    char window_class[16] = "";
    GetClassNameA(box, window_class, sizeof window_class);
    if (lstrcmpiA(window_class, "ComboBox") != 0) {
        set_text(box, text.c_str());
        return;
    }
    const LRESULT item = SendMessageA(box, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_NE(item, CB_ERR) << "no item " << text;
    SendMessageA(box, CB_SETCURSEL, item, 0);
    SendMessageA(program.window(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

// Runs the case through the program and returns the bytes of its file.
std::string tabulate_in_window(const TableCase& c, const std::string& path)
{
    const CalcDefinition& definition = *c.definition;
    const ControlPlan plan = plan_controls(definition);
    ProgramDriver program(definition.exe_name, definition.title.en);
    EXPECT_TRUE(program.started());
    if (!program.started()) return "";
    const DWORD process = process_of(program.window());

    if (c.choice == 1) {
        HWND box = program.control(plan.choice_box.id);
        SendMessageA(box, BM_CLICK, 0, 0);
        EXPECT_TRUE(wait_until([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    }
    for (const auto& input : c.inputs) put_input(program, plan.inputs[input.first].id, input.second);

    const int tabulation = plan.tabulation.id;
    press(program.control(tabulation));
    HWND dialog = wait_for_dialog(process, "Tabulation", TIMEOUT_MS);
    EXPECT_NE(dialog, nullptr) << "no tabulation dialog";
    if (!dialog) return "";
    HWND radio = GetDlgItem(dialog, tabulation + TAB_FIRST_RADIO + c.variable);
    press_dialog_button(dialog, tabulation + TAB_FIRST_RADIO + c.variable);
    EXPECT_TRUE(wait_until([&] { return SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    if (!definition.tabulation->fixed_range) {
        set_text(GetDlgItem(dialog, tabulation + TAB_MINIMUM_BOX), c.minimum.c_str());
        set_text(GetDlgItem(dialog, tabulation + TAB_MAXIMUM_BOX), c.maximum.c_str());
    }
    SendMessageA(GetDlgItem(dialog, tabulation + TAB_DIVISION_LIST), CB_SETCURSEL, c.division_index, 0);
    press_dialog_button(dialog, IDOK);
    EXPECT_TRUE(wait_until([&] { return !IsWindow(dialog); }));

    HWND save = wait_for_dialog(process, SAVE_TITLE, TIMEOUT_MS);
    EXPECT_NE(save, nullptr) << "no save dialog";
    if (!save) return "";
    choose_file(save, path);
    EXPECT_TRUE(wait_until([&] { return !IsWindow(save); }));
    HWND box = program.wait_for_message_box(TIMEOUT_MS);
    EXPECT_NE(box, nullptr) << "no message at the end of the table";
    if (!box) return "";
    EXPECT_EQ(ProgramDriver::caption(box), "Success") << message_text_utf8(box);
    program.press_ok(box);
    return file_bytes(path);
}

// The first line where the two files differ, for the failure's message.
std::string first_difference(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> a = crlf_lines(expected), b = crlf_lines(actual);
    for (std::size_t k = 0; k < a.size() || k < b.size(); ++k) {
        const std::string left = k < a.size() ? a[k] : "(none)", right = k < b.size() ? b[k] : "(none)";
        if (left != right) {
            return "line " + std::to_string(k + 1) + "\n  native:  " + left + "\n  window:  " + right;
        }
    }
    return "(same lines)";
}

TEST(EveryTabulation, WindowTableIsTheNativeTable)
{
    const std::string native_folder = environment("CALX_NATIVE_TABLES");
    const std::vector<std::string> lines = table_lines(environment("CALX_TABULATION_CASES"));
    ASSERT_FALSE(native_folder.empty()) << "CALX_NATIVE_TABLES is not set";
    ASSERT_FALSE(lines.empty()) << "no cases in CALX_TABULATION_CASES";
    const std::string folder = test_folder("calx-every-tabulation");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(lines[k]);
        TableCase c;
        std::string error;
        ASSERT_TRUE(parse_case(lines[k], c, error)) << error;
        const std::string name = "table" + std::to_string(k + 1) + ".xls";
        const std::string expected = file_bytes(native_folder + "/" + name);
        ASSERT_FALSE(expected.empty()) << "the native calx wrote no " << name;
        remove_file(folder + name);
        const std::string actual = tabulate_in_window(c, folder + name);
        EXPECT_TRUE(actual == expected) << first_difference(expected, actual);
    }
}

}  // namespace
