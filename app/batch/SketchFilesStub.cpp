/*
 * Each sketch writer here refuses: it sets the error text and returns false, and no file is
 * written.
 */
#include "app/batch/Hooks.h"

bool writeSketchSvg(const Run&, const std::string&, std::string& e) {
    e = "indisponível";
    return false;
}
bool writeSketchPng(const Run&, const std::string&, std::string& e) {
    e = "indisponível";
    return false;
}
bool writeSketchPdf(const Run&, const std::string&, std::string& e) {
    e = "indisponível";
    return false;
}
