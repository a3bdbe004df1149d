#include "files/platform/PosixFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

#include <fcntl.h>
#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace posix_files {
namespace {
constexpr int kMaxLinkHops = 40;         // as the kernel's limit for one path
constexpr std::size_t kRandomChars = 12; // 36^12 names: a clash is retried, never met twice
constexpr int kNameAttempts = 64;
constexpr std::size_t kNameMax = 255; // NAME_MAX of the usual file systems
constexpr mode_t kPermissionBits = 0777;
// The permission bits with set-user-ID, set-group-ID and sticky: what a
// replaced file keeps where its owner may set them.
constexpr mode_t kModeBits = 07777;
constexpr std::size_t kReadChunk = 1 << 16;

// A descriptor closed on every way out.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and reports the close's own error: 0 when none. Linux frees
    // the descriptor even on EINTR, and the bytes are already synced then.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) == 0 || errno == EINTR) return 0;
        return errno;
    }

  private:
    int fd_;
};

WriteResult failed(WriteResult r, WriteFailure f, int error) {
    r.ok = false;
    r.failure = f;
    r.error = error;
    return r;
}

std::string folderOf(const std::string& p) {
    const std::size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::string nameOf(const std::string& p) {
    const std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The file a save through `p` replaces: symbolic links in the last
// component followed, a relative one from the link's own folder; a dangling
// link gives the file it would point to. 0 or the errno that stopped it.
int followLinks(std::string& p) {
    for (int hop = 0;; ++hop) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        if (hop == kMaxLinkHops) return ELOOP;
        std::string target(std::size_t(st.st_size) + 1, '\0'); // st_size is 0 for some links
        for (;;) {
            const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
            if (n < 0) return errno;
            if (std::size_t(n) < target.size()) {
                target.resize(std::size_t(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        if (target.empty()) return ENOENT;
        if (target.front() == '/') {
            p = target;
        } else {
            const std::string folder = folderOf(p);
            p = (folder == "/" ? folder : folder + "/") + target;
        }
    }
}

std::string randomPart() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kRandomChars> raw{};
    std::size_t got = 0;
    while (got < raw.size()) {
        const ssize_t n = ::getrandom(raw.data() + got, raw.size() - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    if (got < raw.size()) {
        std::random_device device;
        for (; got < raw.size(); ++got) raw[got] = static_cast<unsigned char>(device());
    }
    std::string s;
    for (const unsigned char b : raw) s += kAlphabet[b % (sizeof kAlphabet - 1)];
    return s;
}

// ".NAME.<random>.tmp": hidden, beside the target, outside a "*.txt" filter;
// NAME is shortened (on a UTF-8 boundary) to keep within NAME_MAX.
std::string temporaryName(const std::string& name) {
    std::size_t keep = std::min(name.size(), kNameMax - kRandomChars - 6);
    while (keep > 0 && keep < name.size() &&
           (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + "." + randomPart() + ".tmp";
}

// The target's folder, opened once: every later step names files relative to
// it, so a folder renamed meanwhile cannot split the temporary from the target.
struct Place {
    Fd folder;
    bool syncFolder = true;
    std::string name;
    bool exists = false;
    struct stat st {};
};

int createUnnamed(const Place& at, mode_t mode) {
#ifdef O_TMPFILE
    return ::openat(at.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    (void)at;
    (void)mode;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// What a file system without O_TMPFILE answers (EISDIR: a kernel that takes
// the flag for O_DIRECTORY).
bool unnamedUnsupported(int e) {
    return e == EOPNOTSUPP || e == EISDIR || e == EINVAL;
}

int createNamed(const Place& at, mode_t mode, std::string& tmpName) {
    for (int i = 0; i < kNameAttempts; ++i) {
        tmpName = temporaryName(at.name);
        const int fd = ::openat(at.folder.get(), tmpName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    const int e = errno;
    tmpName.clear();
    errno = e;
    return -1;
}

// Gives the synced unnamed temporary a unique name: 0, ENOENT when it cannot
// be named here (no capability and no /proc), or another errno.
int nameUnnamed(const Place& at, int fd, std::string& tmpName) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int e = EEXIST;
    for (int i = 0; i < kNameAttempts && e == EEXIST; ++i) {
        tmpName = temporaryName(at.name);
        // AT_EMPTY_PATH needs CAP_DAC_READ_SEARCH; the /proc link does the
        // same for any user.
        if (::linkat(fd, "", at.folder.get(), tmpName.c_str(), AT_EMPTY_PATH) == 0) return 0;
        e = errno;
        if (e == ENOENT) {
            if (::linkat(AT_FDCWD, self.c_str(), at.folder.get(), tmpName.c_str(),
                         AT_SYMLINK_FOLLOW) == 0)
                return 0;
            e = errno;
        }
    }
    tmpName.clear();
    return e;
}

// The target's owner and group where this user may give them (root, or a
// member of the group), then its mode bits: the permission bits always, the
// set-user-ID, set-group-ID and sticky bits as far as the kernel lets this
// user keep them (a change of owner clears the first two, so the mode comes
// last; set-group-ID stays only for a group the user is in). 0 or errno.
int giveTargetAttributes(int fd, const Place& at, mode_t mode) {
    if (!at.exists) return 0;
    if (at.st.st_uid != ::geteuid() || at.st.st_gid != ::getegid()) {
        if (::fchown(fd, at.st.st_uid, at.st.st_gid) != 0 &&
            ::fchown(fd, uid_t(-1), at.st.st_gid) != 0) {
            // Kept as created: this user's own file, with the target's bits.
        }
    }
    const mode_t wanted = at.st.st_mode & kModeBits;
    struct stat now;
    if (::fstat(fd, &now) != 0) return errno;
    if ((now.st_mode & kModeBits) == wanted) return 0;
    if (::fchmod(fd, wanted) == 0) return 0;
    // The special bits are the owner's to keep where the system allows;
    // the permission bits must be given.
    if ((now.st_mode & kPermissionBits) == mode) return 0;
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// Whether the file open as `fd` is immutable or append-only: then no rename
// may replace it, nor (for a folder) create or remove a name in it.
bool isProtected(int fd) {
#if defined(__linux__)
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) return false;
    return (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
#else
    // The attribute flags are Linux's; the browser's file system in memory
    // has none.
    (void)fd;
    return false;
#endif
}

TargetType typeOf(mode_t m) {
    if (S_ISDIR(m)) return TargetType::Folder;
    if (S_ISFIFO(m)) return TargetType::Pipe;
    if (S_ISCHR(m) || S_ISBLK(m)) return TargetType::Device;
    if (S_ISSOCK(m)) return TargetType::Socket;
    return TargetType::Regular;
}

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, std::size_t(1) << 30);
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += std::size_t(n);
    }
    return 0;
}

int syncFile(int fd) {
    while (::fsync(fd) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

// One try with one kind of temporary; `unsupported` asks for the named kind.
WriteResult attempt(const Place& at, std::string_view bytes, bool unnamed, bool& unsupported) {
    WriteResult res;
    res.targetExisted = at.exists;
    // Created no wider than its final bits (the umask only takes bits away),
    // so no other user can open it on the way.
    const mode_t mode = at.exists ? (at.st.st_mode & kPermissionBits) : 0666;
    std::string tmpName;
    Fd fd(unnamed ? createUnnamed(at, mode) : createNamed(at, mode, tmpName));
    if (fd.get() < 0) {
        const int e = errno;
        if (unnamed && unnamedUnsupported(e)) {
            unsupported = true;
            return res;
        }
        if (e == EPERM && at.syncFolder && isProtected(at.folder.get()))
            return failed(res, WriteFailure::ProtectedFolder, e);
        return failed(res, WriteFailure::CannotCreate, e);
    }
    const auto discard = [&](WriteFailure f, int e) {
        fd.reset();
        if (!tmpName.empty()) ::unlinkat(at.folder.get(), tmpName.c_str(), 0);
        return failed(res, f, e);
    };
    if (const int e = giveTargetAttributes(fd.get(), at, mode))
        return discard(WriteFailure::ModeNotKept, e);
    if (const int e = writeAll(fd.get(), bytes)) return discard(WriteFailure::WriteFailed, e);
    if (const int e = syncFile(fd.get())) return discard(WriteFailure::WriteFailed, e);
    if (unnamed) {
        const int e = nameUnnamed(at, fd.get(), tmpName);
        if (e == ENOENT) {
            unsupported = true;
            return res;
        }
        if (e) return discard(WriteFailure::WriteFailed, e);
    }
    if (const int e = fd.close()) return discard(WriteFailure::WriteFailed, e);
    if (::renameat(at.folder.get(), tmpName.c_str(), at.folder.get(), at.name.c_str()) != 0)
        return discard(WriteFailure::RenameFailed, errno);
    // The new file is in place; a failed folder sync could only lose the
    // rename in a crash, which leaves the previous file.
    if (at.syncFolder) ::fsync(at.folder.get());
    return res;
}
} // namespace

WriteResult replaceFile(const std::string& path, std::string_view bytes, Temporary kind) {
    WriteResult res;
    if (path.empty()) return failed(res, WriteFailure::CannotCreate, ENOENT);
    std::string target = path;
    if (const int e = followLinks(target)) return failed(res, WriteFailure::CannotCreate, e);
    Place at;
    at.name = nameOf(target);
    if (at.name.empty() || at.name == "." || at.name == "..")
        return failed(res, WriteFailure::CannotCreate, EISDIR);

    const std::string folder = folderOf(target);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        // A folder one may write in but not list: everything but its sync.
        fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        at.syncFolder = false;
    }
    if (fd < 0) return failed(res, WriteFailure::CannotCreate, errno);
    at.folder.reset(fd);

    if (::fstatat(at.folder.get(), at.name.c_str(), &at.st, AT_SYMLINK_NOFOLLOW) == 0) {
        at.exists = true;
        res.targetExisted = true;
        if (!S_ISREG(at.st.st_mode)) {
            res.targetType = typeOf(at.st.st_mode);
            return failed(res, WriteFailure::NotRegularTarget, 0);
        }
        // Opened without following a link or waiting on anything, only to
        // read its attributes.
        {
            Fd target(::openat(at.folder.get(), at.name.c_str(),
                               O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
            if (target.get() >= 0 && isProtected(target.get()))
                return failed(res, WriteFailure::ProtectedTarget, EPERM);
        }
        // Checked on the bits, not by access(): root may write anything.
        if ((at.st.st_mode & 0222) == 0) return failed(res, WriteFailure::ReadOnlyTarget, 0);
        // Write bits for others only: not this user's to replace.
        if (::faccessat(at.folder.get(), at.name.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno == EACCES) return failed(res, WriteFailure::ReadOnlyTarget, 0);
            if (errno == EROFS) return failed(res, WriteFailure::CannotCreate, EROFS);
        }
    } else if (errno != ENOENT) {
        return failed(res, WriteFailure::CannotCreate, errno);
    }

    bool unsupported = false;
    if (kind == Temporary::PreferUnnamed) {
        WriteResult r = attempt(at, bytes, true, unsupported);
        if (!unsupported) return r;
    }
    return attempt(at, bytes, false, unsupported);
}

ReadResult readRegular(const std::string& path, std::size_t maxBytes) {
    ReadResult res;
    const auto fail = [&](ReadFailure f, int e) {
        res.ok = false;
        res.failure = f;
        res.error = e;
        return res;
    };
    // Non-blocking: opening a pipe that has no writer returns at once.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing
                                                        : ReadFailure::Unreadable,
                    errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return fail(ReadFailure::Unreadable, errno);
    if (!S_ISREG(st.st_mode)) return fail(ReadFailure::NotRegular, 0);
    if (std::uintmax_t(st.st_size) > maxBytes) return fail(ReadFailure::TooLarge, 0);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    std::string bytes;
    bytes.reserve(std::size_t(st.st_size));
    std::array<char, kReadChunk> chunk;
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ReadFailure::Unreadable, errno);
        }
        if (n == 0) break;
        bytes.append(chunk.data(), std::size_t(n));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > maxBytes) return fail(ReadFailure::TooLarge, 0);
    }
    res.bytes = std::move(bytes);
    return res;
}

} // namespace posix_files
