#pragma once
#include "state/Run.h"

#include <string>

// "Calcula &melhor solução" for the batch tool.
void batchSearch(Run& r);

// Writes the sketch frame as drawn after the run; false with a message when
// the file cannot be written.
bool writeSketchSvg(const Run& r, const std::string& path, std::string& error);
bool writeSketchPng(const Run& r, const std::string& path, std::string& error);
bool writeSketchPdf(const Run& r, const std::string& path, std::string& error);
