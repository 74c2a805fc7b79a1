/*
 * Reads and writes the x87 control word with fnstcw and fldcw; ensure_x87_extended_precision
 * replaces only the precision and rounding fields, keeping the exception masks, and writes the
 * word back only when they differ.
 */
#include "x87_control.h"

namespace {

constexpr std::uint16_t PRECISION_AND_ROUNDING = 0x0F00;  // bits 8-9 precision, 10-11 rounding
constexpr std::uint16_t PRECISION_64_ROUND_NEAREST = 0x0300;

}  // namespace

std::uint16_t x87_control_word()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void set_x87_control_word(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

bool ensure_x87_extended_precision()
{
    const std::uint16_t word = x87_control_word();
    const std::uint16_t wanted = (word & ~PRECISION_AND_ROUNDING) | PRECISION_64_ROUND_NEAREST;
    if (word == wanted) return false;
    set_x87_control_word(wanted);
    return true;
}
