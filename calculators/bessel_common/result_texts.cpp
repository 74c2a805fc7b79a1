#include "result_texts.h"

#include <cmath>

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

ExtReal flush_tiny(ExtReal part)
{
    return std::fabs(part) <= static_cast<ExtReal>(1e-100) ? 0 : part;
}

const char* infinity_text(bool negative)
{
    return negative ? "-infinity" : "+infinity";
}
