#pragma once
// Every file the program writes or reads whole goes through these two
// functions: a save never leaves a half-written file in place of a good one,
// and a read never waits on a pipe or a device.
#include "files/FileOutcomes.h"

#include <cstddef>
#include <string>
#include <string_view>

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

// Reads a regular file whole. The file is opened without blocking and its
// type checked on the open file, so a pipe put in its place cannot stall
// the program and cannot be swapped in between the check and the read.
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes);
