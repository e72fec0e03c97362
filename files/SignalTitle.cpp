/*
 * Reduces each signal path to its name part and joins the bracketed parts, modulating first, with
 * the application title.
 */
#include "files/SignalTitle.h"

#include <QFileInfo>
#include <QStringList>

QString SignalNamePart(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString SavedSignalsTitle(const QString& modulatingFile, const QString& modulatedFile, SavedSignal saved,
                          const QString& applicationTitle)
{
    const QString modulating = SignalNamePart(modulatingFile);
    const QString modulated = SignalNamePart(modulatedFile);
    QStringList names;
    // The saved signal passes even with an empty name part, which then shows as "[]"; the test
    // below mirrors this one.
    if (saved == SavedSignal::Modulating || !modulating.isEmpty())
        names << u'[' + modulating + u']';
    if (saved == SavedSignal::Modulated || !modulated.isEmpty())
        names << u'[' + modulated + u']';
    return names.join(u' ') + QStringLiteral(" - ") + applicationTitle;
}
