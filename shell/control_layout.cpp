/*
 * Turns a CalcDefinition's layout into a ControlPlan and a centred window rectangle. Each control
 * gets an identifier counted up from FIRST_CONTROL_ID and a rectangle that at builds from a corner
 * and a fixed size. The plan starts value-initialised, so a control the program lacks keeps id 0.
 * Identifiers follow the order of the steps below, so reordering them renumbers every later
 * control.
 */
#include "control_layout.h"

namespace {

constexpr int FIRST_CONTROL_ID = 101;
constexpr int BOX_WIDTH = 100, BOX_HEIGHT = 20;
constexpr int LIST_WIDTH = 70, LIST_HEIGHT = 200;
constexpr int COMMAND_BUTTON_X = 332, COMMAND_BUTTON_WIDTH = 70;
constexpr int CHECK_BOX_SIZE = 16;

Rect at(Point corner, int width, int height)
{
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

}  // namespace

ControlPlan plan_controls(const CalcDefinition& definition)
{
    const Layout& layout = definition.layout;
    ControlPlan plan{};
    int id = FIRST_CONTROL_ID;
    for (int i = 0; i < definition.input_count; ++i) {
        const InputDescription& input = definition.inputs[i];
        // A list's rectangle is 200 high rather than 20, so the drop-down part fits inside it.
        plan.inputs[i] = {id++, input.is_list ? at(input.box, LIST_WIDTH, LIST_HEIGHT)
                                              : at(input.box, BOX_WIDTH, BOX_HEIGHT)};
    }
    plan.result_re = {id++, at({layout.result_left_x, layout.result_y}, BOX_WIDTH, BOX_HEIGHT)};
    plan.result_im = {id++, at({layout.result_right_x, layout.result_y}, BOX_WIDTH, BOX_HEIGHT)};
    // Pointers let one loop place About, Save and Exit in that order, each button_spacing lower;
    // button_column_y 40 and spacing 30 put Exit at y 100.
    ControlPlace* const column[] = {&plan.about, &plan.save, &plan.exit};
    for (int k = 0; k < 3; ++k) {
        const Point corner = {COMMAND_BUTTON_X, layout.button_column_y + k * layout.button_spacing};
        *column[k] = {id++, at(corner, COMMAND_BUTTON_WIDTH, BOX_HEIGHT)};
    }
    // id is not advanced past Calculation, so the check box and Tabulation are offset from it.
    // With two inputs: 101–102, results 103–104, About 105, Save 106, Exit 107, Calculation 108,
    // check box 109, Tabulation 111.
    const int calculation_id = id;
    plan.calculation = {calculation_id, at(layout.calculation, BOX_WIDTH, BOX_HEIGHT)};
    if (definition.has_choice_box) {
        plan.choice_box = {calculation_id + 1, at(layout.choice_box, CHECK_BOX_SIZE, CHECK_BOX_SIZE)};
    }
    if (definition.tabulation) {
        const int tabulation_id = calculation_id + (definition.has_choice_box ? 3 : 2);
        plan.tabulation = {tabulation_id, at(layout.tabulation, BOX_WIDTH, BOX_HEIGHT)};
    }
    return plan;
}

Rect main_window_rect(const CalcDefinition& definition, int screen_width, int screen_height,
                      int caption_height)
{
    const int height = caption_height + definition.layout.client_height;
    // On a 1024-wide screen x = (1024 - 420) / 2 = 302.
    const int x = (screen_width - MAIN_WINDOW_WIDTH) / 2;
    const int y = (screen_height - height) / 2;
    return {x, y, x + MAIN_WINDOW_WIDTH, y + height};
}
