#pragma once
// Window geometry is given in twips (1/1440 inch); widgets are placed in
// pixels at the screen's logical dpi (1 px = 15 twips at 96 dpi).
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

namespace twips {

// Logical dots per inch of the primary screen; 96 when there is none.
double dpi();
int px(int twips);
QRect rect(int left, int top, int width, int height);
// Places a widget at a window position in twips (relative to its parent).
void place(QWidget* w, int left, int top, int width, int height);
// Client size of a dialog given in twips.
void setClientSize(QWidget* w, int width, int height);

} // namespace twips

// The window font: a sans-serif of 8 points with the narrow metrics of the
// classic dialog fonts, so the captions fit the boxes placed in twips.
QFont programFont();

// 24-bit colour with red in the lowest byte.
QColor colourFromValue(long value);

QString qs(const std::string& utf8);
std::string us(const QString& text);

// Accessible name (what the label says) and description (the control's name);
// the name also becomes the object name, so tests can find the control.
void nameControl(QWidget* w, const QString& controlName, const QString& accessibleName);

// Breaks a button caption at blanks into lines that fit the width, as a
// button that wraps its caption would show it.
QString wrapCaption(const QString& caption, const QFont& font, int widthPx);
