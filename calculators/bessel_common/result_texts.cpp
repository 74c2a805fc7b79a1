#include "result_texts.h"

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/shown_parts.h"

bool write_certified_texts(const GuardedComplex& result)
{
    const auto shown = shown_parts(result.value, {result.error.re, result.error.im});
    if (!shown) return false;
    write_scaled_part(result_re, 0, shown->re);
    write_scaled_part(result_im, 0, shown->im);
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
