#pragma once
// The parameter record as the signal files carry it: one object under
// "parametri", right after "version" (docs/signal-file.md).
//
//   "parametri": {"schema": "DPSK", "codice": 36, "ampiezza": 3,
//                 "frequenza": 800, "deviazione": 500,
//                 "sfasamento": 1.5707963, "tempo": 0.01, "sequenza": "11101"}
//
// The numbers are the record's own, in its units (Hz, seconds, the phase
// shift in radians as stored), written like every number of the file.

#include "params/ModParams.h"

#include <QByteArray>
#include <QString>

// The member `"parametri": {...}` of the record.
QByteArray RecordMember(const ModParams& record);

// The name the parameter dialog gives scheme `code` ("ASK" ... "16-QAM");
// empty for a code that is not one of the eight.
QString SchemeName(ModScheme code);
