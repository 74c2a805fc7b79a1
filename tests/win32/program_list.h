// The Windows programs of this build, each with its calculator definition.
#pragma once

#include "shell/calc_definition.h"

struct BuiltProgram {
    const char* exe_name;
    const CalcDefinition* definition;
};

extern const BuiltProgram built_programs[];
extern const int built_program_count;
