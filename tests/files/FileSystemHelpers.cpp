/*
 * Gives file tests real conditions to run under: a fresh folder per test, a limit on file size, a
 * umask, a child process, an unprivileged user and a small disk that can be filled. The size limit
 * and the umask last as long as their objects. Dropping the user and mounting the tmpfs change the
 * calling process with no way back here, so they belong in a body run by inChild(), which returns
 * its result as text.
 */
#include "FileSystemHelpers.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;

bool writeProcFile(const char* name, const std::string& text) {
    const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The kernel takes an id map in a single write, so a short write counts as failure and is not
    // continued.
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}
} // namespace

void TempFolderTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have a slash in their names, which would make nested folders.
    for (char& c : name)
        if (c == '/') c = '-';
    dir = fs::temp_directory_path() / ("zureva-fs-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Set apart from the creation, which the umask trims: a child that has become another user
    // must still be able to write here.
    fs::permissions(dir, fs::perms::all);
}

void TempFolderTest::TearDown() {
    std::error_code ec;
    // A read-only file or folder left by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

mode_t modeOf(const fs::path& p) {
    struct stat st;
    // lstat gives the mode of a link itself, not of its target. A failed call gives mode_t(-1),
    // which no masked mode can equal.
    return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

bool isLink(const fs::path& p) {
    return fs::is_symlink(fs::symlink_status(p));
}

bool isFifo(const fs::path& p) {
    return fs::is_fifo(fs::symlink_status(p));
}

bool hasUnnamedFiles(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    // The destructor goes in reverse: limit first, then handler.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    // Only the soft limit is lowered; without privileges a lowered hard limit could not be raised
    // again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

Umask::Umask(mode_t mask) : previous_(::umask(mask)) {}

Umask::~Umask() {
    ::umask(previous_);
}

// The body runs in a copy of the process, so what it changes in memory is lost and only its text
// comes back. If it outlasts alarmSeconds, SIGALRM by default ends the child and is reported in
// signal.
ChildOutcome inChild(const std::function<std::string()>& body, unsigned alarmSeconds) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(alarmSeconds);
        const std::string text = body();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(pipeFds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    ChildOutcome out;
    char buf[4096];
    // Reads to the end before waiting: a child with more text than the pipe holds would block in
    // write while the parent waited for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        out.text.append(buf, std::size_t(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    out.exited = WIFEXITED(status);
    out.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return out;
}

bool dropToUnprivilegedUser() {
    if (::geteuid() != 0) return true;
    // Groups, then gid, then uid: once the uid is given up, the process may no longer change the
    // others.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
           ::geteuid() == kNobody;
}

std::string mountPrivateTmpfs(const fs::path& folder, std::size_t bytes) {
    // Taken before unshare(), because in a new user namespace without a map the ids read as the
    // overflow id.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return "no mount namespace";
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "no user namespace";
        // An unprivileged process must deny setgroups before it may write gid_map.
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "no user mapping";
    }
    // Keeps the mount below from spreading to the namespace the process came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "no private mounts";
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return "no tmpfs";
    return "";
}

void fillFileSystem(const fs::path& folder, const std::string& name) {
    const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'x');
    // Ends at the first write that fails, as when no space is left; the file stays and goes on
    // holding the space.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}
