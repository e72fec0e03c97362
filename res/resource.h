#pragma once
// Identifiers of the program's resources: templates, menus, pictures,
// controls, commands and strings.

// Templates, menus, pictures.
inline constexpr int IDM_ABOUTBOX = 0x0010;  // system-menu command of the about box
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_QUENDRA_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;  // icon and main toolbar strip
inline constexpr int IDR_MENU = 129;
inline constexpr int IDD_MODULATION = 130;
inline constexpr int IDD_SPECTRUM = 131;
inline constexpr int IDR_SPECTRUM = 132;  // spectrum menu and toolbar strip
inline constexpr int IDB_SPLASH = 135;

// Main window.
inline constexpr int IDC_BUTTON1 = 1015;
inline constexpr int IDC_SCOPE_MODULATING = 1000;
inline constexpr int IDC_SCOPE_CARRIER = 1001;
inline constexpr int IDC_SCOPE_MODULATED = 1002;

// Parameter dialog.
inline constexpr int IDC_VARIANT1 = 1003;
inline constexpr int IDC_VARIANT2 = 1004;
inline constexpr int IDC_AMPLITUDE = 1005;
inline constexpr int IDC_FREQUENCY = 1006;
inline constexpr int IDC_AUTO_SEQUENCE = 1007;
inline constexpr int IDC_RANDOM_SEQUENCE = 1008;
inline constexpr int IDC_SIM_TIME = 1009;
inline constexpr int IDC_SEQUENCE = 1010;
inline constexpr int IDC_DEVIATION = 1011;
inline constexpr int IDC_PHASE_SHIFT = 1012;
inline constexpr int IDC_DEVIATION_LABEL = 1014;
inline constexpr int IDC_PHASE_SHIFT_LABEL = 1015;
inline constexpr int IDC_SIM_TIME_LABEL = 1016;

// Spectrum window.
inline constexpr int IDC_SPECTRUM_SCOPE = 1016;
inline constexpr int IDC_HARMONICS_GRID = 1017;
inline constexpr int IDC_HARMONICS_COUNT = 1018;
inline constexpr int IDC_REFRESH = 1019;
inline constexpr int IDC_HARMONICS_SPIN = 1021;
inline constexpr int IDC_SPECTRUM_INFO = 1022;

// Commands.
inline constexpr unsigned ID_MOD_AMPLITUDE = 32772;
inline constexpr unsigned ID_MOD_FREQUENCY = 32773;
inline constexpr unsigned ID_MOD_PHASE = 32774;
inline constexpr unsigned ID_MOD_QAM = 32775;
inline constexpr unsigned ID_SPECTRUM_MODULATING = 32776;
inline constexpr unsigned ID_SPECTRUM_MODULATED = 32778;
inline constexpr unsigned ID_SPECTRUM_PRINT = 32779;
inline constexpr unsigned ID_SPECTRUM_SAVE = 32781;
inline constexpr unsigned ID_SPECTRUM_SAVE_AS = 32782;
inline constexpr unsigned ID_PRINT_SETUP = 32786;
inline constexpr unsigned ID_REFRESH = 32788;
inline constexpr unsigned ID_SAVE_MODULATING = 32794;
inline constexpr unsigned ID_SAVE_AS_MODULATING = 32795;
inline constexpr unsigned ID_SAVE_AS_MODULATED = 32796;
inline constexpr unsigned ID_SAVE_MODULATED = 32797;
inline constexpr unsigned ID_APP_ABOUT = 57664;
// Zoom and cursors of the main window's panes.
inline constexpr unsigned ID_VIEW_SHOW_ALL = 33020;
inline constexpr unsigned ID_VIEW_ZOOM_IN = 33021;
inline constexpr unsigned ID_VIEW_ZOOM_OUT = 33022;

// Strings.
inline constexpr unsigned IDS_SIM_TIME_TOO_LOW = 32790;
inline constexpr unsigned IDS_BAD_SIM_TIME = 57665;
inline constexpr unsigned IDS_BAD_FREQUENCY = 57668;
inline constexpr unsigned IDS_BAD_AMPLITUDE = 57669;
inline constexpr unsigned IDS_NO_SEQUENCE = 59394;
inline constexpr unsigned IDS_SEQUENCE_NOT_MULTIPLE_OF_4 = 59395;
inline constexpr unsigned IDS_SEQUENCE_NOT_MULTIPLE_OF_2 = 59396;
inline constexpr unsigned IDS_BAD_SEQUENCE = 59397;
inline constexpr unsigned IDS_APP_TITLE = 59398;
inline constexpr unsigned IDS_SAVE_FAILED = 59399;
inline constexpr unsigned IDS_QUERY_SAVE_MODULATING = 61446;
inline constexpr unsigned IDS_QUERY_SAVE_MODULATED = 61447;
// Texts of our own, beyond the classic table.
inline constexpr unsigned IDS_SEQUENCE_TOO_LONG = 40001;
inline constexpr unsigned IDS_TOO_MANY_HARMONICS = 40002;
inline constexpr unsigned IDS_OVERWRITE_APPENDED = 40003;
inline constexpr unsigned IDS_SIGNAL_FILTER = 40004;
// Limits of the parameter dialog's numbers (params/RecordChecks.h).
inline constexpr unsigned IDS_AMPLITUDE_TOO_LARGE = 40101;
inline constexpr unsigned IDS_FREQUENCY_OUT_OF_RANGE = 40102;
inline constexpr unsigned IDS_DEVIATION_OUT_OF_RANGE = 40103;
inline constexpr unsigned IDS_PHASE_SHIFT_OUT_OF_RANGE = 40104;
// The cursor readout of the status bar (app/CursorReadout.h).
inline constexpr unsigned IDS_CURSOR_READOUT = 41050;
inline constexpr unsigned IDS_CURSOR_INTERVAL = 41051;
inline constexpr unsigned IDS_CURSOR_TIME = 41052;
inline constexpr unsigned IDS_CURSOR_RATE = 41053;
inline constexpr unsigned IDS_CURSOR_VALUE = 41054;
inline constexpr unsigned IDS_CURSOR_NO_VALUE = 41055;

// Limits of our own, shown in the messages above.
inline constexpr int MAX_SEQUENCE_LENGTH = 100000;
inline constexpr unsigned MAX_HARMONICS = 100000;
