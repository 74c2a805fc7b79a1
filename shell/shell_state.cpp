/*
 * Holds the state the shell's files share, namely the language, the current choice, the result
 * text buffers, the error flag, the mode flags and the input values, and picks each text in the
 * current language.
 */
#include "calc_definition.h"

#include <cstring>

bool japanese = false;
int choice = 0;
char result_re[RESULT_TEXT_SIZE];
char result_im[RESULT_TEXT_SIZE];
int calc_error = 0;
bool tabulation_mode = false;
bool busy = false;
double input_value[MAX_INPUTS];

const char* tr(const Text& text)
{
    return japanese ? text.ja : text.en;
}

void clear_result_buffers()
{
    result_re[0] = '\0';
    result_im[0] = '\0';
}

void write_failure(const char* text)
{
    calc_error = 1;
    std::strcpy(result_re, text);
    std::strcpy(result_im, text);
}
