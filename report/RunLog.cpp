/*
 * Records the dialogs of a run while another Dialogs object shows them. Each override first
 * forwards the call to inner(), then appends an entry, so the log follows the order in which the
 * dialogs returned and an answer is known before it is written. The answer goes back to the caller
 * unchanged.
 */
#include "report/RunLog.h"

namespace {
// "&1 - Utilizar cobrimento mínimo" reads "1 - Utilizar cobrimento mínimo".
std::string withoutAccessKey(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A single & marks the access key and is dropped; of a doubled one the first stays, so
        // "A&&B" reads "A&B". A & at the very end is kept.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
        out += caption[i];
    }
    return out;
}
} // namespace

const char* runDialogTitle(RunDialogKind kind) {
    switch (kind) {
    case RunDialogKind::Message:
        return "Mensagem de erro";
    case RunDialogKind::Cover:
        return "Cobrimento";
    case RunDialogKind::StirrupChoice:
        return "Escolha dos estribos";
    case RunDialogKind::Notice:
        return "Aviso";
    case RunDialogKind::Note:
        return "Ressalva";
    case RunDialogKind::RequiredMoment:
        return "Efeitos de 2ª ordem";
    }
    return "";
}

void RecordingDialogs::showMessage(const std::string& text, const std::string& item) {
    inner().showMessage(text, item);
    log.entries.push_back({RunDialogKind::Message, text, item, "Continuar"});
}

CoverAnswer RecordingDialogs::askCover(const CoverQuestion& q) {
    const CoverAnswer a = inner().askCover(q);
    log.entries.push_back({RunDialogKind::Cover, q.message, q.item,
                           a == CoverAnswer::Fix ? withoutAccessKey(q.fixCaption) : "2 - Ignorar"});
    return a;
}

void RecordingDialogs::showNotice(const std::string& text) {
    inner().showNotice(text);
    log.entries.push_back({RunDialogKind::Notice, text, "", "Continuar"});
}

void RecordingDialogs::recordNote(const std::string& text, const std::string& item) {
    inner().recordNote(text, item);
    // A note asks nothing, so its answer stays empty.
    log.entries.push_back({RunDialogKind::Note, text, item, ""});
}

bool RecordingDialogs::askUseRequiredMoment(const std::string& text) {
    const bool use = inner().askUseRequiredMoment(text);
    log.entries.push_back(
        {RunDialogKind::RequiredMoment, text, "", use ? "Usar este Md" : "Manter"});
    return use;
}

int RecordingDialogs::askStirrup(const StirrupQuestion& q) {
    const int selected = inner().askStirrup(q);
    // Stands for a selection that is out of range or disabled; it reads captions[4], so the
    // question must carry at least five captions.
    std::string answer = "OK sem opção marcada: " + q.captions[4];
    if (selected >= 0 && selected < int(q.captions.size()) && q.enabled[selected])
        answer = withoutAccessKey(q.captions[selected]);
    log.entries.push_back({RunDialogKind::StirrupChoice, q.label1 + "." + q.label2, "", answer});
    return selected;
}
