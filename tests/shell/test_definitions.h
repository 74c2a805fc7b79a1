// Two small calculators of the tests' own, whose results are simply the
// values they receive, so that every text of a table is known beforehand.
#pragma once

#include "shell/calc_definition.h"

// Five inputs like the beta calculator: a dependent x (choice 1 only), then
// Re(p), Im(p), Re(q), Im(q); tabulates a part of p or of q, listing x and
// the other parameter above the table. The results are Re and Im of p.
extern const CalcDefinition two_parameter_definition;

// Inputs p, Re(z), Im(z); the table spans the open interval 0 < Re(z) < 1
// or -1 < Im(z) < 1 whatever the dialog says. The results are Re and Im of z.
extern const CalcDefinition fixed_range_definition;

// Every evaluation appends "evaluate" to the fake platform's events.
