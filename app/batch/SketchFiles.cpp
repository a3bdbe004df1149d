// The sketch, the drawing for CAD and the calculation report as files of the
// batch tool, each painted or written into memory and then through the safe
// writer.
#include "app/batch/Hooks.h"

#include "files/SafeFile.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "ui/paint/PaintCadDrawing.h"
#include "ui/paint/PaintMemorial.h"
#include "ui/paint/SketchFiles.h"

bool writeSketchSvg(const RunContext& r, const std::string& path, std::string& error) {
    return writeSketchFile(r.s.drw.sketch, SketchFormat::Svg, path, error);
}

bool writeSketchPng(const RunContext& r, const std::string& path, std::string& error) {
    return writeSketchFile(r.s.drw.sketch, SketchFormat::Png, path, error);
}

bool writeSketchPdf(const RunContext& r, const std::string& path, std::string& error) {
    return writeSketchFile(r.s.drw.sketch, SketchFormat::Pdf, path, error);
}

// The drawings go to a Brazilian site and office: the decimal comma whatever
// --decimal gives the printed results, as in the memorial.
bool writeDxf(const RunContext& r, const CadSheetOptions& sheet, const std::string& path,
              std::string& error) {
    const WriteResult w = writeFileSafely(path, dxfOf(columnCadDrawing(r.s, kComma, sheet)));
    if (!w.ok) error = w.message;
    return w.ok;
}

bool writeDrawing(const RunContext& r, const CadSheetOptions& sheet,
                  const DrawingPictureOptions& picture, const std::string& path,
                  std::string& error) {
    DrawingFormat format;
    if (!drawingFormatOf(path, format)) {
        error = "--drawing grava apenas arquivos .svg, .png ou .pdf.";
        return false;
    }
    QByteArray bytes;
    return renderCadDrawing(columnCadDrawing(r.s, kComma, sheet), format, picture, path, bytes,
                            error) &&
           writePaintedFile(bytes, path, error);
}

bool writeMemorialPdf(const MemorialDocument& doc, const RunContext& r, const std::string& path,
                      std::string& error) {
    QByteArray bytes;
    return renderMemorialPdf(doc, r.s, r.num, path, bytes, error) &&
           writePaintedFile(bytes, path, error);
}
