#pragma once
// A text that belongs to a file or settings format and is Italian on
// purpose, in either language of the interface: the header row of a CSV
// file that an Italian spreadsheet reads, a key of the signal file's JSON,
// a key of the remembered settings. Writing it as FORMAT_TEXT("...") says
// so where it stands; it is never translated, and the translation test
// takes it for deliberate rather than for a text left unmarked.
#define FORMAT_TEXT(text) text
