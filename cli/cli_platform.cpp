#include "cli_platform.h"

#include "shell/platform.h"

namespace {

std::string box_text[MAX_INPUTS];
std::string message;

}  // namespace

void set_box_texts(const std::string* texts, int count)
{
    for (int i = 0; i < MAX_INPUTS; ++i) box_text[i] = i < count ? texts[i] : std::string();
    message.clear();
}

const std::string& last_message()
{
    return message;
}

void show_message(const std::string& text, const std::string&, MessageIcon)
{
    message = text;
}

// A command-line value has no box to be cut to, so it is read whole.
std::string read_input_text(int i, int)
{
    return box_text[i];
}

void focus_box(int) {}

void empty_box(int i)
{
    box_text[i].clear();
}
