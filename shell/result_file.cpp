#include "result_file.h"

#include "format.h"

std::vector<std::string> result_file_lines(const CalcDefinition& definition)
{
    std::vector<std::string> lines;
    lines.push_back(tr(definition.titles[choice]));
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        if (input.dependent && choice == 0) continue;
        lines.push_back(input.file_label + format_input_value(input_value[i]));
    }
    lines.push_back(definition.result_lines[choice][0] + std::string(result_re));
    lines.push_back(definition.result_lines[choice][1] + std::string(result_im));
    return lines;
}
