/* Identifiers of the shell's dialogs, read by the templates and by the
   dialog procedures. The tabulation dialog's controls are numbered on from
   the main window's Tabulation button T: the minimum box T + 1, the maximum
   box T + 2, the list of divisions T + 3, the radio buttons from T + 4, and
   the two labels right after the last radio button. */
#pragma once

#define TAB_MINIMUM_BOX 1
#define TAB_MAXIMUM_BOX 2
#define TAB_DIVISION_LIST 3
#define TAB_FIRST_RADIO 4

/* The About box: Close ends it, ReadMe opens the readme once it is gone. */
#define ABOUT_CLOSE 1
#define ABOUT_README 2
