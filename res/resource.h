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
inline constexpr int IDD_CONSTELLATION = 140;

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

// Constellation window.
inline constexpr int IDC_CONSTELLATION_VIEW = 1120;
inline constexpr int IDC_CONSTELLATION_EXPORT = 1121;
inline constexpr int IDC_CONSTELLATION_COPY = 1122;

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
// View choices of the main window's panes.
inline constexpr unsigned ID_VIEW_TIME_IN_SECONDS = 33000;
inline constexpr unsigned ID_VIEW_BIT_MARKS = 33001;
inline constexpr unsigned ID_APP_ABOUT = 57664;
// Pictures and prints of the panes and of the spectrum plot.
inline constexpr unsigned ID_PICTURE_EXPORT_PANES = 33100;
inline constexpr unsigned ID_PICTURE_EXPORT_MODULATING = 33101;
inline constexpr unsigned ID_PICTURE_EXPORT_CARRIER = 33102;
inline constexpr unsigned ID_PICTURE_EXPORT_MODULATED = 33103;
inline constexpr unsigned ID_PICTURE_COPY = 33104;
inline constexpr unsigned ID_PICTURE_PRINT_PANES = 33105;
inline constexpr unsigned ID_SPECTRUM_PICTURE_EXPORT = 33106;
inline constexpr unsigned ID_SPECTRUM_PICTURE_COPY = 33107;
inline constexpr unsigned ID_SPECTRUM_PRINT_WITH_PLOT = 33108;
// Opening signal files and the CSV exports.
inline constexpr unsigned ID_FILE_OPEN_SIGNAL = 33080;
inline constexpr unsigned ID_EXPORT_SIGNALS_CSV = 33081;
inline constexpr unsigned ID_SPECTRUM_EXPORT_CSV = 33082;
// The interface's language (Visualizza > Lingua).
inline constexpr unsigned ID_VIEW_LANGUAGE_ITALIAN = 33120;
inline constexpr unsigned ID_VIEW_LANGUAGE_ENGLISH = 33121;
// Commands of our own, beyond the classic menus.
inline constexpr unsigned ID_VIEW_CONSTELLATION = 33060;
inline constexpr unsigned ID_SOUND_LISTEN = 33061;
inline constexpr unsigned ID_SOUND_EXPORT_WAV = 33062;
// Views and steps of the spectrum window.
inline constexpr unsigned ID_SPECTRUM_VIEW_HERTZ = 33040;
inline constexpr unsigned ID_SPECTRUM_VIEW_DECIBEL = 33041;
inline constexpr unsigned ID_SPECTRUM_CARRIER_COUNT = 33042;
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
// The parameter line, pictures and prints (pictures/).
inline constexpr unsigned IDS_PARAMETER_LINE_TRUNCATED = 41250;
inline constexpr unsigned IDS_PICTURE_FILTER = 41251;
inline constexpr unsigned IDS_PICTURE_WIDTH_CAPTION = 41252;
inline constexpr unsigned IDS_PICTURE_WIDTH_LABEL = 41253;
inline constexpr unsigned IDS_PICTURE_CANNOT_CREATE = 41254;
inline constexpr unsigned IDS_PICTURE_CANNOT_WRITE = 41255;
inline constexpr unsigned IDS_PICTURE_TOO_LARGE = 41256;
inline constexpr unsigned IDS_PICTURE_COPIED = 41257;
inline constexpr unsigned IDS_PICTURE_PRINTED_ON = 41258;
inline constexpr unsigned IDS_PICTURE_TITLE_PANES = 41259;
inline constexpr unsigned IDS_PICTURE_NOTHING_YET = 41260;

// Opening a signal file: the message, and the reasons a file is refused
// (files/SignalFileReader.h).
inline constexpr unsigned IDS_OPEN_FAILED = 41200;
inline constexpr unsigned IDS_OPEN_MISSING_FILE = 41201;
inline constexpr unsigned IDS_OPEN_UNREADABLE = 41202;
inline constexpr unsigned IDS_OPEN_TOO_LARGE = 41203;
inline constexpr unsigned IDS_OPEN_NOT_JSON = 41204;
inline constexpr unsigned IDS_OPEN_NOT_OBJECT = 41205;
inline constexpr unsigned IDS_OPEN_WRONG_FORMAT = 41206;
inline constexpr unsigned IDS_OPEN_WRONG_VERSION = 41207;
inline constexpr unsigned IDS_OPEN_NO_RECORD = 41208;
inline constexpr unsigned IDS_OPEN_MISSING_KEY = 41209;
inline constexpr unsigned IDS_OPEN_WRONG_TYPE = 41210;
inline constexpr unsigned IDS_OPEN_NOT_FINITE = 41211;
inline constexpr unsigned IDS_OPEN_OUT_OF_RANGE = 41212;
inline constexpr unsigned IDS_OPEN_WRONG_LENGTH = 41213;
inline constexpr unsigned IDS_OPEN_BAD_ELEMENT = 41214;
inline constexpr unsigned IDS_OPEN_BAD_SCHEME = 41215;
inline constexpr unsigned IDS_OPEN_BAD_TIPO = 41216;
inline constexpr unsigned IDS_OPEN_RECORD_REFUSED = 41217;
inline constexpr unsigned IDS_OPEN_MISMATCH = 41218;
inline constexpr unsigned IDS_OPEN_FIELD_MISMATCH = 41219;
inline constexpr unsigned IDS_OPEN_TYPE_NUMBER = 41220;
inline constexpr unsigned IDS_OPEN_TYPE_INTEGER = 41221;
inline constexpr unsigned IDS_OPEN_TYPE_TEXT = 41222;
inline constexpr unsigned IDS_OPEN_TYPE_ARRAY = 41223;
inline constexpr unsigned IDS_OPEN_TYPE_OBJECT = 41224;
// The CSV exports (files/CsvSave.h).
inline constexpr unsigned IDS_CSV_FILTER = 41230;
inline constexpr unsigned IDS_CSV_SAVE_FAILED = 41231;
// The interface's language.
inline constexpr unsigned IDS_LANGUAGE_NOT_FOUND = 41300;
// Sound: listening and WAV files.
inline constexpr unsigned IDS_SOUND_RATE_OUT_OF_RANGE = 41150;
inline constexpr unsigned IDS_SOUND_NO_DEVICE = 41151;
inline constexpr unsigned IDS_SOUND_RATE_NOT_SUPPORTED = 41152;
inline constexpr unsigned IDS_SOUND_NOT_BUILT = 41153;
inline constexpr unsigned IDS_SOUND_START_FAILED = 41154;
inline constexpr unsigned IDS_WAV_FILTER = 41155;
inline constexpr unsigned IDS_WAV_OPEN_FAILED = 41156;
inline constexpr unsigned IDS_WAV_ENCODE_FAILED = 41157;
inline constexpr unsigned IDS_WAV_BAD_RATE = 41158;
// Titles and legend of the spectrum plot.
inline constexpr unsigned IDS_SPECTRUM_AXIS_HARMONIC = 41100;
inline constexpr unsigned IDS_SPECTRUM_AXIS_HERTZ = 41101;
inline constexpr unsigned IDS_SPECTRUM_AXIS_VOLTS = 41102;
inline constexpr unsigned IDS_SPECTRUM_AXIS_DECIBEL = 41103;
inline constexpr unsigned IDS_SPECTRUM_LEGEND_ALIAS = 41104;
// Axis titles of the panes; %1 is the time unit.
inline constexpr unsigned IDS_TIME_AXIS_TITLE = 41000;
inline constexpr unsigned IDS_VOLTAGE_AXIS_TITLE = 41001;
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
