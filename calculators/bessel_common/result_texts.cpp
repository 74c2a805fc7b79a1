#include "result_texts.h"

#include "shell/calc_definition.h"
#include "shell/format.h"
#include "xmath/shown_parts.h"

void write_result_texts(ExtReal re, ExtReal im, ExtReal scale)
{
    if (calc_error) {
        write_failure("ERROR");
        return;
    }
    write_scaled_part(result_re, scale, re);
    write_scaled_part(result_im, scale, im);
}

bool write_certified_texts(const GuardedComplex& result)
{
    return write_certified_texts(ScaledComplex{result, 0});
}

bool write_certified_texts(const ScaledComplex& result)
{
    const GuardedComplex g = with_scale_error(result);
    const auto shown = shown_parts(g.value, {g.error.re, g.error.im});
    if (!shown) return false;
    write_result_texts(shown->re, shown->im, result.scale);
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
