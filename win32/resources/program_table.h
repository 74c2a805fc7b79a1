/* What the shared dialog templates need to know of each program: the
   About box's title with the version, the Japanese title, the number of
   input boxes and whether there is a choice check box (which fix the
   identifier of the Tabulation button, after which the tabulation dialog's
   controls are numbered), and the form of the tabulation dialog.
   CALX_PROGRAM (1 to 14) is given by the build. */

#define TABULATION_NONE 0
#define TABULATION_TWO_VARIABLES 2
#define TABULATION_FOUR_VARIABLES 4
#define TABULATION_ENLARGED 5

#if CALX_PROGRAM == 1
#define ABOUT_TITLE "Complex Beta Function (V 1.04)"
#define ABOUT_TITLE_J "複素ベータ関数 (V 1.04)"
#define INPUT_COUNT 5
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_FOUR_VARIABLES
#elif CALX_PROGRAM == 2
#define ABOUT_TITLE "Complex Bessel Function (V 1.05)"
#define ABOUT_TITLE_J "複素ベッセル関数 (V 1.05)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 3
#define ABOUT_TITLE "Complex Hankel Function (V 1.00)"
#define ABOUT_TITLE_J "複素ハンケル関数 (V 1.00)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 4
#define ABOUT_TITLE "Complex Gamma Function (V 1.04)"
#define ABOUT_TITLE_J "複素ガンマ関数 (V 1.04)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 5
#define ABOUT_TITLE "Complex Modified Bessel Function (V 1.04)"
#define ABOUT_TITLE_J "複素変形ベッセル関数 (V 1.04)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 6
#define ABOUT_TITLE "Hurwitz Complex Zeta Function (V 1.05)"
#define ABOUT_TITLE_J "フルウィッツの複素ツェータ関数 (V 1.05)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 7
#define ABOUT_TITLE "Struve Function (V 1.02)"
#define ABOUT_TITLE_J "ストルーヴェ関数 (V 1.02)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 8
#define ABOUT_TITLE "Incomplete Complex Beta Function (V 1.02)"
#define ABOUT_TITLE_J "不完全複素ベータ関数 (V 1.02)"
#define INPUT_COUNT 4
#define HAS_CHOICE_BOX 0
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 9
#define ABOUT_TITLE "Confluent Complex Hypergeometric Function (V 1.02)"
#define ABOUT_TITLE_J "合流型複素超幾何関数 (V 1.02)"
#define INPUT_COUNT 5
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_NONE
#elif CALX_PROGRAM == 10
#define ABOUT_TITLE "Incomplete Complex Gamma Function (V 1.03)"
#define ABOUT_TITLE_J "不完全複素ガンマ関数 (V 1.03)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 0
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 11
#define ABOUT_TITLE "Complex Polygamma Functions (V 1.01)"
#define ABOUT_TITLE_J "複素ポリガンマ関数 (V 1.01)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 0
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 12
#define ABOUT_TITLE "Anger Function and Weber Function (V 1.04)"
#define ABOUT_TITLE_J "アェンガー関数とウェーバー関数 (V 1.04)"
#define INPUT_COUNT 3
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 13
#define ABOUT_TITLE "Complex Error Function (V 1.02)"
#define ABOUT_TITLE_J "複素誤差関数 (V 1.02)"
#define INPUT_COUNT 2
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_TWO_VARIABLES
#elif CALX_PROGRAM == 14
#define ABOUT_TITLE "Complex Exponential Integrals (V 1.01)"
#define ABOUT_TITLE_J "複素指数積分 (V 1.01)"
#define INPUT_COUNT 2
#define HAS_CHOICE_BOX 1
#define TABULATION_FORM TABULATION_ENLARGED
#else
#error "CALX_PROGRAM must name one of the programs 1 to 14"
#endif

/* The main window numbers its inputs from 101, then the two result boxes,
   About, Save, Exit and Calculation; Tabulation comes three after
   Calculation when a check box lies between them, else two. */
#define CALCULATION_ID (101 + INPUT_COUNT + 5)
#if HAS_CHOICE_BOX
#define TABULATION_ID (CALCULATION_ID + 3)
#else
#define TABULATION_ID (CALCULATION_ID + 2)
#endif
