#pragma once
// Helpers for the tests of the file reader and writer: a fresh folder per
// test, file bytes, modes and listings, a file size limit, and a child
// process for what must stay out of the test process (a dropped user, a
// private mount, a deliberate kill, a read that could block for ever).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards (open to every user,
// so a child that dropped to "nobody" can work in it).
class TempFolderTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override;
    void TearDown() override;
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

void writeBytes(const fs::path& p, const std::string& bytes);
// Bytes of a regular file ("" when it cannot be opened).
std::string readBytes(const fs::path& p);
// Names in a folder, hidden ones included.
std::set<std::string> entries(const fs::path& folder);
// Permission bits of the entry itself (links not followed).
mode_t modeOf(const fs::path& p);
bool isLink(const fs::path& p);
bool isFifo(const fs::path& p);
// Whether the folder's file system gives unnamed temporary files.
bool hasUnnamedFiles(const fs::path& folder);

// While alive: files may not grow past `bytes`, and the write that would
// gets EFBIG instead of killing the process (SIGXFSZ ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// While alive: the process umask.
class Umask {
  public:
    explicit Umask(mode_t mask);
    ~Umask();

  private:
    mode_t previous_;
};

struct ChildOutcome {
    bool exited = false; // returned from the body (else killed by `signal`)
    int signal = 0;
    std::string text; // what the body returned
};

// Runs `body` in a forked child and returns what it said. The child is
// killed by SIGALRM after `alarmSeconds`, so a body that blocks ends as a
// failure instead of hanging the suite.
ChildOutcome inChild(const std::function<std::string()>& body, unsigned alarmSeconds = 60);

// Inside a child: become the unprivileged user "nobody" when running as
// root (an ordinary user already is one). False when that failed.
bool dropToUnprivilegedUser();

// Inside a child: mount a tmpfs of `bytes` on `folder` in a private mount
// namespace (a user namespace as well when not root). Empty when done, else
// why it could not be.
std::string mountPrivateTmpfs(const fs::path& folder, std::size_t bytes);

// Inside a child: fill the file system of `folder` until it has no room
// left, in a file named `name`.
void fillFileSystem(const fs::path& folder, const std::string& name);
