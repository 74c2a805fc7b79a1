/*
 * Turns a guarded or scaled complex result into the calculator's two result texts, or reports that
 * its error estimates certify nothing.
 */
#include "result_texts.h"

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/shown_parts.h"

bool is_certified(const GuardedComplex& result)
{
    return shown_parts(result.value, {result.error.re, result.error.im}).has_value();
}

bool write_certified_texts(const GuardedComplex& result)
{
    // A plain value is a scaled one on scale 0.
    return write_certified_texts(ScaledComplex{result, 0});
}

bool write_certified_texts(const ScaledComplex& result)
{
    const GuardedComplex g = with_scale_error(result);
    const auto shown = shown_parts(g.value, {g.error.re, g.error.im});
    // Writes neither text unless shown_parts certifies the value.
    if (!shown) return false;
    write_scaled_part(result_re, result.scale, shown->re);
    write_scaled_part(result_im, result.scale, shown->im);
    return true;
}

void write_refusal()
{
    write_failure("ERROR");
}

const char* infinity_text(bool negative)
{
    return negative ? "-infinity" : "+infinity";
}
