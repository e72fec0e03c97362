#pragma once
// Reading a signal file back (docs/signal-file.md): strict, and free of
// widgets, so that a fuzz target drives it alone.
//
// A file is taken only when it is what the program writes: a UTF-8 JSON
// object with "format" "brevant-signal", "version" 1, the parameter record
// under "parametri" (SignalRecord.h) and every signal key with its type.
// Integers are whole numbers in their range, every number is finite, x and y
// hold exactly "punti" numbers, armAmpiezze and armFasi exactly "armoniche",
// and the record passes the parameter dialog's own rules (FirstRefusal)
// with a scheme name that matches its code. Sizes are checked before
// anything is allocated for them: the file's length first, then each count
// before the signal's arrays. Keys the reader does not know are ignored, as
// a reader of version 1 ignores "parametri".

#include "brevant/CSignal.h"
#include "params/ModParams.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <variant>

// The longest file taken: the longest one the program writes (3000 samples,
// 100001 harmonics, a sequence of 100000 bits) is under 6 MB.
inline constexpr qint64 MAX_SIGNAL_FILE_BYTES = 8 * 1024 * 1024;
// The most samples a run makes.
inline constexpr unsigned MAX_SIGNAL_FILE_POINTS = 3000;

struct SignalFileContents {
    ModParams record;  // as the dialog stored it: the phase shift in radians
    CSignal signal;    // tipo 2: the modulating pulse train; 0: the modulated signal
};

// What is wrong with a file: a reason of the string table and its arguments.
struct SignalFileProblem {
    unsigned reason;
    QStringList args;

    bool operator==(const SignalFileProblem&) const = default;
};

using SignalFileReading = std::variant<SignalFileContents, SignalFileProblem>;

// The file's bytes, checked as above.
SignalFileReading ReadSignalFile(QByteArrayView bytes);

// The file at `path`: its size is checked before it is read.
SignalFileReading ReadSignalFileAt(const QString& path);

// The reason in words, as the message of a refused file shows it.
QString ProblemText(const SignalFileProblem& problem);
