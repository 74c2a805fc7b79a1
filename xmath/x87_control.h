// The x87 unit's control word. The kernel's ExtReal arithmetic assumes
// 64-bit significand precision and rounding to nearest; a runtime or a
// library may leave the unit at 53-bit precision or another rounding mode.
#pragma once

#include <cstdint>

// Every exception masked, 64-bit precision, round to nearest.
constexpr std::uint16_t X87_EXTENDED_NEAREST = 0x037F;

std::uint16_t x87_control_word();
void set_x87_control_word(std::uint16_t word);

// Sets precision control to 64 bits and rounding to nearest when they are
// otherwise, keeping the exception masks; true when it had to change them.
bool ensure_x87_extended_precision();
