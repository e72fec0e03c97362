#pragma once
// The text of a signal file (docs/signal-file.md), for the writers that add
// members of their own to it: the program's saves add the parameter record
// that made the signal, which this library knows nothing of.

#include <QByteArray>
#include <QByteArrayView>

class CSignal;

// The whole file. `membersAfterVersion`, when not empty, is written as it is
// right after the "version" member: one or more complete JSON members
// (`"name": value`), separated by commas, without a leading or trailing
// comma. CSignal::Serialize writes the file without any.
QByteArray SignalFileText(const CSignal& signal, QByteArrayView membersAfterVersion = {});

// A double as the signal file writes it: the shortest text that reads back as
// the same double, with a point whatever the locale; minus zero as "-0.0";
// a value that is not finite as "null".
void AppendJsonDouble(QByteArray& out, double value);
