/*
 * Puts Portuguese wording on the results of the platform's file calls. A write goes to
 * replaceFile, and only a failed one gets a detail, the bare reason, and a message, the full
 * sentence around it. Callers with their own sentence, such as saveInputFile, reuse the detail
 * alone. Reads pass through unworded.
 */
#include "files/SafeFile.h"

#include "files/platform/PosixFiles.h"

#include <cerrno>

namespace {
std::string notRegularDetail(TargetType t) {
    // With no default, a compiler that warns about unhandled enumerators points out a TargetType
    // added later; until it has a case, it gets the general text at the end.
    switch (t) {
    case TargetType::Folder:
        return "o destino é uma pasta, não um arquivo";
    case TargetType::Pipe:
        return "o destino é um pipe (FIFO), não um arquivo comum";
    case TargetType::Device:
        return "o destino é um dispositivo, não um arquivo comum";
    case TargetType::Socket:
        return "o destino é um socket, não um arquivo comum";
    case TargetType::Regular:
        break;
    }
    return "o destino não é um arquivo comum";
}

// The kind of failure decides first, since a refusal carries errno 0 and would otherwise end as a
// bare system error number. Only kinds that do not name their cause, such as WriteFailed, go on to
// errno.
std::string detailOf(WriteFailure f, int error, TargetType type) {
    if (f == WriteFailure::NotRegularTarget) return notRegularDetail(type);
    switch (f) {
    case WriteFailure::ReadOnlyTarget:
        return "o arquivo é somente para leitura";
    case WriteFailure::NotRegularTarget:
        return "o destino não é um arquivo comum";
    case WriteFailure::ProtectedTarget:
        return "o arquivo está protegido contra alterações (atributo imutável ou só de acréscimo)";
    case WriteFailure::ProtectedFolder:
        return "a pasta está protegida contra alterações (atributo imutável ou só de acréscimo)";
    case WriteFailure::ModeNotKept:
        return "as permissões do arquivo não puderam ser mantidas";
    default:
        break;
    }
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "não há espaço livre no disco";
    case EFBIG:
        return "o arquivo passa do tamanho máximo permitido";
    case ENOENT:
    case ENOTDIR:
        return "a pasta não existe";
    case EACCES:
    case EPERM:
        return "não há permissão de escrita na pasta";
    case EROFS:
        return "o disco é somente para leitura";
    case EISDIR:
        return "o destino é uma pasta";
    case ENAMETOOLONG:
        return "o nome é longo demais";
    case ELOOP:
        return "há links simbólicos demais no caminho";
    case EIO:
        return "erro de leitura ou gravação no disco";
    default:
        break;
    }
    // Comes after the errno texts, so a failed rename with a known cause keeps the more precise
    // one: ENOSPC still reads as a full disk.
    if (f == WriteFailure::RenameFailed) return "o arquivo não pôde ser substituído";
    return "erro do sistema número " + std::to_string(error);
}
} // namespace

WriteResult writeFileSafely(const std::string& path, std::string_view bytes) {
    WriteResult res = posix_files::replaceFile(path, bytes, posix_files::Temporary::PreferUnnamed);
    if (res.ok) return res;
    res.detail = detailOf(res.failure, res.error, res.targetType);
    res.message = "Não foi possível gravar o arquivo \"" + path + "\": " + res.detail + ".";
    if (res.targetExisted) res.message += " O arquivo anterior foi mantido.";
    return res;
}

// The failure kind and errno return as they are; readInputValues writes its own message from the
// kind.
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes) {
    return posix_files::readRegular(path, maxBytes);
}
