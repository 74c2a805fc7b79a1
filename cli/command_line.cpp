#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

#include "cli_platform.h"
#include "shell/format.h"
#include "shell/input.h"
#include "shell/result_file.h"
#include "shell/tabulation.h"

extern const CalcDefinition* const all_calculators[];

namespace {

constexpr int EXIT_FILE = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_INTERRUPTED = 130;

const char* const output_failed_text =
    "the results could not be written to standard output; what it received is incomplete";

const char* const usage_text =
    "usage: calx list\n"
    "       calx NAME [--choice N] [INPUT=VALUE ...] [--lang en|ja] [--save FILE.txt]\n"
    "       calx NAME [--choice N] [INPUT=VALUE ...] [--lang en|ja] --tabulate INPUT MIN MAX N --output FILE.xls\n"
    "       calx NAME [--choice N] [INPUT=VALUE ...] --batch\n"
    "NAME is calx01 ... calx14 or the calculator's short name (calx list shows them and the inputs'\n"
    "  defaults; an input without a default must be given). Blanks around a VALUE are ignored; an\n"
    "  input or an option given twice is refused.\n"
    "--batch reads lines of INPUT=VALUE words (separated by blanks, tabs or ';') and prints exactly one\n"
    "  line for each, in order: the two result texts separated by a tab, or 'error: ' and the message,\n"
    "  or an empty line for an empty line, a line of blanks or a comment (a word beginning with '#'\n"
    "  starts one). The batch goes on after a failing line; its exit status is then 2.\n"
    "--save writes the result as the Save button does; an existing file is replaced without asking.\n"
    "  A value with more digits than 11 decimals show is printed and saved in full, as it is used.\n"
    "--tabulate varies INPUT from MIN to MAX in N equal steps (N is 10, 20, 50, 100, 200, 500 or 1000)\n"
    "  and writes the table as the Tabulation button does, replacing an existing file without asking;\n"
    "  MIN and MAX may have at most 11 decimals, as the rows show them.\n"
    "  calx08 always spans the whole open interval of INPUT: give --tabulate INPUT N, without MIN and MAX.\n"
    "  Ctrl-C stops the table after the row in progress and keeps the rows written; a second Ctrl-C\n"
    "  ends the tool at once. When the disk fills up, the file is cut back to its complete rows and\n"
    "  the message says how many it keeps.\n"
    "--lang ja gives the Japanese texts; the files are then written in Shift-JIS (code page 932).\n"
    "Exit status: 0 done, 1 a file or standard output could not be written (said on standard error),\n"
    "2 a usage error, an input that fails its checks or a batch line that failed, 130 a table stopped\n"
    "by Ctrl-C.\n";

constexpr std::size_t QUOTED_LENGTH = 40;

// Control bytes as escapes ("\n", "\r", "\t", "\x1b"), so that a message
// stays one line and a terminal shows it as it is.
std::string escaped(const std::string& text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// A text the user gave, as a message repeats it: in quotes, escaped, and a
// long one cut to its first 40 bytes (never inside a UTF-8 character) with
// its length.
std::string quoted(const std::string& text)
{
    if (text.size() <= QUOTED_LENGTH) return std::string("'") + escaped(text) + "'";
    std::size_t end = QUOTED_LENGTH;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string cut = "'";
    cut += escaped(text.substr(0, end));
    cut += "'... (" + std::to_string(text.size()) + " bytes)";
    return cut;
}

std::string lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string program_name(const CalcDefinition& definition)
{
    const std::string exe = lower(definition.exe_name);
    return exe.substr(0, exe.find('.'));
}

// What one evaluation is asked for: the box texts given so far.
struct Request {
    const CalcDefinition* definition = nullptr;
    int choice = 0;
    std::string text[MAX_INPUTS];
    bool given[MAX_INPUTS] = {};
};

// What --save and --tabulate ask for.
struct FileRequest {
    std::string save_path;
    bool tabulate = false;
    std::string variable_name;
    std::string minimum_text, maximum_text, count_text;
    std::string output_path;
};

int find_input(const CalcDefinition& definition, const std::string& name)
{
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (name == command_line_name(input) || name == input.name) return i;
    }
    return -1;
}

// The text without the blanks at either end: " 1" and "1 " both are 1.
std::string trimmed(const std::string& text)
{
    const char* const blanks = " \t\n\v\f\r";
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

// Takes one INPUT=VALUE; on a usage error returns false with `error` set.
// `seen` marks the inputs given so far where this one is given (the
// command line, or one batch line): an input given twice there is refused,
// since either value might be the one meant.
bool take_assignment(Request& request, const std::string& argument, bool (&seen)[MAX_INPUTS], std::string& error)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        error = "unknown argument " + quoted(argument) + " (inputs are given as INPUT=VALUE)";
        return false;
    }
    const std::string name = argument.substr(0, equals);
    const std::string value = trimmed(argument.substr(equals + 1));
    const int i = find_input(*request.definition, name);
    if (i < 0) {
        error = "unknown input " + quoted(name) + " for " + program_name(*request.definition) +
                " (calx list shows the inputs)";
        return false;
    }
    if (seen[i]) {
        error = command_line_name(request.definition->inputs[i]) + " is given more than once";
        return false;
    }
    seen[i] = true;
    std::size_t consumed = 0;
    to_number(value, &consumed);
    if (!value.empty() && consumed != value.size()) {
        error = "the value of " + name + " is not a number: " + quoted(value);
        return false;
    }
    request.text[i] = value;
    request.given[i] = true;
    return true;
}

// A dependent input exists only while the second function is chosen.
bool check_dependent_inputs(const Request& request, std::string& error)
{
    const CalcDefinition& definition = *request.definition;
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.dependent && request.choice == 0 && request.given[i]) {
            error = "input " + command_line_name(input) + " is used only with --choice 1";
            return false;
        }
    }
    return true;
}

// Fills the boxes as the window would show them: given texts, else the
// initial texts; a dependent input shows its disabled text while choice = 0
// and starts empty once it is enabled.
void prepare_boxes(const Request& request)
{
    const CalcDefinition& definition = *request.definition;
    std::string boxes[MAX_INPUTS];
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.dependent) {
            boxes[i] = request.choice == 0 ? input.disabled_text : request.text[i];
        } else {
            boxes[i] = request.given[i] ? request.text[i] : input.initial_text;
        }
    }
    set_box_texts(boxes, definition.input_count);
    choice = request.choice;
}

// Checks the boxes and evaluates; false with the check's message otherwise.
bool evaluate_request(const Request& request, std::string& error)
{
    prepare_boxes(request);
    if (!check_inputs_for_calculation(*request.definition)) {
        error = last_message();
        return false;
    }
    clear_result_buffers();
    calc_error = 0;
    request.definition->evaluate(input_value, choice);
    return true;
}

void list_calculators(std::ostream& out)
{
    for (int k = 0; all_calculators[k]; ++k) {
        const CalcDefinition& definition = *all_calculators[k];
        out << program_name(definition) << "  " << definition.short_name << "  "
            << tr(definition.title) << '\n';
        const int choices = definition.has_choice_box ? 2 : 1;
        for (int c = 0; c < choices; ++c) {
            out << "    --choice " << c << "  " << tr(definition.titles[c]) << '\n';
        }
        for (int i = 0; i < definition.input_count; ++i) {
            const InputDescription& input = definition.inputs[i];
            out << "    " << command_line_name(input) << "  " << input.range_text;
            if (input.dependent) out << "  (--choice 1 only)";
            if (*input.initial_text && !input.dependent) out << "  default " << input.initial_text;
            out << '\n';
        }
    }
}

// The INPUT=VALUE words of a batch line: separated by blanks, tabs or ";",
// up to a word that begins with "#", which starts a comment.
std::vector<std::string> batch_words(std::string line)
{
    for (char& c : line) {
        if (c == ';' || c == '\t' || c == '\r') c = ' ';
    }
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(' '); start != std::string::npos;) {
        const std::size_t end = line.find(' ', start);
        if (line[start] == '#') break;
        words.push_back(line.substr(start, end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return words;
}

// Every input line gives exactly one output line, in order, so that the
// answers pair with the questions line by line: the two result texts, or
// "error: " and the message, or an empty line for a line with no inputs
// (empty, blanks only, or a comment).
int run_batch(Request base, std::istream& in, std::ostream& out)
{
    bool any_failed = false;
    std::string line;
    // Once standard output has failed, nothing more can reach it.
    while (out && std::getline(in, line)) {
        const std::vector<std::string> words = batch_words(line);
        if (words.empty()) {
            out << '\n';
            continue;
        }
        Request request = base;
        std::string error;
        bool ok = true;
        bool seen[MAX_INPUTS] = {};
        for (std::size_t k = 0; ok && k < words.size(); ++k) ok = take_assignment(request, words[k], seen, error);
        if (ok) ok = check_dependent_inputs(request, error) && evaluate_request(request, error);
        if (ok) {
            out << result_re << '\t' << result_im << '\n';
        } else {
            out << "error: " << error << '\n';
            any_failed = true;
        }
    }
    return any_failed ? EXIT_USAGE : 0;
}

int usage_error(std::ostream& err, const std::string& message)
{
    err << "calx: " << message << '\n' << usage_text;
    return EXIT_USAGE;
}


// The exit status for the end of a Save or a Tabulation.
int exit_status(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::written:
        return 0;
    case FileOutcome::interrupted:
        return EXIT_INTERRUPTED;
    case FileOutcome::inputs_refused:
    case FileOutcome::improper_values:
    case FileOutcome::wrong_extension:
        return EXIT_USAGE;
    default:
        return EXIT_FILE;
    }
}

// Every message of a Save or a Tabulation goes to standard error, so that
// standard output carries only results; the file's name in it shows its
// control bytes escaped.
int finish_file_command(FileOutcome outcome, const std::string& path, std::ostream& err)
{
    std::string message = last_message();
    const std::size_t at = message.find(path);
    if (at != std::string::npos) message.replace(at, path.size(), escaped(path));
    if (!message.empty()) err << message << '\n';
    return exit_status(outcome);
}

std::string division_list()
{
    std::string text;
    for (int k = 0; k < DIVISION_CHOICE_COUNT; ++k) {
        text += (k == 0 ? "" : k == DIVISION_CHOICE_COUNT - 1 ? " or " : ", ") + std::to_string(DIVISION_CHOICES[k]);
    }
    return text;
}

// The dialog's values from the command line: the variable by its input
// name, N from the list, MIN and MAX as numbers (an empty one is improper,
// as an empty box is); false with `error` set on a usage error.
bool take_tabulation(const Request& request, const FileRequest& file, TabulationRequest& table,
                     std::string& error)
{
    const CalcDefinition& definition = *request.definition;
    const TabulationDescription& description = *definition.tabulation;
    const int input = find_input(definition, file.variable_name);
    table.variable = -1;
    for (int k = 0; k < description.variable_count; ++k) {
        if (input >= 0 && description.variables[k].input == input) table.variable = k;
    }
    if (table.variable < 0) {
        error = "--tabulate of " + program_name(definition) + " varies ";
        for (int k = 0; k < description.variable_count; ++k) {
            error += (k == 0 ? "" : " or ") + command_line_name(definition.inputs[description.variables[k].input]);
        }
        return false;
    }
    const InputDescription& varying = definition.inputs[input];
    if (request.given[input]) {
        error = command_line_name(varying) + " varies in the table: give it no value";
        return false;
    }
    table.count = 0;
    for (int k = 0; k < DIVISION_CHOICE_COUNT; ++k) {
        if (file.count_text == std::to_string(DIVISION_CHOICES[k])) table.count = DIVISION_CHOICES[k];
    }
    if (table.count == 0) {
        error = "the number of divisions N is " + division_list();
        if (description.fixed_range) {
            error += " (" + program_name(definition) + " spans the whole interval: --tabulate INPUT N)";
        }
        return false;
    }
    table.improper = false;
    table.minimum = table.maximum = 0;
    if (description.fixed_range) return true;
    const std::string* bounds[2] = {&file.minimum_text, &file.maximum_text};
    double* values[2] = {&table.minimum, &table.maximum};
    for (int k = 0; k < 2; ++k) {
        std::size_t consumed = 0;
        *values[k] = to_number(*bounds[k], &consumed);
        if (bounds[k]->empty()) table.improper = true;
        const std::string bound = k == 0 ? "MIN" : "MAX";
        if (consumed != bounds[k]->size()) {
            error = bound + " is not a number: " + quoted(*bounds[k]);
            return false;
        }
        // The rows show the grid values with 11 decimals, as the window's
        // table does; a bound they cannot show would be recorded as another.
        const std::string shown = format_input_value(*values[k]);
        if (!bounds[k]->empty() && to_number(shown) != *values[k]) {
            error = "the table's rows would show " + bound + " as '" + shown + "': give it with at most 11 decimals";
            return false;
        }
    }
    return true;
}

int run_tabulation_command(const Request& request, const FileRequest& file, std::ostream& err)
{
    TabulationRequest table;
    std::string error;
    if (!take_tabulation(request, file, table, error)) return usage_error(err, error);
    prepare_boxes(request);
    return finish_file_command(tabulate(*request.definition, table), file.output_path, err);
}

// Takes the words after --tabulate: INPUT MIN MAX N, or INPUT N where the
// table spans a fixed interval. Returns the index of the last word taken.
bool take_tabulate_words(const Request& request, const std::vector<std::string>& args, std::size_t& k,
                         FileRequest& file, std::string& error)
{
    const CalcDefinition& definition = *request.definition;
    if (!definition.tabulation) {
        error = program_name(definition) + " has no tabulation";
        return false;
    }
    const bool fixed = definition.tabulation->fixed_range;
    const std::size_t words = fixed ? 2 : 4;
    if (k + words >= args.size()) {
        error = fixed ? "--tabulate needs INPUT N" : "--tabulate needs INPUT MIN MAX N";
        return false;
    }
    file.tabulate = true;
    file.variable_name = args[++k];
    if (!fixed) {
        file.minimum_text = trimmed(args[++k]);
        file.maximum_text = trimmed(args[++k]);
    }
    file.count_text = args[++k];
    return true;
}
}  // namespace

std::string command_line_name(const InputDescription& input)
{
    const std::string name = input.name;
    const bool is_part = name.size() > 4 && (name.rfind("Re(", 0) == 0 || name.rfind("Im(", 0) == 0) &&
                         name.back() == ')';
    if (!is_part) return lower(name);
    const std::string part = lower(name.substr(0, 2));
    const std::string variable = lower(name.substr(3, name.size() - 4));
    return variable == "z" ? part : variable + "_" + part;
}

const CalcDefinition* find_calculator(const std::string& name)
{
    const std::string wanted = lower(name);
    for (int k = 0; all_calculators[k]; ++k) {
        const CalcDefinition& definition = *all_calculators[k];
        if (wanted == program_name(definition) || wanted == definition.short_name) return &definition;
    }
    return nullptr;
}

namespace {

int run_arguments(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return usage_error(err, "no calculator named");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << usage_text;
        return 0;
    }
    if (args[0] == "list") {
        if (args.size() > 1) return usage_error(err, "list takes no arguments");
        list_calculators(out);
        return 0;
    }

    Request request;
    request.definition = find_calculator(args[0]);
    if (!request.definition) return usage_error(err, "unknown calculator " + quoted(args[0]));
    bool batch = false;
    FileRequest file;
    std::vector<std::string> options_seen;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& arg = args[k];
        const bool has_value = k + 1 < args.size();
        std::string error;
        // An option given twice is refused rather than one of its values
        // silently dropped.
        if (arg.rfind("--", 0) == 0) {
            if (std::find(options_seen.begin(), options_seen.end(), arg) != options_seen.end()) {
                return usage_error(err, arg + " is given more than once");
            }
            options_seen.push_back(arg);
        }
        if (arg == "--choice") {
            if (!has_value) return usage_error(err, "--choice needs a value");
            const std::string value = args[++k];
            const int choices = request.definition->has_choice_box ? 2 : 1;
            if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + choices) {
                return usage_error(err, "--choice of " + program_name(*request.definition) +
                                            " is " + (choices == 2 ? "0 or 1" : "0 only"));
            }
            request.choice = value[0] - '0';
        } else if (arg == "--lang") {
            if (!has_value) return usage_error(err, "--lang needs a value");
            const std::string value = args[++k];
            if (value != "en" && value != "ja") return usage_error(err, "--lang is en or ja");
            japanese = value == "ja";
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--save") {
            // An empty name is no file: a save asked for is never skipped.
            if (!has_value || args[k + 1].empty()) return usage_error(err, "--save needs a file name");
            file.save_path = args[++k];
        } else if (arg == "--output") {
            if (!has_value || args[k + 1].empty()) return usage_error(err, "--output needs a file name");
            file.output_path = args[++k];
        } else if (arg == "--tabulate") {
            if (!take_tabulate_words(request, args, k, file, error)) return usage_error(err, error);
        } else if (arg.rfind("--", 0) == 0) {
            return usage_error(err, "unknown option " + quoted(arg));
        } else if (!take_assignment(request, arg, request.given, error)) {
            return usage_error(err, error);
        }
    }

    const bool saving = !file.save_path.empty();
    if (batch && (saving || file.tabulate)) return usage_error(err, "--batch writes no file");
    if (saving && file.tabulate) return usage_error(err, "--save and --tabulate do not go together");
    if (file.tabulate != !file.output_path.empty()) {
        return usage_error(err, "--tabulate and --output FILE.xls go together");
    }
    set_output_path(saving ? file.save_path : file.output_path);
    std::string error;
    if (!check_dependent_inputs(request, error)) return usage_error(err, error);
    if (batch) return run_batch(request, in, out);
    if (file.tabulate) return run_tabulation_command(request, file, err);
    if (!evaluate_request(request, error)) {
        err << error << '\n';
        return EXIT_USAGE;
    }
    for (const std::string& line : result_file_lines(*request.definition)) out << line << '\n';
    if (!saving) return 0;
    return finish_file_command(save_result_as_text(*request.definition), file.save_path, err);
}

}  // namespace

int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err)
{
    japanese = false;
    const int status = run_arguments(args, in, out, err);
    // Results that never reached standard output (a full disk, a closed
    // pipe end) must not pass for success.
    out.flush();
    if (!out) {
        err << "calx: " << output_failed_text << '\n';
        return EXIT_FILE;
    }
    return status;
}
