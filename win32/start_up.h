// What the main window settles once at its creation: the language, the
// platform release, the readme's place; and opening the readme.
#pragma once

// `japanese` exactly when the ANSI code page is 932 (Shift-JIS).
void choose_language();

// windows_version_class from the registry's release names: 3 for NT 4.0,
// 4 for 2000, 5 for any later NT release; 2 for ME, 1 for 98; 0 otherwise.
void classify_windows_version();

// readme_path: the program's executable found on the file search path (its
// own folder first), with "TXT" for the extension; where it is not found,
// the readme's name in the running program's own folder.
void find_readme_path();

// Opens the readme in Notepad, or tells why it cannot.
void open_readme();
