#pragma once
#include "report/CadDrawing.h"
#include "report/Memorial.h"
#include "run/RunContext.h"
#include "ui/paint/PaintCadDrawing.h"

#include <string>

// "Calcula &melhor solução" for the batch tool.
void batchSearch(RunContext& r);

// Writes the sketch frame as drawn after the run; false with a message when
// the file cannot be written.
bool writeSketchSvg(const RunContext& r, const std::string& path, std::string& error);
bool writeSketchPng(const RunContext& r, const std::string& path, std::string& error);
bool writeSketchPdf(const RunContext& r, const std::string& path, std::string& error);

// "--diagram": the interaction diagram of the adopted arrangement, in SVG,
// PNG or PDF by the extension of the name (in any case).
enum class DiagramFormat { Svg, Png, Pdf };
bool diagramFormatOf(const std::string& path, DiagramFormat& format);
// False with a message for another extension, a run that adopted no
// arrangement or a file that cannot be written.
bool writeInteractionDiagram(const RunContext& r, const std::string& path, std::string& error);
// The drawing for CAD (DXF R12, cm at full size, for a plot scale) of the
// arrangement of the run.
bool writeDxf(const RunContext& r, const CadSheetOptions& sheet, const std::string& path,
              std::string& error);
// The same drawing as a picture, SVG, PNG or PDF by the extension; false
// with a message for another extension or a file that cannot be written.
bool writeDrawing(const RunContext& r, const CadSheetOptions& sheet,
                  const DrawingPictureOptions& picture, const std::string& path,
                  std::string& error);

// The calculation report of the run as a PDF.
bool writeMemorialPdf(const MemorialDocument& doc, const RunContext& r, const std::string& path,
                      std::string& error);
