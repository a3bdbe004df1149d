#pragma once
// What a whole-file write or read reports: the safe writer and reader, and
// the platform calls under them, share these types.
#include <string>

enum class WriteFailure {
    None,
    CannotCreate,     // the temporary beside the target could not be made
    ReadOnlyTarget,   // the target has no write bit, or is not writable by this user
    NotRegularTarget, // a folder, a pipe or a device is in the way (targetType says which)
    ProtectedTarget,  // the target is immutable or append-only (chattr +i, +a)
    ProtectedFolder,  // the target's folder is immutable or append-only
    ModeNotKept,      // the target's permission bits could not be given to the new file
    WriteFailed,      // write, fsync or close failed (full disk, size limit, I/O error)
    RenameFailed,     // the finished file could not replace the target
};

// What stands at the target's name when it is no regular file.
enum class TargetType { Regular, Folder, Pipe, Device, Socket };

struct WriteResult {
    bool ok = true;
    WriteFailure failure = WriteFailure::None;
    int error = 0;              // errno of the failing call; 0 for a refusal
    bool targetExisted = false; // then it was kept byte for byte
    std::string detail;         // Portuguese, why: "não há espaço livre no disco"
    std::string message;        // Portuguese sentence naming the file
    // What is in the way of a NotRegularTarget.
    TargetType targetType = TargetType::Regular;
};

enum class ReadFailure {
    None,
    Missing,    // no such file (or a folder on the way is missing)
    NotRegular, // a folder, a pipe, a device: refused without waiting on it
    Unreadable, // no permission, I/O error
    TooLarge,   // more than the caller's limit
};

struct ReadResult {
    bool ok = true;
    ReadFailure failure = ReadFailure::None;
    int error = 0; // errno of the failing call; 0 for a refusal
    std::string bytes;
};
