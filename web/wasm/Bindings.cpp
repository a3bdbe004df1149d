// The WebAssembly module's interface to JavaScript (embind): runJson for
// Node and the page, and the page's window, WebSession. Files come in as
// Uint8Array (their Windows-1252 bytes), texts go out as JavaScript strings.
#include "web/RunJson.h"
#include "web/Session.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using emscripten::val;

std::optional<std::string> bytesOf(const val& v) {
    if (v.isNull() || v.isUndefined()) return std::nullopt;
    return v.as<std::string>();
}

std::vector<std::string> textsOf(const val& v) {
    return emscripten::vecFromJSArray<std::string>(v);
}

// { exitStatus, out, err }: what zureva-batch --json --fixed-metrics prints.
val runJsonJs(const val& args, const val& fileBytes) {
    const RunJsonOutput r = runJson(textsOf(args), bytesOf(fileBytes));
    val o = val::object();
    o.set("exitStatus", r.exitStatus);
    o.set("out", r.out);
    o.set("err", r.err);
    return o;
}

std::string startJs(WebSession& s, const val& defaultFile) {
    return s.start(bytesOf(defaultFile));
}

std::string actJs(WebSession& s, const std::string& action, const val& answers) {
    return s.act(action, textsOf(answers));
}

std::string openJs(WebSession& s, const std::string& name, const val& bytes, const val& answers) {
    return s.open(name, bytes.as<std::string>(), textsOf(answers));
}

std::string restoreJs(WebSession& s, const val& bytes, const std::string& fileName, bool saved) {
    return s.restore(bytes.as<std::string>(), fileName, saved);
}

void setDefaultFile(WebSession& s, const val& bytes) {
    s.setDefaultFile(bytes.as<std::string>());
}

// The callback gets (done, total) during a search.
void setProgress(WebSession& s, val callback) {
    s.progress = [callback](int done, int total) { callback(done, total); };
}
} // namespace

EMSCRIPTEN_BINDINGS(zureva) {
    emscripten::function("runJson", &runJsonJs);
    emscripten::class_<WebSession>("Session")
        .constructor<>()
        .function("start", &startJs)
        .function("edit", &WebSession::edit)
        .function("act", &actJs)
        .function("open", &openJs)
        .function("restore", &restoreJs)
        .function("valuesFile", &WebSession::valuesFile)
        .function("inputsSaved", &WebSession::inputsSaved)
        .function("identify", &WebSession::identify)
        .function("setDefaultFile", &setDefaultFile)
        .function("dxf", &WebSession::dxf)
        .function("drawingSvg", &WebSession::drawingSvg)
        .function("barList", &WebSession::barList)
        .function("diagram", &WebSession::diagram)
        .function("memorial", &WebSession::memorial)
        .function("setProgress", &setProgress);
}
