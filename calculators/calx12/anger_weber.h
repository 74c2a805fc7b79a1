// Anger function Jv(z) and Weber function Ev(z) of real order v and complex
// argument z = x + iy, x >= 0.
#pragma once

#include <optional>

#include "calculators/bessel_common/rounding_guard.h"
#include "xmath/ext_real.h"
#include "xmath/shown_parts.h"

// The trapezoid sums of Jv(z) or Ev(z) on [0, pi]: the value of step h,
// the value of step 2h from the even samples, and the rounding bounds.
struct AngerWeberGrid {
    ExtReal h;
    ExtComplex value;
    ExtComplex coarse;
    ExtComplex rounding;
};

AngerWeberGrid anger_weber_grid(double v, double x, double y, bool weber);

// The grid's value with its error: the rounding bounds and a third of the
// difference of the rules of step h and 2h.
GuardedComplex plain_anger_weber(const AngerWeberGrid& grid);

// The leading Euler-Maclaurin terms of the rule of step h, (h^2/12)[f'] -
// (h^4/720)[f'''] over pi, from the integrand's derivatives at 0 and pi.
ExtComplex end_correction(double v, double x, double y, bool weber, ExtReal h);

// The grid's value less its end correction, with its error: the rounding
// bounds and a fifteenth of the difference of the corrected rules of step h
// and 2h.
GuardedComplex corrected_anger_weber(const AngerWeberGrid& grid, double v, double x, double y,
                                     bool weber);

// The parts of the value to show by the rule of xmath/shown_parts.h, or
// nothing where its error estimates certify none.
std::optional<ExtComplex> anger_weber_parts(const GuardedComplex& value);

// Whether the grid may be certified at a point whose value is known to be
// near value: not where its leading error term (end_correction) or the
// rounding its samples' sizes imply passes the shown limit, nor below 1e-13.
bool anger_weber_grid_may_pass(double v, double x, double y, bool weber, const ExtComplex& value);

// Writes result_re and result_im for Jv(z) or Ev(z): the closed forms at
// z = 0; elsewhere the grid where it is certified, else the ascending
// series, the grid with its end correction, the Bessel functions with the
// expansion of Av or the series in the wide arithmetic; "ERROR" where none
// is.
void evaluate_anger_weber(double v, double x, double y, bool weber);
