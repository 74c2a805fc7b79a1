// The shell's dialog templates as linked into every program of the build:
// the About box names the program's own title with its version, and the
// tabulation dialog numbers its controls on from the program's Tabulation
// button, with one radio button per variable of the definition, each named
// after the input it varies. calx09, without tabulation, has no dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dialog_driver.h"
#include "program_list.h"
#include "shell/control_layout.h"
#include "win32/resources/dialog_ids.h"

namespace {

// These are the predefined class ordinals that a dialog item template gives after 0xFFFF;
// parse_dialog compares class_atom against them.
constexpr WORD BUTTON_CLASS = 0x0080, EDIT_CLASS = 0x0081, STATIC_CLASS = 0x0082, COMBO_BOX_CLASS = 0x0085;

struct DialogItem {
    DWORD style;
    int id;
    // The value is 0 for a class given by any name other than BUTTON.
    WORD class_atom;  // the predefined class, also when given by name
    std::wstring text;
};

struct Dialog {
    short height;
    std::vector<DialogItem> items;
};

// Reads a name-or-ordinal field; an ordinal comes back in `ordinal`.
const WORD* read_field(const WORD* p, std::wstring& text, WORD& ordinal)
{
    text.clear();
    ordinal = 0;
    // A leading 0xFFFF marks an ordinal in the next WORD; for example {0xFFFF, 0x0080} gives
    // ordinal 0x80 and moves 2 WORDs on. Otherwise a null-terminated string follows, and a lone 0
    // gives an empty text with ordinal 0.
    if (*p == 0xFFFF) {
        ordinal = p[1];
        return p + 2;
    }
    while (*p) text += static_cast<wchar_t>(*p++);
    return p + 1;
}

const WORD* align_to_dword(const WORD* p)
{
    // This rounds the address up to a multiple of 4, for example ...06 to ...08, because each item
    // template starts on a DWORD boundary.
    return reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~UINT_PTR{3});
}

// A template of the DIALOG statement (DLGTEMPLATE and DLGITEMTEMPLATE).
Dialog parse_dialog(const void* resource)
{
    const auto* head = static_cast<const DLGTEMPLATE*>(resource);
    Dialog dialog = {head->cy, {}};
    const WORD* p = reinterpret_cast<const WORD*>(head + 1);
    std::wstring text;
    WORD ordinal;
    // The fields must be read in this order, because each one's length decides where the next one
    // starts. Only the items are kept.
    p = read_field(p, text, ordinal);  // menu
    p = read_field(p, text, ordinal);  // class
    p = read_field(p, text, ordinal);  // caption
    if (head->style & DS_SETFONT) {
        // The point size is a single WORD, and the font's face name follows it.
        ++p;                               // point size
        p = read_field(p, text, ordinal);  // face
    }
    for (int k = 0; k < head->cdit; ++k) {
        p = align_to_dword(p);
        const auto* item = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
        // The id is a WORD in the template; casting it through short makes 0xFFFF come out as -1.
        DialogItem parsed = {item->style, static_cast<short>(item->id), 0, L""};
        p = reinterpret_cast<const WORD*>(item + 1);
        p = read_field(p, text, parsed.class_atom);
        // A control given by its class name, as CONTROL "…", id, "BUTTON" is.
        if (_wcsicmp(text.c_str(), L"BUTTON") == 0) parsed.class_atom = BUTTON_CLASS;
        p = read_field(p, parsed.text, ordinal);
        // The first WORD is the byte count of the creation data. This skips that WORD plus the
        // data, so a count of 0 advances by 1.
        p += 1 + *p / sizeof(WORD);  // creation data
        dialog.items.push_back(parsed);
    }
    return dialog;
}

std::wstring wide(const char* utf8)
{
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &text[0], static_cast<int>(text.size()));
    // This drops the terminating null that the measured length included.
    text.pop_back();
    return text;
}

const DialogItem* item_with_id(const Dialog& dialog, int id)
{
    for (const DialogItem& item : dialog.items) {
        // This returns the first item with the id, so with repeated ids only the earliest in the
        // template is seen.
        if (item.id == id) return &item;
    }
    return nullptr;
}

class ProgramResources : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        program = built_programs[GetParam()];
        // The program is loaded as a data file, so its resources can be read without running its
        // code.
        module = LoadLibraryExA((this_program_folder() + program.exe_name).c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE);
        // A failed ASSERT in SetUp skips the test body; TearDown still runs and frees only a
        // loaded module.
        ASSERT_NE(module, nullptr) << program.exe_name;
    }
    void TearDown() override
    {
        if (module) FreeLibrary(module);
    }

    bool has_dialog(const char* name) const { return FindResourceA(module, name, RT_DIALOG) != nullptr; }

    Dialog dialog(const char* name) const
    {
        HRSRC found = FindResourceA(module, name, RT_DIALOG);
        // Callers check has_dialog first. The resource memory stays valid until FreeLibrary, and
        // parse_dialog copies out what it needs before then.
        return parse_dialog(LockResource(LoadResource(module, found)));
    }

    BuiltProgram program = {};
    HMODULE module = nullptr;
};

TEST_P(ProgramResources, AboutBoxCarriesTheTitleWithAVersion)
{
    const struct {
        const char* name;
        const char* title;
    } boxes[] = {{"ABOUT_DLG", program.definition->title.en}, {"ABOUT_DLG_J", program.definition->title.ja}};
    for (const auto& box : boxes) {
        ASSERT_TRUE(has_dialog(box.name)) << program.exe_name << " " << box.name;
        const std::wstring title = wide(box.title) + L" (V 1.0";
        bool found = false;
        for (const DialogItem& item : dialog(box.name).items) {
            // The prefix compare fails on any text shorter than the title, so back() is only
            // reached on a non-empty text. For example, "<title> (V 1.0.2)" matches.
            found = found || (item.text.compare(0, title.size(), title) == 0 && item.text.back() == L')');
        }
        EXPECT_TRUE(found) << program.exe_name << " " << box.name;
    }
}

TEST_P(ProgramResources, TabulationDialogFollowsTheTabulationButton)
{
    const CalcDefinition& definition = *program.definition;
    if (!definition.tabulation) {
        EXPECT_FALSE(has_dialog("SPECIALSET_DLG0")) << program.exe_name;
        EXPECT_FALSE(has_dialog("SPECIALSET_DLG_J0")) << program.exe_name;
        return;
    }
    // Every tabulation dialog id is an offset from the program's Tabulation button id t.
    const int t = plan_controls(definition).tabulation.id;
    const int count = definition.tabulation->variable_count;
    for (const char* name : {"SPECIALSET_DLG0", "SPECIALSET_DLG_J0"}) {
        ASSERT_TRUE(has_dialog(name)) << program.exe_name << " " << name;
        const Dialog d = dialog(name);
        const struct {
            int id;
            WORD class_atom;
        } expected[] = {
            {t + TAB_MINIMUM_BOX, EDIT_CLASS},
            {t + TAB_MAXIMUM_BOX, EDIT_CLASS},
            {t + TAB_DIVISION_LIST, COMBO_BOX_CLASS},
            {t + TAB_FIRST_RADIO + count, STATIC_CLASS},
            {t + TAB_FIRST_RADIO + count + 1, STATIC_CLASS},
        };
        for (const auto& e : expected) {
            const DialogItem* item = item_with_id(d, e.id);
            ASSERT_NE(item, nullptr) << program.exe_name << " " << name << " id " << e.id;
            EXPECT_EQ(item->class_atom, e.class_atom) << program.exe_name << " " << name << " id " << e.id;
        }
        int radios = 0;
        for (const DialogItem& item : d.items) {
            // Only the exact BS_RADIOBUTTON type counts; buttons of any other type do not count
            // toward the number of radio buttons.
            if (item.class_atom == BUTTON_CLASS && (item.style & BS_TYPEMASK) == BS_RADIOBUTTON) ++radios;
        }
        EXPECT_EQ(radios, count) << program.exe_name << " " << name;
        for (int k = 0; k < count; ++k) {
            const DialogItem* radio = item_with_id(d, t + TAB_FIRST_RADIO + k);
            ASSERT_NE(radio, nullptr) << program.exe_name << " radio " << k;
            EXPECT_EQ((radio->style & BS_TYPEMASK), static_cast<DWORD>(BS_RADIOBUTTON));
            EXPECT_EQ(radio->text, wide(definition.inputs[definition.tabulation->variables[k].input].name))
                << program.exe_name << " radio " << k;
        }
        const DialogItem* cancel = item_with_id(d, IDCANCEL);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
        // The dialog with the note on large divisions is taller.
        EXPECT_EQ(d.height >= 155, definition.tabulation->enlarged_dialog) << program.exe_name << " " << name;
    }
}

std::string program_name(const testing::TestParamInfo<int>& info)
{
    const std::string exe = built_programs[info.param].exe_name;
    // This cuts the name at the first dot, so an exe name like "CALX09.EXE" gives the test name
    // suffix "CALX09".
    return exe.substr(0, exe.find('.'));
}

// One instance of each test runs per index from 0 to built_program_count - 1.
INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramResources, testing::Range(0, built_program_count), program_name);

}  // namespace
