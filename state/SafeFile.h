#pragma once
// Every file the program writes or reads whole goes through these two
// functions: a save never leaves a half-written file in place of a good one,
// and a read never waits on a pipe or a device.
#include <cstddef>
#include <string>
#include <string_view>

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

// Replaces `path` with `bytes` or leaves it untouched. A symbolic link is
// followed to the file it points to (created when the link dangles), as
// editors do. The new file keeps the target's permission bits (and, where
// the user may set them, its owner and group, and with them the set-user-ID,
// set-group-ID and sticky bits where the owner may keep them: 07777); a new
// file gets 0666 masked by the umask. A target without any write bit is
// refused, whoever runs the program; an immutable or append-only target (or
// folder) is refused with that reason. The bytes go to a temporary of a
// unique name in the target's folder, are synced, and the temporary is
// renamed over the target; the folder is synced last. On any failure the
// temporary is removed.
WriteResult writeFileSafely(const std::string& path, std::string_view bytes);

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

// Reads a regular file whole. The file is opened without blocking and its
// type checked on the open file, so a pipe put in its place cannot stall
// the program and cannot be swapped in between the check and the read.
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes);
