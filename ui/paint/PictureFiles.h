#pragma once
// A picture of the program (the sketch frame, the interaction diagram) as
// SVG, PNG or PDF bytes in memory, at 96 dpi: the SVG and the PNG the size
// of the picture in pixels, the PDF one page of that size in points. Painted
// by the same painter as the screen.
#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QPainter;

enum class PictureFormat { Svg, Png, Pdf };

// False with a Portuguese message naming `path` when the picture could not
// be painted.
bool renderPicture(PictureFormat format, QSize size_px, const QString& title,
                   const std::function<void(QPainter&)>& paint, const std::string& path,
                   QByteArray& bytes, std::string& error);
