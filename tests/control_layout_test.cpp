// The controls' identifiers and rectangles and the main window's place,
// against the layout of the gamma calculator's window and the numbering rule.
#include <gtest/gtest.h>

#include "shell/control_layout.h"

// The gamma calculator's definition, which every test here plans from or copies.
extern const CalcDefinition calx04_definition;

namespace {

// Checks one planned control: its id, its top-left corner, and a width and height taken as right
// minus left and bottom minus top, so the rectangle is held by its corners. For example, Re(z) at
// left 55 with width 100 must have right 155. The label what names the control in each failure.
void expect_place(const ControlPlace& place, int id, int x, int y, int width, int height,
                  const char* what)
{
    EXPECT_EQ(place.id, id) << what;
    EXPECT_EQ(place.rect.left, x) << what;
    EXPECT_EQ(place.rect.top, y) << what;
    EXPECT_EQ(place.rect.right - place.rect.left, width) << what;
    EXPECT_EQ(place.rect.bottom - place.rect.top, height) << what;
}

TEST(ControlPlan, GammaCalculator)
{
    const ControlPlan plan = plan_controls(calx04_definition);
    expect_place(plan.inputs[0], 101, 55, 80, 100, 20, "p");
    expect_place(plan.inputs[1], 102, 55, 110, 100, 20, "Re(z)");
    expect_place(plan.inputs[2], 103, 212, 110, 100, 20, "Im(z)");
    expect_place(plan.result_re, 104, 55, 140, 100, 20, "real result");
    expect_place(plan.result_im, 105, 212, 140, 100, 20, "imaginary result");
    expect_place(plan.about, 106, 332, 80, 70, 20, "About");
    expect_place(plan.save, 107, 332, 110, 70, 20, "Save");
    expect_place(plan.exit, 108, 332, 140, 70, 20, "Exit");
    // With the choice box present it takes 110 and Tabulation gets 112, one more than the 111 it
    // gets in the next test, where there is no choice box.
    expect_place(plan.calculation, 109, 302, 170, 100, 20, "Calculation");
    expect_place(plan.choice_box, 110, 15, 172, 16, 16, "choice box");
    expect_place(plan.tabulation, 112, 302, 200, 100, 20, "Tabulation");
}

// Without a check box Tabulation follows Calculation by two; without a
// tabulation there is no Tabulation button; a list input is 70 x 200.
TEST(ControlPlan, NumberingWithoutCheckBoxOrTabulation)
{
    // Copies of the three inputs, so the list change below stays local; the copied definition
    // would otherwise still point at the gamma calculator's own array.
    InputDescription inputs[3] = {calx04_definition.inputs[0], calx04_definition.inputs[1],
                                  calx04_definition.inputs[2]};
    inputs[0].is_list = true;
    inputs[0].box = {55, 85};
    CalcDefinition definition = calx04_definition;
    definition.inputs = inputs;
    definition.has_choice_box = false;
    definition.layout.tabulation = {195, 175};
    const ControlPlan plan = plan_controls(definition);
    expect_place(plan.inputs[0], 101, 55, 85, 70, 200, "list");
    expect_place(plan.calculation, 109, 302, 170, 100, 20, "Calculation");
    // An id of 0 marks a control that the plan leaves out.
    EXPECT_EQ(plan.choice_box.id, 0);
    expect_place(plan.tabulation, 111, 195, 175, 100, 20, "Tabulation");

    definition.tabulation = nullptr;
    EXPECT_EQ(plan_controls(definition).tabulation.id, 0);
}

TEST(MainWindowRect, CentredAndTruncated)
{
    const struct {
        int screen_width, screen_height, caption;
        Rect expected;
    } cases[] = {
        {800, 600, 18, {190, 174, 610, 426}},   // 600 - 252 = 348, halved
        {1025, 769, 19, {302, 258, 722, 511}},  // odd remainders truncate
        {401, 201, 18, {-9, -25, 411, 227}},    // smaller than the window: toward zero
    };
    for (const auto& c : cases) {
        // From the cases, the window is 420 wide and 234 plus the caption high. So 1025 x 769 with
        // caption 19 gives left (1025 - 420) / 2 = 302 and top (769 - 253) / 2 = 258.
        const Rect r = main_window_rect(calx04_definition, c.screen_width, c.screen_height, c.caption);
        EXPECT_EQ(r.left, c.expected.left) << c.screen_width;
        EXPECT_EQ(r.top, c.expected.top) << c.screen_width;
        EXPECT_EQ(r.right, c.expected.right) << c.screen_width;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.screen_width;
    }
}

}  // namespace
