#include "result_texts.h"

#include "calculators/quadrature_common/shown_digits.h"
#include "shell/calc_definition.h"
#include "shell/format.h"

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
    if (!digits_certified(result.value, result.error)) return false;
    write_result_texts(flush_unresolved(result.value.re, result.error.re, result.value.im),
                       flush_unresolved(result.value.im, result.error.im, result.value.re));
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
