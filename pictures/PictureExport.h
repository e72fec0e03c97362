#pragma once
// The user's side of pictures: the save dialog and what follows it, the
// clipboard, and printing a picture on one page. Every failure is told to
// the user in a message box with its reason.

#include "pictures/Picture.h"
#include "platform/PrintJob.h"

class QWidget;

// Largest and smallest width of a PNG of chosen width, in pixels.
inline constexpr int kPictureMinWidth = 16;
inline constexpr int kPictureMaxWidth = 8000;

// Asks where to save the picture (`baseName` offered, without extension) and
// in which form: the save dialog's filter chooses PNG at 1x or 2x, PNG of a
// width then asked for, SVG or PDF. An extension the user typed (.png, .svg,
// .pdf) chooses the form instead; a name without one gets the filter's, and
// replacing a file of that longer name is asked first. The filter and the
// width are remembered for the next time. True when the file was written.
bool ExportPicture(const Picture& picture, const QString& baseName, QWidget* parent);

// Puts the picture on the clipboard as an image (PNG among its forms) at
// twice its logical size, for a sharp picture in a document.
bool CopyPicture(const Picture& picture);

// Prints the picture on one page of the application-wide printer, through
// the print dialog (a PDF file among its destinations), fitted to the page
// under the notes the picture carries; `documentName` is the print queue's
// and the PDF's title.
PrintResult PrintPicture(const Picture& picture, const QString& documentName, QWidget* parent);

// "Stampato il 18/12/2026 alle 22:10", the date line of prints.
QString PrintedOnNote();
