// The shell's texts in English and Japanese.
#include "texts.h"

#include <cstdio>

#include "calc_definition.h"

const Text caption_error = {"Error", "エラー"};
const Text caption_warning = {"Warning", "警告"};
const Text caption_information = {"Information", "お知らせ"};
const Text caption_system_error = {"System Error", "システム・エラー"};
const Text caption_success = {"Success", "成功"};
const Text caption_interruption = {"Interruption", "計算中断"};

const Text button_about_text = {"About", "御案内"};
const Text button_save_text = {"Save", "保存"};
const Text button_exit_text = {"Exit", "終了"};
const Text button_calculation_text = {"Calculation", "計算実行"};
const Text button_tabulation_text = {"Tabulation", "表作成"};

const Text in_process_text = {"In Process", "現在処理中"};
const Text press_esc_text = {"Press Esc key to STOP.", "Esc キーで中止."};

const Text no_result_text = {"No calculation result.", "計算結果がありません."};
const Text save_dialog_title = {"Assign a file to save the result.", "結果を保存するファイル名の選択"};
// The file-type names of the save dialog read the same in both languages.
const Text text_file_filter = {"Text file (*.txt)", "Text file (*.txt)"};
const Text spreadsheet_filter = {"Excel file (*.xls)", "Excel file (*.xls)"};
const Text overwrite_question = {"File already exists.  Do you overwrite it ?",
                                 "ファイルは既に存在します.  上書きしますか?"};
const Text remote_disk_text = {"Unable to save the result to the remote disk.",
                               "リモート・ディスクへは結果をセーブできません."};
const Text no_space_text = {"Not enough free diskspace.", "ディスクの空容量が不足です."};
const Text txt_extension_text = {"Assign a file with TXT extension.",
                                 "ファイルは拡張子 TXT を持つ必要があります."};
const Text xls_extension_text = {"Assign a file with XLS extension.",
                                 "ファイルは拡張子 XLS を持つ必要があります."};
const Text cannot_create_text = {"Unable to create a file to save the result.",
                                 "結果を保存するためのファイルを作成できません."};

const Text no_dialog_text = {"Unable to display dialog", "ダイアログを表示できません"};
const Text improper_values_text = {"Improper value(s) inputted to edit-box(es) of dialog-box.",
                                   "ダイヤログボックスの入力数値が適切な値ではありません."};
const Text interrupted_text = {"The calculation has been interrupted.", "計算は中断されました."};

const Text no_about_box_text = {"Unable to open a dialog box.", "ダイヤログを表示できません."};

// Formats into an 80-byte buffer, where snprintf cuts an over-long text short. The code is printed
// in hexadecimal, so code 4660 reads "GetSaveFileName error 0x1234" in English.
std::string save_dialog_error_message(unsigned long code)
{
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, tr({"GetSaveFileName error 0x%lx", "GetSaveFileName エラー 0x%lx"}),
                  code);
    return buffer;
}

std::string result_saved_message(const std::string& path)
{
    // tr picks the language when the message is built. The path goes on its own line after a line
    // break and two spaces, and a period closes the message in both languages.
    return tr({"The result has been saved in the file\n  ", "結果は下記のファイルに保存されました;\n  "}) +
           path + ".";
}

std::string table_saved_message(const std::string& path)
{
    // Built from `japanese` rather than tr because the two texts differ in form. English puts a
    // period after the path; Japanese does not, and goes straight on to the double-click line.
    if (japanese) {
        return "結果は下記のファイルに保存されました;\n  " + path +
               "\nファイルをダブルクリックすると結果を読めます.";
    }
    return "The result has been saved in the file\n  " + path +
           ".\nDouble click the file, then you can read the result.";
}

// A write that fails after the file was created: the file is incomplete.
std::string write_failed_message(const std::string& path)
{
    return tr({"Unable to write the result to the file\n  ", "結果を下記のファイルに書き込めません;\n  "}) +
           path + ".";
}

// Picks one of four openings. With no whole head, `cut` chooses between "left empty" and "head
// incomplete", and no row count is given. With a whole head, zero rows or the count of rows is
// named. Whenever `cut` is false, a sentence about an incomplete following line is added.
std::string partial_table_message(bool head_written, int rows, bool cut)
{
    if (!head_written) {
        if (cut) return tr({"The file has been left empty.", "ファイルは空のまま残されています."});
        return tr({"The file does not hold the whole head of the table.", "ファイルには表の見出しの全体がありません."});
    }
    // The count is only read when the head is present and rows is above zero; the zero case has
    // its own wording.
    const std::string count = std::to_string(rows);
    std::string text;
    if (rows == 0) {
        text = tr({"The file keeps the head of the table and no rows.", "ファイルには表の見出しだけが残っています."});
    } else if (japanese) {
        text = "ファイルには表の見出しと最初の " + count + " 行が残っています.";
    } else {
        // Singular and plural are chosen on the count. rows = 1 with cut false gives "...its first
        // 1 row. The line after them is incomplete."
        text = "The file keeps the head of the table and its first " + count + (rows == 1 ? " row." : " rows.");
    }
    if (!cut) text += tr({" The line after them is incomplete.", " その後の行は不完全です."});
    return text;
}

std::string minimum_label(const char* name)
{
    // The two languages order the label differently: Japanese puts the name first, while English
    // puts "Minimum value of" before it.
    return japanese ? std::string(name) + " の最小値:" : "Minimum value of " + std::string(name) + ":";
}

std::string maximum_label(const char* name)
{
    return japanese ? std::string(name) + " の最大値:" : "Maximum value of " + std::string(name) + ":";
}

std::string readme_missing_message(const std::string& readme_name)
{
    // Both readme messages name the file, and each language breaks the line at a different place.
    if (japanese) return "説明ファイル(" + readme_name + ")を、本フォルダに\nインストールしてください.";
    return "Install the readme file (" + readme_name + ")\nin the same directory.";
}

std::string readme_not_opened_message(const std::string& readme_name)
{
    if (japanese) return "説明ファイル(" + readme_name + ")をメモ帳で開けません.";
    return "Unable to open the readme file (" + readme_name + ") by Notepad.";
}
