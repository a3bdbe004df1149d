#pragma once
// The sketch frame as files, through the one painter of the screen: the
// frame is 390 x 420 pixels at 96 dpi (1 px = 15 twips) in every format.
// Each file is painted into memory first and then written through the safe
// writer, so a full disk or a size limit leaves no partial file and the
// previous one stays.
#include "model/Sketch.h"

#include <QByteArray>

#include <string>

enum class SketchFormat { Svg, Png, Pdf };

// The bytes of the frame as the window paints it, with `warning` (when not
// empty) in red along its bottom edge; false with a Portuguese message
// naming `path` when it could not be painted.
bool renderSketch(const Sketch& sketch, SketchFormat format, const std::string& path,
                  QByteArray& bytes, std::string& error, const std::string& warning = {});

// Writes bytes painted in memory through the safe writer: the file is
// replaced whole or left as it was; false with the writer's message.
bool writePaintedFile(const QByteArray& bytes, const std::string& path, std::string& error);

// renderSketch, then writePaintedFile.
bool writeSketchFile(const Sketch& sketch, SketchFormat format, const std::string& path,
                     std::string& error);
