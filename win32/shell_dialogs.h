// The commands that open the shell's dialogs: the About box and the
// tabulation dialog with the run that follows it.
#pragma once

// The About box, modal, in the current language; its ReadMe button posts
// WM_USER + 1 to the main window, which opens the readme once the box is
// gone.
void show_about();

// The tabulation dialog, then the tabulation of its choice into a
// spreadsheet file; Cancel leaves everything as it was before the dialog.
void run_tabulation();
