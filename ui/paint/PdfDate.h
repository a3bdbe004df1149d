#pragma once
// The creation date of the PDFs the program writes. Qt stamps a PDF with the
// clock; a program that fixes a date (the batch tool's --date) gets every
// PDF of the same inputs and date byte for byte the same.
#include <QByteArray>
#include <QDateTime>

// From now on, PDFs carry this creation date instead of the clock's.
void fixPdfCreationDate(const QDateTime& when);

// Rewrites the creation date of a PDF that Qt wrote with the fixed date,
// moving the cross-reference offsets after it; bytes without one, or no
// fixed date, are left as they are.
void stampPdfCreationDate(QByteArray& pdf);

// The same, with the date given: false when the bytes hold no creation date
// or no cross-reference table to keep in step.
bool setPdfCreationDate(QByteArray& pdf, const QDateTime& when);
