#include "command_line.h"

#include <cctype>
#include <istream>
#include <ostream>

#include "cli_platform.h"
#include "shell/input.h"
#include "shell/result_file.h"

extern const CalcDefinition* const all_calculators[];

namespace {

constexpr int EXIT_USAGE = 2;

const char* const usage_text =
    "usage: calx list\n"
    "       calx NAME [--choice N] [INPUT=VALUE ...] [--lang en|ja]\n"
    "       calx NAME [--choice N] [INPUT=VALUE ...] --batch\n"
    "NAME is calx01 ... calx14 or the calculator's short name (calx list shows them).\n";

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

int find_input(const CalcDefinition& definition, const std::string& name)
{
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (name == command_line_name(input) || name == input.name) return i;
    }
    return -1;
}

// Takes one INPUT=VALUE; on a usage error returns false with `error` set.
bool take_assignment(Request& request, const std::string& argument, std::string& error)
{
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        error = "unknown argument '" + argument + "' (inputs are given as INPUT=VALUE)";
        return false;
    }
    const std::string name = argument.substr(0, equals);
    const std::string value = argument.substr(equals + 1);
    const int i = find_input(*request.definition, name);
    if (i < 0) {
        error = "unknown input '" + name + "' for " + program_name(*request.definition) +
                " (calx list shows the inputs)";
        return false;
    }
    std::size_t consumed = 0;
    to_number(value, &consumed);
    if (!value.empty() && consumed != value.size()) {
        error = "the value of " + name + " is not a number: '" + value + "'";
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
    calc_error = 0;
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

int run_batch(Request base, std::istream& in, std::ostream& out)
{
    bool any_failed = false;
    std::string line;
    while (std::getline(in, line)) {
        for (char& c : line) {
            if (c == ';' || c == '\t' || c == '\r') c = ' ';
        }
        Request request = base;
        std::string error;
        bool ok = true;
        std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        while (ok && start != std::string::npos) {
            const std::size_t end = line.find(' ', start);
            ok = take_assignment(request, line.substr(start, end - start), error);
            start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
        }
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

int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err)
{
    japanese = false;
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
    if (!request.definition) return usage_error(err, "unknown calculator '" + args[0] + "'");
    bool batch = false;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& arg = args[k];
        const bool has_value = k + 1 < args.size();
        std::string error;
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
        } else if (arg.rfind("--", 0) == 0) {
            return usage_error(err, "unknown option '" + arg + "'");
        } else if (!take_assignment(request, arg, error)) {
            return usage_error(err, error);
        }
    }

    std::string error;
    if (!check_dependent_inputs(request, error)) return usage_error(err, error);
    if (batch) return run_batch(request, in, out);
    if (!evaluate_request(request, error)) {
        err << error << '\n';
        return EXIT_USAGE;
    }
    for (const std::string& line : result_file_lines(*request.definition)) out << line << '\n';
    return 0;
}
