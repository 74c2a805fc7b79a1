// The program entry and the main window: its class, its creation, and a
// window procedure that hands each message to one handler.
#include "win32/program.h"

#include <string>

#include "shell/result_file.h"
#include "win32/ansi_text.h"
#include "win32/calculation_run.h"
#include "win32/controls.h"
#include "win32/input_commands.h"
#include "win32/painting.h"
#include "win32/shell_dialogs.h"
#include "win32/start_up.h"
#include "win32/window_state.h"
#include "xmath/x87_control.h"

namespace {

constexpr UINT WM_BRING_TO_FRONT = WM_USER;
// Must equal the value that about_box.cpp posts.
constexpr UINT WM_OPEN_README = WM_USER + 1;

const char* const WINDOW_CLASS = "CalxMainWindow";

// Any top-level window, in either language, that carries this program's title.
bool another_instance_runs()
{
    const Text& title = program_definition->title;
    for (const char* text : {title.en, title.ja}) {
        // FindWindowExW with no parent searches the top-level windows by caption.
        if (FindWindowExW(nullptr, nullptr, nullptr, to_wide(text).c_str())) return true;
    }
    return false;
}

void paint_heading_and_labels(HDC dc)
{
    program_painting->paint_heading(dc);
    program_painting->paint_labels(dc);
}

void on_create(HWND window)
{
    // Set first, since the helpers called below act on main_window.
    main_window = window;
    choose_language();
    classify_windows_version();
    // This window still carries its provisional caption, so any match is another instance, and
    // this window then closes itself.
    if (another_instance_runs()) {
        SendMessageA(window, WM_CLOSE, 0, 0);
        return;
    }
    text_colour = GetSysColor(COLOR_BTNTEXT);
    face_colour = GetSysColor(COLOR_BTNFACE);
    // The real title is set only after the search, in the language just chosen.
    SetWindowTextA(window, to_ansi(tr(program_definition->title)).c_str());
    find_readme_path();
    HDC dc = GetDC(window);
    // The heading is painted directly, once, before the controls exist.
    paint_heading_and_labels(dc);
    ReleaseDC(window, dc);
    create_controls();
    if (HWND first = first_enabled_input()) SetFocus(first);
}

void on_paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    paint_heading_and_labels(dc);
    // A repaint during a calculation keeps the badge visible.
    if (busy) draw_busy_notice(dc);
    EndPaint(window, &paint);
}

void exit_cleanup()
{
    // Reached from the Exit button and from WM_DESTROY; the handles are nulled so a second call
    // passes null instead of deleting the fonts again, and PostQuitMessage ends the loop in
    // run_program.
    DeleteObject(ui_font);
    DeleteObject(box_font);
    ui_font = nullptr;
    box_font = nullptr;
    PostQuitMessage(0);
}

void on_input_command(int i)
{
    const InputDescription& input = program_definition->inputs[i];
    // Every notification of an input, a list included, clears the results; only edit boxes are
    // filtered.
    clear_results();
    if (input.is_list) return;
    if (input.is_signed) {
        filter_signed_input(input_box[i]);
    } else {
        filter_unsigned_input(input_box[i]);
    }
}

// Selected by the control's identifier alone: every notification of a
// control, a change of focus included, runs its action.
void on_command(int id)
{
    // Input identifiers are checked first, by index, since each input has its own identifier.
    for (int i = 0; i < program_definition->input_count; ++i) {
        if (id == control_plan.inputs[i].id) {
            on_input_command(i);
            return;
        }
    }
    if (id == control_plan.about.id) {
        show_about();
    } else if (id == control_plan.save.id) {
        save_result_as_text(*program_definition);
    } else if (id == control_plan.exit.id) {
        exit_cleanup();
    } else if (id == control_plan.calculation.id) {
        clear_result_buffers();
        run_calculation();
    } else if (id == control_plan.choice_box.id && choice_box) {
        toggle_choice();
        clear_results();
    } else if (id == control_plan.tabulation.id && button_tabulation) {
        clear_result_buffers();
        run_tabulation();
    }
}

// Posted when a tabulation ends, so that the window comes back to the front.
void on_bring_to_front()
{
    // Only programs with a tabulation react to the posted message.
    if (!program_definition->tabulation) return;
    BringWindowToTop(main_window);
    SetForegroundWindow(main_window);
}

// The owner-drawn order list (calx11): items 14 pixels high, each drawn as
// its bare text in the 12-point formula font, 2 pixels in from every side
// of its rectangle, with no selection highlight.
constexpr UINT LIST_ITEM_HEIGHT = 14;
constexpr int LIST_ITEM_INSET = 2;

void on_measure_item(MEASUREITEMSTRUCT* item)
{
    item->itemHeight = LIST_ITEM_HEIGHT;
}

void on_draw_item(const DRAWITEMSTRUCT* item)
{
    // Focus-only drawing is ignored, and index -1 means there is no item to draw.
    if (!(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    if (item->itemID == static_cast<UINT>(-1)) return;
    char text[16] = "";
    // Texts of 16 or more characters are skipped, so the text and its terminator always fit the
    // buffer.
    if (SendMessageA(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0) >= static_cast<LRESULT>(sizeof text)) return;
    SendMessageA(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
    HFONT font = make_formula_font(12, 400);
    HGDIOBJ old_font = SelectObject(item->hDC, font);
    RECT r = item->rcItem;
    InflateRect(&r, -LIST_ITEM_INSET, -LIST_ITEM_INSET);
    // Format 0 aligns the text left and top, and nothing marks the selected item.
    DrawTextA(item->hDC, text, -1, &r, 0);
    SelectObject(item->hDC, old_font);
    DeleteObject(font);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w_param, LPARAM l_param)
{
    switch (message) {
    case WM_CREATE:
        on_create(window);
        return 0;
    case WM_PAINT:
        on_paint(window);
        return 0;
    case WM_COMMAND:
        on_command(LOWORD(w_param));
        return 0;
    case WM_DESTROY:
        exit_cleanup();
        return 0;
    case WM_BRING_TO_FRONT:
        on_bring_to_front();
        return 0;
    case WM_OPEN_README:
        open_readme();
        return 0;
    case WM_MEASUREITEM:
        on_measure_item(reinterpret_cast<MEASUREITEMSTRUCT*>(l_param));
        // TRUE tells the system that the item was measured or drawn here.
        return TRUE;
    case WM_DRAWITEM:
        on_draw_item(reinterpret_cast<const DRAWITEMSTRUCT*>(l_param));
        return TRUE;
    }
    return DefWindowProcA(window, message, w_param, l_param);
}

bool register_window_class()
{
    WNDCLASSA window_class = {};
    // The window is redrawn whole when its width or height changes; the background is the system
    // button-face colour, given as its index plus one.
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconA(instance, "ICON_1");
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = WINDOW_CLASS;
    return RegisterClassA(&window_class) != 0;
}

HWND create_main_window()
{
    // The window's place and size come from the definition, the screen size and the caption
    // height.
    const Rect r = main_window_rect(*program_definition, GetSystemMetrics(SM_CXSCREEN),
                                    GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CYCAPTION));
    // The provisional caption differs from both titles, so that the search
    // for a running instance does not find this window itself.
    return CreateWindowExA(0, WINDOW_CLASS, program_definition->exe_name,
                           WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, nullptr);
}

}  // namespace

int run_program(HINSTANCE program_instance, int show_command, const CalcDefinition& definition,
                const CalcPainting& painting)
{
    // Done before anything else, so the arithmetic that follows on this thread has 64-bit
    // precision and rounds to nearest.
    ensure_x87_extended_precision();
    instance = program_instance;
    // These globals must be set before CreateWindowExA, which sends WM_CREATE and so runs
    // on_create.
    program_definition = &definition;
    program_painting = &painting;
    control_plan = plan_controls(definition);
    if (!register_window_class()) return 0;
    HWND window = create_main_window();
    if (!window) return 0;
    ShowWindow(window, show_command);
    UpdateWindow(window);
    MSG message;
    // GetMessageA returns 0 on WM_QUIT and -1 on error, and either one ends the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The exit code is the WM_QUIT parameter, which is 0 when exit_cleanup posts it.
    return static_cast<int>(message.wParam);
}
