/*
 * Turns twip geometry into pixels at the primary screen's logical dpi and gathers small helpers
 * for fonts, colours, strings and captions. Placing and sizing both go through px(), so one
 * rounding rule holds for them.
 */
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace twips {

double dpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double d = s ? s->logicalDotsPerInchY() : 96.0;
    return d > 0 ? d : 96.0;
}

int px(int t) {
    return int(std::lround(t * dpi() / 1440.0));
}

QRect rect(int left, int top, int width, int height) {
    const int l = px(left), t = px(top);
    // Rounds the edges and subtracts, so boxes that share an edge in twips share it in pixels. At
    // 96 dpi, left 100 and width 100 give edges 7 and 13, a width of 6, though px(100) is 7.
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(rect(left, top, width, height));
}

void setClientSize(QWidget* w, int width, int height) {
    w->setFixedSize(px(width), px(height));
}

} // namespace twips

QFont programFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8);
    return f;
}

QColor colourFromValue(long v) {
    // 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string us(const QString& text) {
    return text.toStdString();
}

void nameControl(QWidget* w, const QString& controlName, const QString& accessibleName) {
    w->setObjectName(controlName);
    w->setAccessibleDescription(controlName);
    // What a screen reader says has no access-key marks: "&Obra" is "Obra",
    // "&&" one "&".
    QString name = accessibleName;
    // Parks the doubled marks first; removing single ones straight away would lose both halves of
    // "&&".
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    w->setAccessibleName(name);
}

QString wrapCaption(const QString& caption, const QFont& font, int widthPx) {
    const QFontMetrics fm(font);
    QString visible = caption;
    visible.remove(QLatin1Char('&'));
    if (fm.horizontalAdvance(visible) <= widthPx) return caption;
    const QStringList words = caption.split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString trial = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        QString shown = trial;
        shown.remove(QLatin1Char('&'));
        // A single word wider than the box keeps its own line, because a line is broken only when
        // it already holds something.
        if (!line.isEmpty() && fm.horizontalAdvance(shown) > widthPx) {
            lines << line;
            line = word;
        } else {
            line = trial;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}
