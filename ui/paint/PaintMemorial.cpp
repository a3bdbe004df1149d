/*
 * Lays a calculation report out on A4 pages and paints it on a paged device or into PDF bytes in
 * memory. The work goes in two passes: the first walks the document's sections, breaks texts,
 * tables and figures into pages and records each piece as a painting closure with its final
 * position. The second replays the closures page by page, adding the header and footer. The passes
 * stay apart because the footer prints the total number of pages, known only when the first has
 * ended. The vertical position, the table and figure counters and the list of pages are the state
 * that the block methods share.
 */
#include "ui/paint/PaintMemorial.h"

#include "run/InteractionDiagram.h"
#include "run/MomentDiagram.h"
#include "ui/paint/PaintInteractionDiagram.h"
#include "ui/paint/PdfDate.h"

#include "report/CadDrawing.h"
#include "report/MemorialWording.h"
#include "ui/paint/PaintCadDrawing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Page geometry in millimetres: A4 portrait, a wider margin on the binding side.
constexpr double kPageWidth_mm = 210, kPageHeight_mm = 297;
// These leave a body 175 mm wide (210 - 20 - 15) and 247 mm high: from 12 + 17 = 29 mm down to 297
// - 12 - 9 = 276 mm.
constexpr double kMarginLeft_mm = 20, kMarginRight_mm = 15;
constexpr double kMarginTop_mm = 12, kMarginBottom_mm = 12;
constexpr double kHeaderHeight_mm = 17, kFooterHeight_mm = 9;
// Taken whole at the left and right of a cell, and at 0.8 of its value above and below the text.
constexpr double kCellPadding_mm = 1.2;
// Room a figure may take at most, as a share of the body height.
constexpr double kFigureShare = 0.62;
// The pages are laid out in units of their own, 7200 to the inch (a point
// is 100 units), with fonts sized in those units: the layout, its line
// breaks and page breaks do not depend on the resolution of the printer
// or the PDF writer, which the painter is scaled to.
constexpr double kUnitsPerInch = 7200;

// The strings are read as UTF-8, so the accents of the Portuguese texts depend on the document
// holding them in that encoding.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The size becomes a pixel size in layout units, 9.5 points giving 950, because a size in points
// would be resolved against the resolution of some device and move the line breaks. Without DejaVu
// Sans the style hint asks for another sans serif, whose metrics may break lines elsewhere.
QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(int(std::lround(points * kUnitsPerInch / 72)));
    f.setBold(bold);
    f.setItalic(italic);
    // No ligatures: "fi" and "fl" stay two letters for search and copying.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The window's diagram with the memorial's units: "kN", "kN·cm".
InteractionDiagram memorialDiagram(InteractionDiagram d) {
    // The diagram arrives by value, so the rewording through these pointers touches this copy
    // alone and the caller's diagram keeps its own units.
    for (std::string* t : {&d.message, &d.title, &d.subtitle, &d.m.title, &d.n.title, &d.verdict})
        *t = memorialText(*t);
    for (auto& c : d.curves) c.legend = memorialText(c.legend);
    for (auto& k : d.markers) {
        k.label = memorialText(k.label);
        k.legend = memorialText(k.legend);
    }
    return d;
}

const QColor kRuleColour(60, 60, 60);
const QColor kHeaderFill(225, 225, 225);
const QColor kWarning(176, 0, 0);

using Painting = std::function<void(QPainter&)>;

// Call run() once, then pageCount() and paintPage(). The constructor keeps references to the
// document, the arrangement and the options, so all three must outlive the object. The recorded
// closures hold copies of what they paint, since the locals they were made from are gone when the
// pages are painted.
class Layout {
  public:
    Layout(const MemorialDocument& doc, const DesignState& arrangement, NumberStyle num,
           const MemorialPaintOptions& options)
        : doc_(doc), arrangement_(arrangement), num_(num), options_(options) {
        // About 283.5 layout units to the millimetre (7200 / 25.4). The edges below are in these
        // units, measured from the corner of the sheet, which is why the device is given zero
        // margins.
        unit_ = kUnitsPerInch / 25.4;
        left_ = mm(kMarginLeft_mm);
        right_ = mm(kPageWidth_mm - kMarginRight_mm);
        bodyTop_ = mm(kMarginTop_mm + kHeaderHeight_mm);
        bodyBottom_ = mm(kPageHeight_mm - kMarginBottom_mm - kFooterHeight_mm);
    }

    // Lays every block out; afterwards pageCount() is known.
    void run() {
        // The first page must exist before a block is laid out, because add() appends to the last
        // page of the list.
        newPage();
        titleBlock();
        for (const MemorialSection& s : doc_.sections) section(s);
    }

    int pageCount() const { return int(pages_.size()); }

    // Needs an index from 0 to pageCount() - 1, and run() must have ended, or the footer would
    // state too small a total. It changes nothing in the layout, so a page can be painted again or
    // out of order.
    void paintPage(QPainter& p, int index) const {
        pageFrame(p, index);
        for (const Painting& item : pages_[size_t(index)]) item(p);
    }

  private:
    double mm(double v) const { return v * unit_; }
    double width() const { return right_ - left_; }

    static QFontMetricsF metrics(const QFont& f) { return QFontMetricsF(f); }

    // Lines of a text wrapped to a width: at word boundaries, or anywhere
    // in a word longer than the width (a long file name).
    QStringList wrap(const QString& text, const QFont& f, double w) const {
        // One character replaces another here, so the start and length that each line reports
        // still index the same text. The separator is what makes the layout break the line at that
        // place.
        QString t = text;
        t.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(t, f);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A column narrower than its padding would ask for a zero or negative width; one unit
            // is the least passed on.
            line.setLineWidth(std::max(w, 1.0));
            // Blanks at the ends of a line are cut so that they do not count in the width when
            // drawLines() aligns it to the right or the centre.
            lines << t.mid(line.textStart(), line.textLength())
                         .remove(QChar::LineSeparator)
                         .trimmed();
        }
        layout.endLayout();
        // At least one line comes back, so an empty cell or paragraph still has the height of a
        // line.
        if (lines.isEmpty()) lines << QString();
        return lines;
    }

    double lineHeight(const QFont& f) const { return metrics(f).lineSpacing(); }

    // Paints wrapped lines from the top of the box.
    static void drawLines(QPainter& p, const QStringList& lines, const QFont& f, double x,
                          double top, double w, CellAlign align, double lineSpacing, double ascent,
                          const QFontMetricsF& fm) {
        p.setFont(f);
        // drawText() takes the baseline, not the top of the letters, hence the ascent. The pen is
        // left to the caller.
        double y = top + ascent;
        for (const QString& l : lines) {
            double lx = x;
            if (align == CellAlign::Right) lx = x + w - fm.horizontalAdvance(l);
            if (align == CellAlign::Centre) lx = x + (w - fm.horizontalAdvance(l)) / 2;
            p.drawText(QPointF(lx, y), l);
            y += lineSpacing;
        }
    }

    void newPage() {
        pages_.emplace_back();
        y_ = bodyTop_;
    }

    double room() const { return bodyBottom_ - y_; }

    // Starts a new page when the height does not fit, unless the current page is still empty: a
    // block taller than the body would not fit on the next page either, and breaking would only
    // leave a blank one. Call it before reading y_ for a position, because it may move y_ to the
    // top of another page.
    void ensure(double height) {
        if (height > room() && y_ > bodyTop_) newPage();
    }

    void add(Painting p) { pages_.back().push_back(std::move(p)); }

    // A block of wrapped text across the body width; one of a few lines is
    // kept on one page.
    void text(const QString& t, const QFont& f, double spaceAfter, QColor colour = Qt::black) {
        const QStringList lines = wrap(t, f, width());
        const QFontMetricsF fm = metrics(f);
        const double ls = fm.lineSpacing();
        // Up to eight lines move to the next page together. A longer text starts where it is and
        // breaks between any two lines through the check inside the loop. leadHeight() uses the
        // same limit of eight, so change both together.
        if (lines.size() <= 8) ensure(ls * lines.size());
        for (const QString& l : lines) {
            ensure(ls);
            // Copied into locals so that the closure keeps this line's place; y_ itself moves on
            // with the next line.
            const double y = y_;
            const double x = left_;
            add([=](QPainter& p) {
                p.setPen(colour);
                p.setFont(f);
                p.drawText(QPointF(x, y + fm.ascent()), l);
            });
            y_ += ls;
        }
        // The gap may carry y_ past the bottom of the body. room() is then negative and the next
        // ensure() with a height opens a page.
        y_ += spaceAfter;
    }

    // ---------------------------------------------------------------- pages
    // Obra, Pilar and Pavimento on one line of every page: a text too long
    // for its share loses its middle to an ellipsis, so the start and the
    // end of each stay and none pushes another off the line.
    QString identificationLine(const QFontMetricsF& fm) const {
        const Identification& id = doc_.header.id;
        auto value = [](const std::string& v) {
            return v.empty() ? QStringLiteral("não informado") : qs(v);
        };
        const QString labels[] = {QStringLiteral("Obra: "), QStringLiteral("Pilar: "),
                                  QStringLiteral("Pavimento: ")};
        const QString values[] = {value(id.obra), value(id.pilar), value(id.pavimento)};
        const QString gap = QStringLiteral("   ");
        // What is left for the three values once the labels and the two gaps are taken off the
        // line. The local hides the method room(), which measures height.
        double room = width() - 2 * fm.horizontalAdvance(gap);
        for (const QString& l : labels) room -= fm.horizontalAdvance(l);
        // What the short ones leave goes to the long ones.
        double widths[3];
        for (int i = 0; i < 3; ++i) widths[i] = fm.horizontalAdvance(values[i]);
        // The short ones keep their width; the long ones share the rest.
        double share = room / 3;
        // Each pass gives the room that the short values leave to the long ones, which can turn a
        // long one into a short one, hence the repetition. With a room of 90 and widths 5, 40 and
        // 80 the share goes from 30 to (90 - 5) / 2 = 42.5; now 40 fits too, and the last value
        // gets 90 - 45 = 45.
        for (int pass = 0; pass < 3; ++pass) {
            double narrow = 0;
            int wide = 0;
            for (double w : widths) {
                if (w <= share)
                    narrow += w;
                else
                    ++wide;
            }
            // All the values fit whole. Leaving here also avoids a division by zero.
            if (wide == 0) break;
            share = (room - narrow) / wide;
        }
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts << labels[i] + fm.elidedText(values[i], Qt::ElideMiddle, std::max(share, 1.0));
        return parts.join(gap);
    }

    // Painted straight to the page instead of being recorded, since the page total is not known
    // while the blocks are laid out. The header, at most four lines with the warning, has the 15
    // mm between the top margin and its rule at 27 mm; the body starts 2 mm below that. The
    // footer's rule is at 279 mm, 3 mm under the body.
    void pageFrame(QPainter& p, int index) const {
        const MemorialHeader& h = doc_.header;
        const QFont bold = font(8.5, true), small = font(7.5);
        const QFontMetricsF fb = metrics(bold), fs = metrics(small);
        double y = mm(kMarginTop_mm);
        p.setPen(Qt::black);
        p.setFont(bold);
        const QString date = qs(h.dateTime);
        const double dateWidth = fb.horizontalAdvance(date);
        // The date is measured first and keeps its full width; the title gives way and stops at
        // least 4 mm before it.
        p.drawText(QPointF(left_, y + fb.ascent()),
                   fb.elidedText(qs(h.program) + " — " + qs(h.title), Qt::ElideRight,
                                 width() - dateWidth - mm(4)));
        p.drawText(QPointF(right_ - dateWidth, y + fb.ascent()), date);
        y += fb.lineSpacing();
        p.setFont(small);
        p.drawText(QPointF(left_, y + fs.ascent()), identificationLine(fs));
        y += fs.lineSpacing();
        p.drawText(QPointF(left_, y + fs.ascent()),
                   fs.elidedText("Arquivo de dados: " + qs(h.inputFile), Qt::ElideMiddle, width()));
        y += fs.lineSpacing();
        // The warning takes the fourth line of the header. It leaves a red pen and a bold font
        // behind, which the rule and the footer replace before they draw.
        if (h.outdated) {
            p.setPen(kWarning);
            p.setFont(font(7.5, true));
            const QFontMetricsF fw = metrics(font(7.5, true));
            p.drawText(QPointF(left_, y + fw.ascent()),
                       fw.elidedText(qs(kOutdatedResults), Qt::ElideRight, width()));
        }
        p.setPen(QPen(kRuleColour, mm(0.25)));
        const double rule = mm(kMarginTop_mm + kHeaderHeight_mm - 2);
        p.drawLine(QPointF(left_, rule), QPointF(right_, rule));

        // Footer: the engineer in charge and the page number.
        const double fy = mm(kPageHeight_mm - kMarginBottom_mm - kFooterHeight_mm + 3);
        p.drawLine(QPointF(left_, fy), QPointF(right_, fy));
        p.setPen(Qt::black);
        p.setFont(small);
        const QString page = QStringLiteral("Página %1 de %2").arg(index + 1).arg(pageCount());
        const double pw = fs.horizontalAdvance(page);
        p.drawText(QPointF(right_ - pw, fy + mm(1) + fs.ascent()), page);
        // The CREA and the ART whole; the name loses its middle when the
        // line is short of room, and when even a short name leaves none
        // the CREA and the ART take a line of their own under it.
        const Identification& id = h.id;
        // Each part brings its own leading blanks, so a missing CREA or ART leaves no gap. Those
        // blanks are trimmed when the tail goes on a line of its own.
        QString tail;
        if (!id.crea.empty()) tail += QStringLiteral("   CREA: ") + qs(id.crea);
        if (!id.art.empty()) tail += QStringLiteral("   ART nº ") + qs(id.art);
        const QString lead = QStringLiteral("Responsável técnico: ");
        // Keeps the name and the tail 4 mm clear of the page number. The second line, when there
        // is one, runs under the number and can use the whole width.
        const double lineRoom = width() - pw - mm(4);
        const double nameRoom = lineRoom - fs.horizontalAdvance(lead) - fs.horizontalAdvance(tail);
        const QString name =
            id.responsavel.empty() ? QStringLiteral("não informado") : qs(id.responsavel);
        const double baseline = fy + mm(1) + fs.ascent();
        if (nameRoom >= mm(15)) {
            p.drawText(QPointF(left_, baseline),
                       lead + fs.elidedText(name, Qt::ElideMiddle, nameRoom) + tail);
        } else {
            p.drawText(
                QPointF(left_, baseline),
                lead + fs.elidedText(name, Qt::ElideMiddle, lineRoom - fs.horizontalAdvance(lead)));
            p.drawText(QPointF(left_, baseline + fs.lineSpacing()),
                       fs.elidedText(tail.trimmed(), Qt::ElideMiddle, width()));
        }
    }

    // The first page's title and the identification of the column.
    void titleBlock() {
        const MemorialHeader& h = doc_.header;
        y_ += mm(2);
        text(qs(h.title), font(18, true), mm(1));
        text(qs(h.subtitle), font(10), mm(3));
        if (h.outdated) text(qs(kOutdatedResults), font(10, true), mm(3), kWarning);
        const Identification& id = h.id;
        auto value = [](const std::string& v) {
            return v.empty() ? std::string("não informado") : v;
        };
        // This table is a local, gone before any page is painted, so table() must copy what its
        // closures need.
        MemorialTable t;
        t.headers = {"Identificação", ""};
        // Relative shares, not millimetres: of the 175 mm the first column gets 1/4, 43.75 mm, and
        // the second 131.25 mm.
        t.widths = {1, 3};
        t.align = {CellAlign::Left, CellAlign::Left};
        t.rows = {
            {"Obra", value(id.obra)},
            {"Pilar", value(id.pilar)},
            {"Pavimento", value(id.pavimento)},
            {"ART nº", value(id.art)},
            {"Responsável técnico", value(id.responsavel)},
            {"CREA", value(id.crea)},
            {"Arquivo de dados", h.inputFile},
            {"Data e hora do cálculo", h.dateTime},
            {"Programa", h.program},
        };
        // Not numbered, so the first captioned table of the sections is still number 1.
        table(t, false);
    }

    // The least room a block needs on the page it starts: a short
    // paragraph whole, a table's caption, header and first row, a figure.
    double leadHeight(const MemorialBlock& b) {
        if (const auto* p = std::get_if<MemorialParagraph>(&b))
            return std::min<qsizetype>(wrap(qs(p->text), font(9.5), width()).size(), 8) *
                   lineHeight(font(9.5));
        if (const auto* t = std::get_if<MemorialTable>(&b))
            return measureTable(*t, true, tables_ + 1).lead;
        if (std::holds_alternative<MemorialVerdict>(b)) return mm(22);
        if (std::holds_alternative<MemorialSignature>(b)) return signatureHeight();
        const auto& fig = std::get<MemorialFigure>(b);
        if (fig.kind == MemorialFigureKind::CadDrawing)
            return cadOnPage().height + lineHeight(font(8.5)) * 2 + mm(3);
        // The diagram's height as in diagramFigure(): the smaller of 0.75 x 175 = 131.25 mm and
        // 0.62 x 247 = 153.14 mm, so 131.25 mm. The 10 mm more are for the gaps and the caption.
        return std::min(width() * 0.75, (bodyBottom_ - bodyTop_) * kFigureShare) + mm(10);
    }

    void section(const MemorialSection& s) {
        // The 5 mm in the check below are the 3 mm added above the title and the 2 mm after it.
        const QFont f = font(12, true);
        // A title never ends a page alone.
        ensure(lineHeight(f) + mm(5) + (s.blocks.empty() ? 0 : leadHeight(s.blocks.front())));
        y_ += mm(3);
        text(qs(s.title), f, mm(2));
        for (const MemorialBlock& b : s.blocks) {
            if (const auto* p = std::get_if<MemorialParagraph>(&b))
                text(qs(p->text), font(9.5), mm(3));
            else if (const auto* t = std::get_if<MemorialTable>(&b))
                table(*t, true);
            else if (const auto* fig = std::get_if<MemorialFigure>(&b))
                figure(*fig);
            else if (const auto* v = std::get_if<MemorialVerdict>(&b))
                verdict(*v);
            else if (const auto* sig = std::get_if<MemorialSignature>(&b))
                signature(*sig);
        }
    }

    // --------------------------------------------------------------- tables
    struct RowLayout {
        std::vector<QStringList> cells;
        double height = 0;
    };

    // Wraps the cells of one row, where x holds the column edges, one more than there are columns.
    // Cells missing at the end of a row count as empty and cells beyond the last column are
    // dropped. The font must be the one the row is painted with, or the lines will not fit their
    // columns.
    RowLayout rowLayout(const std::vector<std::string>& cells, const std::vector<double>& x,
                        const QFont& f) const {
        RowLayout r;
        const double pad = mm(kCellPadding_mm);
        const double ls = lineHeight(f);
        int lines = 1;
        // A row of one cell (a warning) spans the table.
        if (cells.size() == 1 && x.size() > 2) {
            r.cells.push_back(wrap(qs(cells[0]), f, x.back() - x.front() - 2 * pad));
            r.height = int(r.cells.back().size()) * ls + 2 * pad * 0.8;
            return r;
        }
        for (size_t c = 0; c + 1 < x.size(); ++c) {
            const QString t = c < cells.size() ? qs(cells[c]) : QString();
            r.cells.push_back(wrap(t, f, x[c + 1] - x[c] - 2 * pad));
            lines = std::max(lines, int(r.cells.back().size()));
        }
        // The tallest cell sets the height of the row. The padding adds 0.96 mm above and as much
        // below.
        r.height = lines * ls + 2 * pad * 0.8;
        return r;
    }

    // A table measured: column edges, the header and the rows laid out,
    // its numbered caption and the room it must find on its first page.
    struct TableLayout {
        // One edge more than the columns, so that x[c] and x[c + 1] bound column c.
        std::vector<double> x;
        std::vector<CellAlign> align;
        RowLayout header;
        std::vector<RowLayout> rows;
        QString caption;
        double captionHeight = 0;
        double lead = 0;
    };

    // Only measures: it records no painting and moves neither y_ nor the table counter, so
    // leadHeight() can call it ahead of table() and get the same layout. A column without a width
    // of its own counts as 1.
    TableLayout measureTable(const MemorialTable& t, bool numbered, int number) const {
        TableLayout m;
        m.x = {left_};
        double total = 0;
        for (size_t c = 0; c < t.headers.size(); ++c)
            total += c < t.widths.size() ? t.widths[c] : 1;
        for (size_t c = 0; c < t.headers.size(); ++c)
            m.x.push_back(m.x.back() + width() * (c < t.widths.size() ? t.widths[c] : 1) / total);
        // Copied: the pages are painted after the document's tables are gone.
        m.align = t.align;
        // Filled up to the number of columns, because the painting code reads align[c] for each of
        // them without a check.
        m.align.resize(t.headers.size(), CellAlign::Left);
        m.header = rowLayout(t.headers, m.x, font(8, true));
        for (size_t i = 0; i < t.rows.size(); ++i) {
            // The list of emphasised rows may be shorter than the table; rows past its end are
            // plain. table() repeats this test to choose the same font.
            const bool em = i < t.emphasised.size() && t.emphasised[i];
            m.rows.push_back(rowLayout(t.rows[i], m.x, font(8, em)));
        }
        if (numbered && !t.caption.empty())
            m.caption = QStringLiteral("Tabela %1 – %2").arg(number).arg(qs(t.caption));
        m.captionHeight = m.caption.isEmpty() ? 0 : lineHeight(font(8.5, true)) + mm(1);
        // A short table stays on one page; a longer one keeps at least its
        // caption, header and first row together.
        double whole = m.captionHeight + m.header.height;
        for (const RowLayout& r : m.rows) whole += r.height;
        // The limit for a short table is 0.4 x 247 = 98.8 mm. Up to there the lead is the whole
        // table, so ensure() moves it in one piece.
        m.lead = whole <= (bodyBottom_ - bodyTop_) * 0.4
                     ? whole
                     : m.captionHeight + m.header.height + (m.rows.empty() ? 0 : m.rows[0].height);
        return m;
    }

    // Paints the caption, the header and the rows in order, and repeats caption and header on each
    // page the table runs on to. Only a table with a caption uses up a number.
    void table(const MemorialTable& t, bool numbered) {
        const TableLayout m = measureTable(t, numbered, numbered ? tables_ + 1 : 0);
        if (!m.caption.isEmpty()) ++tables_;
        const std::vector<double>& x = m.x;
        const std::vector<CellAlign>& align = m.align;
        const RowLayout& header = m.header;
        const std::vector<RowLayout>& rows = m.rows;
        const QString& caption = m.caption;
        const QFont head = font(8, true), body = font(8), strong = font(8, true);
        const QFont captionFont = font(8.5, true);
        const double pad = mm(kCellPadding_mm);
        const double rule = mm(0.2), thin = mm(0.1);
        const QFont noteFont = font(7.5, false, true);
        // Measured with the font and width that the note is painted with below the table, so that
        // the last row can reserve its room.
        const double noteHeight =
            t.note.empty() ? 0 : wrap(qs(t.note), noteFont, width()).size() * lineHeight(noteFont);
        ensure(m.lead);
        if (!caption.isEmpty()) text(caption, captionFont, mm(1));

        // Called at the start and again after each page break, so it reads y_ afresh each time.
        // The inner closure captures by value: x, align and header are references into a local of
        // table(), and the copies are what remains when the page is painted.
        auto paintHeader = [&]() {
            const double top = y_;
            const RowLayout h = header;
            const QFontMetricsF fm = metrics(head);
            add([=](QPainter& p) {
                p.fillRect(QRectF(x.front(), top, x.back() - x.front(), h.height), kHeaderFill);
                p.setPen(QPen(kRuleColour, rule));
                p.drawLine(QPointF(x.front(), top), QPointF(x.back(), top));
                p.drawLine(QPointF(x.front(), top + h.height), QPointF(x.back(), top + h.height));
                p.setPen(Qt::black);
                for (size_t c = 0; c < h.cells.size(); ++c)
                    drawLines(p, h.cells[c], head, x[c] + pad, top + pad * 0.8,
                              x[c + 1] - x[c] - 2 * pad, align[c], fm.lineSpacing(), fm.ascent(),
                              fm);
            });
            y_ += h.height;
        };
        paintHeader();
        for (size_t i = 0; i < rows.size(); ++i) {
            // A copy, since the height may be cut below while the measured row stays as it was.
            RowLayout r = rows[i];
            // A row taller than a whole page keeps what fits.
            r.height = std::min(r.height, bodyBottom_ - bodyTop_ - header.height);
            // The last row takes the note under the table with it.
            const double withNote =
                r.height + (i + 1 == rows.size() && !t.note.empty() ? noteHeight + mm(1) : 0);
            // ensure() will not do here, because a new page has to start with the caption and the
            // header before the row can be placed.
            if (withNote > room()) {
                newPage();
                if (!caption.isEmpty())
                    text(caption + QStringLiteral(" (continuação)"), captionFont, mm(1));
                paintHeader();
            }
            const bool em = i < t.emphasised.size() && t.emphasised[i];
            const QFont f = em ? strong : body;
            const QFontMetricsF fm = metrics(f);
            const double top = y_;
            const bool last = i + 1 == rows.size();
            add([=](QPainter& p) {
                p.save();
                // Keeps the text of a row that was cut to the page inside its box. The clip is
                // lifted before the rule is drawn, because half of that line's thickness lies
                // outside the box.
                p.setClipRect(QRectF(x.front(), top, x.back() - x.front(), r.height));
                p.setPen(Qt::black);
                // The same test as in rowLayout(), which wrapped the single cell to the full
                // width. A table of one column has two edges and is not caught by it.
                const bool spans = r.cells.size() == 1 && x.size() > 2;
                for (size_t c = 0; c < r.cells.size(); ++c)
                    drawLines(p, r.cells[c], f, x[c] + pad, top + pad * 0.8,
                              (spans ? x.back() : x[c + 1]) - x[c] - 2 * pad,
                              spans ? CellAlign::Left : align[c], fm.lineSpacing(), fm.ascent(),
                              fm);
                p.restore();
                p.setPen(QPen(kRuleColour, last ? rule : thin));
                p.drawLine(QPointF(x.front(), top + r.height), QPointF(x.back(), top + r.height));
            });
            y_ += r.height;
        }
        y_ += mm(1);
        if (!t.note.empty()) text(qs(t.note), noteFont, mm(1));
        y_ += mm(2);
    }

    // ------------------------------------------------------- verdict page
    // "ATENDE" or "NÃO ATENDE" in large type, then every unmet item and
    // every notice, one a line.
    void verdict(const MemorialVerdict& v) {
        const QFont big = font(26, true);
        const QColor colour = v.meets ? QColor(0, 110, 0) : kWarning;
        y_ += mm(2);
        text(v.meets ? QStringLiteral("ATENDE") : QStringLiteral("NÃO ATENDE"), big, mm(2), colour);
        const QFont body = font(9.5), bold = font(9.5, true);
        if (v.unmet.empty()) {
            text(QStringLiteral("Nenhum item deixa de ser atendido."), body, mm(2));
        } else {
            text(QStringLiteral("Itens não atendidos:"), bold, mm(1));
            for (const std::string& u : v.unmet) text("• " + qs(u), body, mm(1));
            y_ += mm(1);
        }
        if (v.notices.empty()) {
            text(QStringLiteral("O cálculo não deu aviso."), body, mm(3));
        } else {
            text(QStringLiteral("Avisos do cálculo:"), bold, mm(1));
            for (const std::string& n : v.notices) text("• " + qs(n), body, mm(1));
            y_ += mm(2);
        }
    }

    // ------------------------------------------------------------ signature
    double signatureHeight() const { return lineHeight(font(9.5)) * 6 + mm(24); }

    void signature(const MemorialSignature& s) {
        ensure(signatureHeight());
        const QFont body = font(9.5);
        const QFontMetricsF fm = metrics(body);
        // After ensure(), so that the positions taken from y_ belong to the page the block ends up
        // on.
        y_ += mm(4);
        const QString place = QStringLiteral("Local e data: ");
        const double top = y_;
        const double x = left_, lineEnd = left_ + width() * 0.65;
        const double rule = mm(0.2), under = mm(0.5), room = mm(16);
        add([=](QPainter& p) {
            p.setFont(body);
            p.setPen(Qt::black);
            p.drawText(QPointF(x, top + fm.ascent()), place);
            p.setPen(QPen(kRuleColour, rule));
            p.drawLine(QPointF(x + fm.horizontalAdvance(place), top + fm.ascent() + under),
                       QPointF(lineEnd, top + fm.ascent() + under));
            // The line to sign on.
            const double sy = top + fm.lineSpacing() + room;
            p.drawLine(QPointF(x, sy), QPointF(lineEnd, sy));
        });
        // The line to sign on lies 16 mm under the first line of text, so the name starts 1 mm
        // below it.
        y_ += fm.lineSpacing() + mm(17);
        text(QStringLiteral("Nome: ") + qs(s.nome), body, mm(0.5));
        text(QStringLiteral("CREA: ") + qs(s.crea), body, mm(0.5));
        text(QStringLiteral("ART nº: ") + qs(s.art), body, mm(3));
    }

    // -------------------------------------------------------------- figures
    void figure(const MemorialFigure& f) {
        if (f.kind == MemorialFigureKind::CadDrawing)
            cadFigure(f);
        else
            diagramFigure(f);
    }

    void caption(const QString& t) { text(t, font(8.5, false, true), mm(3)); }

    // The CAD drawing of the section at the largest plot scale that fits
    // the body's width and a share of its height; at 1:50 reduced when even
    // that does not fit (then out of scale).
    struct CadOnPage {
        CadDrawing d;
        int denominator = 0; // 0: out of scale
        double unitsPerPaperMm = 1, width = 0, height = 0;
    };
    // Drawn once and kept, because leadHeight() and cadFigure() may both ask for it and must get
    // the same size. The reference points into cad_, which is not assigned again.
    const CadOnPage& cadOnPage() {
        if (cad_) return *cad_;
        const double maxW_mm = width() / unit_;
        const double maxH_mm = (bodyBottom_ - bodyTop_) * kFigureShare / unit_;
        CadOnPage c;
        // The first scale that fits is taken, so the list has to run from the largest scale to the
        // smallest. If none fits, the drawing of the last scale stays in c.d with the denominator
        // at 0.
        for (int n : kCadScales) {
            CadSheetOptions o;
            o.scale = n;
            o.sheet = false;
            o.schedule = doc_.schedule;
            c.d = columnCadDrawing(arrangement_, kComma, o);
            c.denominator = n;
            if (cadPaperWidth_mm(c.d) <= maxW_mm && cadPaperHeight_mm(c.d) <= maxH_mm) break;
            c.denominator = 0;
        }
        // Paper sizes in millimetres. A drawing of 350 x 200 mm that fits at no scale is reduced
        // by the smaller of 175 / 350 = 0.5 and 153.14 / 200 = 0.77, and comes out at 175 x 100 mm
        // with its proportions kept. The lower bound of 1 mm keeps an empty drawing from dividing
        // by zero.
        const double w = cadPaperWidth_mm(c.d), h = cadPaperHeight_mm(c.d);
        const double shrink =
            c.denominator ? 1 : std::min(maxW_mm / std::max(w, 1.0), maxH_mm / std::max(h, 1.0));
        c.unitsPerPaperMm = unit_ * shrink;
        c.width = w * c.unitsPerPaperMm;
        c.height = h * c.unitsPerPaperMm;
        cad_ = std::move(c);
        return *cad_;
    }

    void cadFigure(const MemorialFigure& f) {
        const CadOnPage& on = cadOnPage();
        // The statement of scale is made from the denominator really used, so a reduced drawing,
        // with 0, is not captioned with a plot scale.
        const QString cap = QStringLiteral("Figura %1 – %2 (%3)")
                                .arg(++figures_)
                                .arg(qs(f.caption))
                                .arg(qs(drawingScaleStatement(on.denominator)));
        // Room for the drawing and two lines of caption, so that the caption stays under its
        // figure. The position is read only after this.
        ensure(on.height + mm(2) + lineHeight(font(8.5)) * 2);
        const QPointF at(left_ + (width() - on.width) / 2, y_ + mm(1));
        const CadDrawing d = on.d;
        const double k = on.unitsPerPaperMm;
        add([=](QPainter& p) { paintCadDrawing(p, d, at, k); });
        y_ = at.y() + on.height + mm(2);
        caption(cap);
    }

    void diagramFigure(const MemorialFigure& f) {
        const QString cap = QStringLiteral("Figura %1 – %2").arg(++figures_).arg(qs(f.caption));
        // Without the check's values neither kind of diagram is drawn; a sentence in italics takes
        // the place of picture and caption.
        if (!doc_.check) {
            text(QStringLiteral("(O diagrama de interação não pôde ser desenhado.)"),
                 font(9.5, false, true), mm(2));
            return;
        }
        const double h = std::min(width() * 0.75, (bodyBottom_ - bodyTop_) * kFigureShare);
        ensure(h + mm(2) + lineHeight(font(8.5)) * 2);
        const QRectF box(left_, y_ + mm(1), width(), h);
        const IndependentCheckValues values = *doc_.check;
        // The Mx-My diagram is the window's; the N-M one the screen's own
        // painter's too, unless the caller brings another.
        const bool moments = f.kind == MemorialFigureKind::MomentDiagram;
        // Empty for the moment diagram and when the caller brings no painter; the closure then
        // falls back on the program's own one.
        const auto paint = moments ? nullptr : options_.paintInteractionDiagram;
        // Computed during the layout and copied into the closure, so painting the page only draws.
        const InteractionDiagram diagram =
            memorialDiagram(moments ? momentDiagramOfRun(arrangement_, kComma).picture
                                    : interactionDiagramOf(arrangement_, kComma));
        add([=](QPainter& p) {
            p.save();
            if (paint) {
                paint(p, box, values);
            } else {
                // The diagram is laid out in screen pixels (900 x 680 at 96
                // dpi, pixel-sized fonts): painted in those, scaled to the box.
                constexpr double kWidth_px = 900, kHeight_px = 680;
                // One factor for both directions keeps the proportions. In a box of 175 x 131.25
                // mm the height decides: 131.25 / 680 = 0.193 mm a pixel against 175 / 900 =
                // 0.194. The diagram is then 173.7 mm wide and is centred with about 0.6 mm at
                // each side.
                const double k = std::min(box.width() / kWidth_px, box.height() / kHeight_px);
                p.translate(box.left() + (box.width() - k * kWidth_px) / 2, box.top());
                p.scale(k, k);
                paintInteractionDiagram(p, diagram, QRectF(0, 0, kWidth_px, kHeight_px));
            }
            // Takes back the translation and the scale, without which the caption and whatever
            // else follows on the page would be painted in the diagram's pixels.
            p.restore();
        });
        y_ += h + mm(3);
        caption(cap);
    }

    const MemorialDocument& doc_;
    const DesignState& arrangement_;
    NumberStyle num_;
    const MemorialPaintOptions& options_;
    double unit_ = 1; // device units per millimetre
    double left_ = 0, right_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
    // Top of the free space on the last page, growing downwards. Blocks read it for their place
    // and then move it past themselves.
    double y_ = 0;
    int tables_ = 0, figures_ = 0;
    // One list for each page, in painting order.
    std::vector<std::vector<Painting>> pages_;
    // Empty until cadOnPage() is first called.
    std::optional<CadOnPage> cad_;
};
} // namespace

// Returns false when the painter cannot start on the device, a further page cannot be opened or
// the painting cannot be ended; pages already sent to the device are not taken back.
bool paintMemorial(QPagedPaintDevice& device, const MemorialDocument& doc,
                   const DesignState& arrangement, NumberStyle num,
                   const MemorialPaintOptions& options) {
    // Set before the painter begins, so that the first page has this format too. With zero margins
    // the origin is the corner of the sheet, and the margins come from the constants above.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&device)) return false;
    Layout layout(doc, arrangement, num, options);
    layout.run();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // From layout units to device dots: at 600 dpi the factor is 600 / 7200 = 1/12, and a font of
    // 950 units comes out at about 79 dots.
    const double sx = device.logicalDpiX() / kUnitsPerInch,
                 sy = device.logicalDpiY() / kUnitsPerInch;
    for (int i = 0; i < layout.pageCount(); ++i) {
        // The painter's begin() has already opened the first page, so a new one is asked for only
        // from the second on.
        if (i > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        // Each page starts from the unscaled state; otherwise the factor would be applied again on
        // top of the previous page's.
        p.save();
        p.scale(sx, sy);
        layout.paintPage(p, i);
        p.restore();
    }
    return p.end();
}

// Hands the PDF over in bytes and writes no file: path serves only the error message. On failure
// error is set and bytes stays as it was; on success error is not touched.
bool renderMemorialPdf(const MemorialDocument& doc, const DesignState& arrangement, NumberStyle num,
                       const std::string& path, QByteArray& bytes, std::string& error,
                       const MemorialPaintOptions& options) {
    // Qt's fonts need a QGuiApplication. The cast gives null both with no application at all and
    // with a console one, so either case ends here with a message.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = "o memorial só pode ser gravado com uma aplicação gráfica.";
        return false;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        // Declared in an inner scope so that the writer, which writes to the buffer, is gone
        // before the bytes are taken from it.
        QPdfWriter pdf(&buffer);
        // Sets the fineness of the output only; lines and pages break in the layout's own units
        // and stay the same at another resolution.
        pdf.setResolution(600);
        QString title = QStringLiteral("Memorial de cálculo");
        if (!doc.header.id.pilar.empty()) title += " – Pilar " + qs(doc.header.id.pilar);
        pdf.setTitle(title);
        pdf.setCreator(qs(doc.header.program));
        ok = paintMemorial(pdf, doc, arrangement, num, options);
    }
    if (!ok) {
        error = "não foi possível gravar o memorial em " + path + ".";
        return false;
    }
    bytes = buffer.data();
    // Works on the finished bytes, so it has to come after the writer has ended the document.
    stampPdfCreationDate(bytes);
    return true;
}
