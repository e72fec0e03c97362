#pragma once
// The line that names what the panes show: the scheme and the parameters of
// the record a run was made with, and a warning when the run was cut at the
// engine's sample limit. Pure text, no widgets: the main window shows it
// under its toolbar, pictures and prints carry it under their titles.

#include "engine/PulseTrain.h"
#include "params/ModParams.h"

#include <QString>

struct ParameterLineTexts {
    QString parameters;  // "ASK · A 1 V · fp 1500 Hz · T 20 ms · 10101010"
    QString warning;     // empty unless the run was cut at the sample limit

    // Both parts in one line, as pictures and prints carry it.
    QString Joined() const;
};

// `value` in `unit` with an automatic SI prefix (p to T): the unit itself
// from 1 to below 10000 ("1500 Hz", "1 V"), otherwise the prefix that leaves
// 1 to below 1000 ("20 ms", "15 kHz", "250 µs"); up to six significant
// digits, a point as decimal sign whatever the locale, a minus for negative
// values, "0 Hz" for zero, and an exponent beyond the prefixes ("1e+300 Hz").
QString QuantityText(double value, const QString& unit);

// The sequence as it fits a line: whole up to 32 bits, otherwise its first
// 16 and last 8 bits around an ellipsis, followed by its length
// ("1010101010101010…01100110 (68 bit)").
QString ShortSequence(const QString& sequence);

// The texts of the record as the run `extent` left the signals. Both empty
// for a record no run has been made with (no scheme or no sequence).
// Deviation is named for FSK and CPFSK, the phase shift (in degrees, as the
// parameter dialog shows it) for PSK and DPSK.
ParameterLineTexts DescribeRun(const ModParams& record, const engine::PulseExtent& extent);

// DescribeRun with the extent the engine gives the record's pulse train.
ParameterLineTexts DescribeRecord(const ModParams& record);
