#include "result_texts.h"

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/shown_parts.h"

void write_result_texts(ExtReal re, ExtReal im)
{
    if (calc_error) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, 0, re);
    write_scaled_part(result_im, 0, im);
}

bool write_certified_texts(const GuardedComplex& result)
{
    const auto shown = shown_parts(result.value, {result.error.re, result.error.im});
    if (!shown) return false;
    write_result_texts(shown->re, shown->im);
    return true;
}

void write_refusal()
{
    calc_error = 1;
    write_failure("ERROR");
}

const char* infinity_text(bool negative)
{
    return negative ? "-infinity" : "+infinity";
}
