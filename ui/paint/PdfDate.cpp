/*
 * Replaces the creation date inside finished PDF bytes and keeps the file's offsets right when the
 * new date has another length. A date stored once for the whole process is read by the stamping
 * call, which hands it to the patching function. That function swaps the text first, then moves
 * the table entries and the final startxref number by the difference in length.
 */
#include "ui/paint/PdfDate.h"

#include <optional>

namespace {
// Set once by the program's main before any PDF is written.
std::optional<QDateTime>& fixedDate() {
    static std::optional<QDateTime> date;
    return date;
}

// "D:20240312140500-03'00'", as PDF dates are written.
QByteArray pdfDate(const QDateTime& when) {
    QByteArray d = "D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const int offset_min = when.offsetFromUtc() / 60;
    if (offset_min == 0) return d + "Z";
    // The sign is taken off before dividing, so -210 minutes gives 03 and 30 and not a negative
    // remainder.
    const int a = offset_min < 0 ? -offset_min : offset_min;
    return d + (offset_min < 0 ? "-" : "+") + QByteArray::number(a / 60).rightJustified(2, '0') +
           "'" + QByteArray::number(a % 60).rightJustified(2, '0') + "'";
}

// The number written in ten digits at `at`, moved by `delta` when it lies
// past `after`.
bool shiftOffset(QByteArray& pdf, qsizetype at, qsizetype digits, qsizetype after,
                 qsizetype delta) {
    bool ok = false;
    const qlonglong v = pdf.mid(at, digits).toLongLong(&ok);
    if (!ok) return false;
    // Only objects behind the date have moved. The padding keeps the field at its width, so the
    // entries stay twenty bytes long.
    if (v > after)
        pdf.replace(at, digits, QByteArray::number(v + delta).rightJustified(digits, '0'));
    return true;
}
} // namespace

void fixPdfCreationDate(const QDateTime& when) {
    fixedDate() = when;
}

void stampPdfCreationDate(QByteArray& pdf) {
    if (fixedDate()) setPdfCreationDate(pdf, *fixedDate());
}

bool setPdfCreationDate(QByteArray& pdf, const QDateTime& when) {
    const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    if (start < 0) return false;
    const qsizetype from = start + key.size();
    const qsizetype to = pdf.indexOf(')', from);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    if (to < 0 || xref < to || startxref < xref) return false;

    const QByteArray date = pdfDate(when);
    // Going from "D:20240312140500Z" (17 bytes) to the same time with "-03'00'" (23 bytes) gives a
    // delta of 6.
    const qsizetype delta = date.size() - (to - from);
    pdf.replace(from, to - from, date);
    if (delta == 0) return true;

    // "xref\n0 N\n" then N entries of twenty bytes, "oooooooooo ggggg n \n".
    qsizetype at = xref + delta + 6;
    const qsizetype lineEnd = pdf.indexOf('\n', at);
    const QList<QByteArray> range = pdf.mid(at, lineEnd - at).split(' ');
    if (range.size() != 2) return false;
    const qlonglong entries = range[1].toLongLong();
    at = lineEnd + 1;
    for (qlonglong i = 0; i < entries; ++i, at += 20)
        if (pdf.size() < at + 20 || !shiftOffset(pdf, at, 10, from, delta)) return false;
    // The 11 skips "\nstartxref\n"; like the table, the number itself has moved by delta.
    const qsizetype number = startxref + delta + 11;
    const qsizetype numberEnd = pdf.indexOf('\n', number);
    if (numberEnd < 0) return false;
    bool ok = false;
    const qlonglong v = pdf.mid(number, numberEnd - number).toLongLong(&ok);
    if (!ok) return false;
    pdf.replace(number, numberEnd - number, QByteArray::number(v + delta));
    return true;
}
