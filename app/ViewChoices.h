#pragma once
// The view choices of the main window's panes, kept across runs of the
// program in the user's settings (organisation and application "Quendra").

struct ViewChoices {
    bool timeInSeconds = true;  // false: radians of carrier phase
    bool bitMarks = true;       // bit boundaries and values on the panes

    // The stored choices; the defaults above for any that was never stored.
    static ViewChoices Load();
    // Stores both choices. A failure to write costs only the memory of the
    // choice, so it is not reported.
    void Save() const;
};
