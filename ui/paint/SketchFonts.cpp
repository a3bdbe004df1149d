#include "ui/paint/SketchFonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>

QFont sketchFont(SketchFont font) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(font == SketchFont::Symbol ? 12 : 11);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

QString sketchDisplayText(const std::string& caption, SketchFont font) {
    QString text = QString::fromStdString(caption);
    if (font != SketchFont::Symbol) return text;
    // "f" is the diameter mark of the symbol font; use "⌀" where the font has
    // it, else the Scandinavian "ø" that every Latin font carries.
    static const QChar mark = QFontMetricsF(sketchFont(SketchFont::Symbol)).inFont(QChar(0x2300))
                                  ? QChar(0x2300)
                                  : QChar(0x00F8);
    text.replace(QLatin1Char('f'), mark);
    return text;
}
