// The creation date of a PDF rewritten in place: every cross-reference
// offset still points at its object when the date changes length.
#include "UiSupport.h"

#include "ui/paint/PdfDate.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
// Painter and writer live in an inner block because their destructors finish the document: the
// painter ends first, then the writer puts the table and trailer into the buffer. Reading the
// buffer before that would give a truncated PDF.
QByteArray smallPdf() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Memorial de cálculo"));
        QPainter p(&pdf);
        p.drawText(100, 100, QStringLiteral("Pilar P1 — 8 ø 12,5"));
    }
    return buffer.data();
}

// Each "oooooooooo ggggg n" entry of the table names an offset where its
// object begins, and startxref the table.
void expectConsistent(const QByteArray& pdf) {
    // The + 1 steps over the newline, so a missing table gives -1 + 1 = 0, which the next
    // assertion rejects.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    ASSERT_GT(xref, 0);
    // 11 is the length of "\nstartxref\n"; the number runs from there to the next newline.
    EXPECT_EQ(
        pdf.mid(startxref + 11, pdf.indexOf('\n', startxref + 11) - startxref - 11).toLongLong(),
        xref);
    // "xref\n" is 5 bytes, then comes a line such as "0 9", whose second number counts the
    // entries.
    qsizetype at = pdf.indexOf('\n', xref + 5) + 1;
    const qlonglong entries = pdf.mid(xref + 5, at - xref - 6).split(' ').at(1).toLongLong();
    // Entries are 20 bytes long with their type at byte 17; free ones name no object and are
    // skipped.
    for (qlonglong i = 0; i < entries; ++i, at += 20) {
        if (pdf.at(at + 17) != 'n') continue;
        const qlonglong offset = pdf.mid(at, 10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(i) + " 0 obj")) << i;
    }
}
} // namespace

TEST(PdfDate, CreationDateRewrittenWithTheOffsetsKeptInStep) {
    uiApp();
    const QDate day(2024, 3, 12);
    const QTime time(14, 5);
    struct Case {
        const char* what;
        QDateTime when;
        const char* written;
    };
    // The written dates differ in length, 17 characters with "Z" and 23 with an offset, and keep
    // the local time 14:05.
    const Case cases[] = {
        {"UTC", QDateTime(day, time, QTimeZone::utc()), "D:20240312140500Z"},
        {"Brasília", QDateTime(day, time, QTimeZone(-3 * 3600)), "D:20240312140500-03'00'"},
        {"India", QDateTime(day, time, QTimeZone(5 * 3600 + 1800)), "D:20240312140500+05'30'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray pdf = smallPdf();
        ASSERT_TRUE(setPdfCreationDate(pdf, c.when));
        EXPECT_TRUE(pdf.contains(QByteArray("/CreationDate (") + c.written + ")"));
        expectConsistent(pdf);
    }
    QByteArray notPdf("no date here");
    EXPECT_FALSE(setPdfCreationDate(notPdf, QDateTime(day, time)));
    EXPECT_EQ(notPdf, "no date here");
}
