#pragma once
// The POSIX calls behind files/SafeFile.h; nothing else in the program opens
// a file for a whole-file read or a replacing write.
#include "files/FileOutcomes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace posix_files {

enum class Temporary {
    // An unnamed file (O_TMPFILE), named only once its bytes are synced:
    // a process killed while writing leaves nothing behind. Falls back to
    // Named on file systems without unnamed files (vfat, older overlays).
    PreferUnnamed,
    // A file created exclusively under a unique random name.
    Named,
};

// Fills ok, failure, error and targetExisted; the texts are the caller's.
WriteResult replaceFile(const std::string& path, std::string_view bytes, Temporary kind);

ReadResult readRegular(const std::string& path, std::size_t maxBytes);

} // namespace posix_files
