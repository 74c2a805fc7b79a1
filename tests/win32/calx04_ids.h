// CALX04.EXE as the dialog tests see it: its file, title, and the
// identifiers of its controls and of its tabulation dialog's controls.
#pragma once

namespace calx04 {

constexpr const char* EXE = "CALX04.EXE";
constexpr const char* TITLE = "Complex Gamma Function";
constexpr int TIMEOUT_MS = 10000;

enum Id {
    P = 101, RE_Z, IM_Z, RESULT_RE, RESULT_IM, ABOUT, SAVE, EXIT, CALCULATION, CHOICE,
    TABULATION = CALCULATION + 3,
    // The tabulation dialog numbers its controls on from Tabulation.
    MINIMUM_BOX, MAXIMUM_BOX, DIVISION_LIST, RADIO_RE_Z, RADIO_IM_Z, MINIMUM_LABEL, MAXIMUM_LABEL,
};

}  // namespace calx04
