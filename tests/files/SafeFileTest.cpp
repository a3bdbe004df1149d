/*
 * Saves and reads files in a scratch folder and checks what is on disk afterwards as well as the
 * returned result. The save tests written with TEST_P run once per kind of temporary and call the
 * replacing function directly. The message tests go through writeFileSafely, where the Portuguese
 * text is checked. Steps that could kill or block the process, drop its privileges or mount a file
 * system run in a child. The child reports back only as text or an exit state, so the parent does
 * the asserting.
 */
#include "files/SafeFile.h"
#include "FileSystemHelpers.h"
#include "files/platform/PosixFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <ostream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using posix_files::Temporary;

namespace posix_files {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// Temporary; elsewhere failures would print the raw value.
void PrintTo(Temporary t, std::ostream* os) {
    *os << (t == Temporary::PreferUnnamed ? "unnamed temporary" : "named temporary");
}
} // namespace posix_files

namespace {
// Both texts are 14 bytes long, so size cannot tell an old file from a new one and the tests
// compare the bytes themselves.
const std::string kNew = "new contents\r\n";
const std::string kOld = "old contents\r\n";

// Both kinds of temporary: the unnamed one where the file system has it,
// and the named one that file systems without it (vfat, older overlays) get.
class SafeWriter : public TempFolderTest, public ::testing::WithParamInterface<Temporary> {
  protected:
    // Calls replaceFile and not writeFileSafely because only the former is given the kind of
    // temporary here. The name is relative to the test's folder.
    WriteResult save(const std::string& name, const std::string& bytes = kNew) const {
        return posix_files::replaceFile(path(name), bytes, GetParam());
    }
};

// Becomes the suffix of the test name, where GoogleTest does not accept spaces; that rules out the
// texts PrintTo writes. The two names must also differ.
std::string kindName(const ::testing::TestParamInfo<Temporary>& info) {
    return info.param == Temporary::PreferUnnamed ? "Unnamed" : "Named";
}

// Searches subfolders too, because a save through a link may work in the folder of the file it
// points to. Only the .tmp extension counts, so a leftover under another name would go unnoticed.
bool anyTemporaryLeft(const fs::path& folder) {
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().extension() == ".tmp") return true;
    return false;
}

class RegularFileReader : public TempFolderTest {};
class SafeWriterMessages : public TempFolderTest {};
} // namespace

INSTANTIATE_TEST_SUITE_P(Temporaries, SafeWriter,
                         ::testing::Values(Temporary::PreferUnnamed, Temporary::Named), kindName);

// The owner keeps set-group-ID (a shared folder's group), set-user-ID and
// the sticky bit as well.
TEST_P(SafeWriter, NewFileTakesTheUmaskAndAnOldOneKeepsItsBits) {
    struct Case {
        const char* name;
        int oldMode; // -1: no file before
        mode_t umask;
        mode_t expected;
    };
    // New files start from 0666 less the umask: 022 gives 0644 and 027 gives 0640. Existing files
    // ignore the umask: group.txt stays 0660 under 077, where a plain create would end at 0600.
    const Case cases[] = {
        {"new-022.txt", -1, 022, 0644},    {"new-027.txt", -1, 027, 0640},
        {"private.txt", 0600, 022, 0600},  {"group.txt", 0660, 077, 0660},
        {"script.txt", 0755, 022, 0755},   {"write-only.txt", 0200, 022, 0200},
        {"setgid.txt", 02664, 022, 02664}, {"setuid.txt", 04755, 022, 04755},
        {"sticky.txt", 01644, 022, 01644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = dir / c.name;
        // The mode is set by chmod after the contents are written: creation is subject to the
        // umask, and a write by an ordinary user clears set-user-ID.
        if (c.oldMode >= 0) {
            writeBytes(p, kOld);
            ASSERT_EQ(::chmod(p.c_str(), mode_t(c.oldMode)), 0);
        }
        WriteResult r;
        {
            // The umask belongs to the whole process, so the block limits the change to the save;
            // r lives outside it to be checked afterwards.
            const Umask mask(c.umask);
            r = save(c.name);
        }
        EXPECT_TRUE(r.ok) << int(r.failure) << " errno " << r.error;
        EXPECT_EQ(r.targetExisted, c.oldMode >= 0);
        // Must come before the chmod below, which overwrites the bits under test. That chmod is
        // there so that a user other than root can read write-only.txt back.
        EXPECT_EQ(modeOf(p), c.expected);
        ::chmod(p.c_str(), 0600);
        EXPECT_EQ(readBytes(p), kNew);
    }
    // Nine cases leave nine files; a tenth entry would be a temporary.
    EXPECT_EQ(entries(dir).size(), std::size(cases)) << "a temporary was left behind";
}

TEST_P(SafeWriter, RefusesAndKeepsWhatItMustNotReplace) {
    // An error of 0 goes with refusals made on the target's bits or type; the loop and the missing
    // folder carry the errno of the path lookup.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        WriteFailure failure;
        int error;
    };
    // The returned lambda holds its own copy of m, since it is called long after this one has
    // returned. It writes before the chmod, because 0444 would stop an ordinary user from opening
    // the file for writing.
    const auto fileWithMode = [](mode_t m) {
        return [m](const fs::path& p) {
            writeBytes(p, kOld);
            ::chmod(p.c_str(), m);
        };
    };
    const Case cases[] = {
        // Refused on its bits, so also when root runs the program.
        {"read-only.txt", fileWithMode(0444), WriteFailure::ReadOnlyTarget, 0},
        {"execute-only.txt", fileWithMode(0555), WriteFailure::ReadOnlyTarget, 0},
        {"folder.txt", [](const fs::path& p) { fs::create_directory(p); },
         WriteFailure::NotRegularTarget, 0},
        {"pipe.txt", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); },
         WriteFailure::NotRegularTarget, 0},
        {"loop.txt", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         WriteFailure::CannotCreate, ELOOP},
        {"missing/new.txt", [](const fs::path&) {}, WriteFailure::CannotCreate, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = dir / c.name;
        c.make(p);
        // Taken after make, so the comparison below shows only what the save did.
        const auto before = entries(dir);
        const mode_t mode = modeOf(p);
        const WriteResult r = save(c.name);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(entries(dir), before);
        EXPECT_EQ(modeOf(p), mode);
        // symlink_status looks at the link itself. Following loop.txt would fail with ELOOP and
        // throw.
        if (fs::is_regular_file(fs::symlink_status(p))) {
            EXPECT_EQ(readBytes(p), kOld);
        }
    }
    // The listings hold names only, so a regular file renamed over the pipe would pass that
    // comparison; the type needs its own check.
    EXPECT_TRUE(isFifo(dir / "pipe.txt"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "folder.txt")));
}

TEST_P(SafeWriter, SavesThroughLinksToTheFileTheyPointTo) {
    fs::create_directories(dir / "sub");
    // linkText is stored in the link as written and resolved from the link's own folder:
    // sub/up.txt holding ../real3.txt leads to real3.txt in the test folder.
    struct Case {
        std::string link, linkText, file;
        bool fileExists;
    };
    const Case cases[] = {
        {"relative.txt", "real1.txt", "real1.txt", true},
        {"absolute.txt", (dir / "real2.txt").string(), "real2.txt", true},
        {"sub/up.txt", "../real3.txt", "real3.txt", true},
        {"chain.txt", "relative-too.txt", "real4.txt", true}, // a link to a link
        {"dangling.txt", "sub/created.txt", "sub/created.txt", false},
    };
    fs::create_symlink("real4.txt", dir / "relative-too.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        if (c.fileExists) {
            writeBytes(dir / c.file, kOld);
            ::chmod((dir / c.file).c_str(), 0600);
        }
        fs::create_symlink(c.linkText, dir / c.link);
        const WriteResult r = save(c.link);
        EXPECT_TRUE(r.ok) << int(r.failure) << " errno " << r.error;
        EXPECT_EQ(r.targetExisted, c.fileExists);
        // Renaming the temporary onto the link's own name would turn the link into a regular file.
        // This stops the test there, as read_symlink throws on anything but a link.
        ASSERT_TRUE(isLink(dir / c.link));
        EXPECT_EQ(fs::read_symlink(dir / c.link).string(), c.linkText);
        EXPECT_EQ(readBytes(dir / c.file), kNew);
        if (c.fileExists) {
            EXPECT_EQ(modeOf(dir / c.file), 0600u);
        }
    }
    // The middle link of the chain must survive too: chain.txt leads to relative-too.txt, which
    // leads to real4.txt.
    EXPECT_TRUE(isLink(dir / "relative-too.txt"));
    EXPECT_FALSE(anyTemporaryLeft(dir));
}

TEST_P(SafeWriter, FileSizeLimitKeepsThePreviousFile) {
    writeBytes(dir / "old.txt", kOld);
    // Four times the limit of 1024, so the whole contents can never fit and the save has to fail
    // while writing.
    const std::string big(4096, 'x');
    WriteResult replacing, creating;
    {
        // The limit holds for the process, so it ends with the block, before the assertions write
        // any output. Both results are therefore declared outside.
        const FileSizeLimit limit(1024);
        replacing = save("old.txt", big);
        creating = save("new.txt", big);
    }
    EXPECT_FALSE(replacing.ok);
    EXPECT_EQ(replacing.failure, WriteFailure::WriteFailed);
    EXPECT_EQ(replacing.error, EFBIG);
    EXPECT_TRUE(replacing.targetExisted);
    EXPECT_EQ(readBytes(dir / "old.txt"), kOld);
    EXPECT_FALSE(creating.ok);
    EXPECT_EQ(creating.error, EFBIG);
    EXPECT_FALSE(creating.targetExisted);
    // Neither a partial new.txt nor a temporary may remain.
    EXPECT_EQ(entries(dir), std::set<std::string>{"old.txt"});
}

TEST_P(SafeWriter, FullDiskKeepsThePreviousFile) {
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    const Temporary kind = GetParam();
    // The mount is made in the child, so the contents have to be examined there too; the outcome
    // travels back as one string.
    const ChildOutcome c = inChild([&]() -> std::string {
        if (const std::string why = mountPrivateTmpfs(disk, 64 * 1024); !why.empty())
            return "skip: " + why;
        // Written before the filler takes the remaining space; afterwards there would be no room
        // for it.
        writeBytes(disk / "pilar.txt", kOld);
        fillFileSystem(disk, "filler");
        const WriteResult r =
            posix_files::replaceFile((disk / "pilar.txt").string(), std::string(16384, 'x'), kind);
        // The entries come out sorted, so the names read "filler pilar.txt " and the parent can
        // compare the whole line with a fixed text.
        std::string names;
        for (const auto& n : entries(disk)) names += n + " ";
        return std::string(r.ok ? "ok" : "failed") + " errno " + std::to_string(r.error) + " | " +
               names + "| " + readBytes(disk / "pilar.txt");
    });
    // A skip raised in the child would not reach the parent's test, so it is sent as a prefix and
    // raised here.
    if (c.text.rfind("skip: ", 0) == 0) GTEST_SKIP() << c.text;
    EXPECT_EQ(c.text, "failed errno " + std::to_string(ENOSPC) + " | filler pilar.txt | " + kOld);
}

TEST_P(SafeWriter, KillMidWriteLeavesThePreviousFileAndNoObstacle) {
    writeBytes(dir / "pilar.txt", kOld);
    const Temporary kind = GetParam();
    const std::string target = path("pilar.txt");
    // Past the size limit with SIGXFSZ at its default the kernel kills the
    // process inside write(): a kill at a known moment.
    const ChildOutcome killed = inChild([&] {
        ::prctl(PR_SET_DUMPABLE, 0);
        // The contents are 65536 bytes against a limit of 1024, so the save cannot finish before
        // the signal.
        const rlimit small{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // An ignored signal stays ignored across a fork; write() would then fail with EFBIG and
        // the child would live to return "not killed".
        std::signal(SIGXFSZ, SIG_DFL);
        posix_files::replaceFile(target, std::string(1 << 16, 'x'), kind);
        return std::string("not killed");
    });
    // A child that exited by itself proves nothing about a kill, so the test stops here.
    ASSERT_FALSE(killed.exited) << killed.text;
    EXPECT_EQ(killed.signal, SIGXFSZ);
    EXPECT_EQ(readBytes(target), kOld);
    // An unnamed file vanishes with its last descriptor, even on a kill. A named temporary may
    // stay behind, so the listing is not checked for that kind.
    if (kind == Temporary::PreferUnnamed && hasUnnamedFiles(dir)) {
        EXPECT_EQ(entries(dir), std::set<std::string>{"pilar.txt"});
    }
    // Whatever a killed save left, the next one goes through.
    EXPECT_TRUE(save("pilar.txt").ok);
    EXPECT_EQ(readBytes(target), kNew);
}

TEST_P(SafeWriter, KeepsTheOwnerAndRefusesAnotherUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    constexpr uid_t kNobody = 65534;
    // Root saving a user's file leaves it that user's.
    const fs::path user = dir / "user.txt";
    writeBytes(user, kOld);
    ASSERT_EQ(::chown(user.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(user.c_str(), 0640), 0);
    ASSERT_TRUE(save("user.txt").ok);
    struct stat st;
    ASSERT_EQ(::stat(user.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    // The mask drops the file type bits: 0100640 becomes 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // In a folder open to all, a rename would let that user replace root's
    // file; the save refuses as a write in place would be refused.
    const fs::path mine = dir / "root.txt";
    writeBytes(mine, kOld);
    ::chmod(mine.c_str(), 0644);
    const Temporary kind = GetParam();
    const ChildOutcome c = inChild([&] {
        // Done in a child because privileges given up for good would be missing in the tests that
        // follow. A failed drop returns a text that cannot match, so the test fails instead of
        // passing as root.
        if (!dropToUnprivilegedUser()) return std::string("could not drop privileges");
        return std::to_string(int(posix_files::replaceFile(mine.string(), kNew, kind).failure));
    });
    EXPECT_EQ(c.text, std::to_string(int(WriteFailure::ReadOnlyTarget)));
    EXPECT_EQ(readBytes(mine), kOld);
    EXPECT_EQ(entries(dir), (std::set<std::string>{"root.txt", "user.txt"}));
}

TEST_F(SafeWriterMessages, SayWhyAndWhetherThePreviousFileStays) {
    writeBytes(dir / "read-only.txt", kOld);
    ::chmod((dir / "read-only.txt").c_str(), 0444);
    writeBytes(dir / "big.txt", kOld);
    fs::create_directory(dir / "folder.txt");
    ::mkfifo((dir / "pipe.txt").c_str(), 0644);
    // kept tells whether the message must end with the sentence about the previous file; only
    // missing/new.txt has none to keep.
    struct Case {
        std::string name, why;
        bool kept;
        rlim_t sizeLimit;
    };
    const Case cases[] = {
        {"read-only.txt", "o arquivo é somente para leitura", true, RLIM_INFINITY},
        {"folder.txt", "o destino é uma pasta, não um arquivo", true, RLIM_INFINITY},
        {"pipe.txt", "o destino é um pipe (FIFO), não um arquivo comum", true, RLIM_INFINITY},
        {"missing/new.txt", "a pasta não existe", false, RLIM_INFINITY},
        {"big.txt", "o arquivo passa do tamanho máximo permitido", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteResult r;
        // Only big.txt gets a limit: 4 bytes against the 14 of kNew. It is lifted before the
        // checks run.
        if (c.sizeLimit != RLIM_INFINITY) {
            const FileSizeLimit limit(c.sizeLimit);
            r = writeFileSafely(path(c.name), kNew);
        } else {
            r = writeFileSafely(path(c.name), kNew);
        }
        ASSERT_FALSE(r.ok);
        // detail is the bare reason; message wraps the same words with the path before them and a
        // full stop after.
        EXPECT_EQ(r.detail, c.why);
        EXPECT_EQ(r.message, "Não foi possível gravar o arquivo \"" + path(c.name) + "\": " +
                                 c.why + "." + (c.kept ? " O arquivo anterior foi mantido." : ""));
    }
    EXPECT_EQ(readBytes(dir / "big.txt"), kOld);
}

TEST_F(RegularFileReader, ReadsRegularFilesWholeAndRefusesTheRest) {
    // The explicit length carries the string past the NUL byte, where a C string would end after 5
    // bytes. Together with \xE7, which is not valid UTF-8 here, it shows that bytes come back
    // untouched.
    const std::string bytes("300\r\n\0\xE7\r\n", 8);
    writeBytes(dir / "a.txt", bytes);
    writeBytes(dir / "empty.txt", "");
    // The limit passed below is 100 and is inclusive: 100 bytes are read, 101 are refused.
    writeBytes(dir / "at-limit.txt", std::string(100, 'x'));
    writeBytes(dir / "over.txt", std::string(101, 'x'));
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink("a.txt", dir / "link.txt");
    fs::create_symlink("missing.txt", dir / "dangling.txt");
    struct Case {
        std::string path;
        ReadFailure failure;
        std::string bytes;
    };
    // A link is judged by what it points to, so a dangling one is Missing. So is a path that runs
    // through a regular file, as in a.txt/inside.txt.
    const Case cases[] = {
        {path("a.txt"), ReadFailure::None, bytes},
        {path("empty.txt"), ReadFailure::None, ""},
        {path("at-limit.txt"), ReadFailure::None, std::string(100, 'x')},
        {path("over.txt"), ReadFailure::TooLarge, ""},
        {path("link.txt"), ReadFailure::None, bytes},
        {path("folder.txt"), ReadFailure::NotRegular, ""},
        {"/dev/null", ReadFailure::NotRegular, ""},
        {path("missing.txt"), ReadFailure::Missing, ""},
        {path("dangling.txt"), ReadFailure::Missing, ""},
        {path("a.txt/inside.txt"), ReadFailure::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ReadResult r = readRegularFile(c.path, 100);
        EXPECT_EQ(r.ok, c.failure == ReadFailure::None);
        EXPECT_EQ(r.failure, c.failure);
        // A refused read returns no bytes at all: over.txt does not yield its first 100.
        EXPECT_EQ(r.bytes, c.bytes);
    }
}

TEST_F(RegularFileReader, PipeIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0644), 0);
    const std::string p = path("pipe.txt");
    // A plain open of a pipe for reading sleeps until a writer appears. In a child such a wait
    // shows up as a failed check and does not hang the test run.
    const ChildOutcome c =
        inChild([&] { return std::to_string(int(readRegularFile(p, 100).failure)); }, 20);
    ASSERT_TRUE(c.exited) << "the read waited on the pipe";
    EXPECT_EQ(c.text, std::to_string(int(ReadFailure::NotRegular)));
}

TEST_F(RegularFileReader, FileWithoutReadPermissionIsUnreadable) {
    writeBytes(dir / "secret.txt", kOld);
    ::chmod(path("secret.txt").c_str(), 0);
    const std::string p = path("secret.txt");
    // Root reads it anyway: the user the program normally runs as.
    const ChildOutcome c = inChild([&] {
        if (!dropToUnprivilegedUser()) return std::string("could not drop privileges");
        const ReadResult r = readRegularFile(p, 100);
        // The errno is sent along to show that the permission bits caused the refusal and not,
        // say, a missing file.
        return std::to_string(int(r.failure)) + " errno " + std::to_string(r.error);
    });
    EXPECT_EQ(c.text,
              std::to_string(int(ReadFailure::Unreadable)) + " errno " + std::to_string(EACCES));
}

namespace {
// Sets or clears the immutable flag (chattr +i); false where the file system
// or the user cannot.
bool setImmutable(const fs::path& p, bool on) {
    // Read-only access is enough for the flag calls and is the only kind an immutable file or a
    // folder allows. O_NONBLOCK keeps the open from waiting on a pipe.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first because the set call replaces them all; only the immutable
    // bit may change. If the read fails, nothing is written.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}
} // namespace

// An immutable file, or a file in an immutable folder, is refused with that
// reason: not the folder's permissions, not a silent rename failure.
TEST_F(SafeWriterMessages, ImmutableTargetOrFolderSaysSo) {
    writeBytes(dir / "locked.txt", kOld);
    fs::create_directory(dir / "locked");
    if (!setImmutable(dir / "locked.txt", true) || !setImmutable(dir / "locked", true))
        GTEST_SKIP() << "no immutable files here (needs CAP_LINUX_IMMUTABLE and ext4 or the like)";
    const WriteResult file = writeFileSafely(path("locked.txt"), kNew);
    const WriteResult inFolder = writeFileSafely(path("locked/new.txt"), kNew);
    // Cleared before any check, since neither entry can be deleted while it is immutable and the
    // test's folder could not be removed.
    setImmutable(dir / "locked.txt", false);
    setImmutable(dir / "locked", false);
    EXPECT_EQ(file.failure, WriteFailure::ProtectedTarget);
    EXPECT_EQ(file.message, "Não foi possível gravar o arquivo \"" + path("locked.txt") +
                                "\": o arquivo está protegido contra alterações (atributo "
                                "imutável ou só de acréscimo). O arquivo anterior foi mantido.");
    EXPECT_EQ(readBytes(dir / "locked.txt"), kOld);
    // The folder has its own failure value, as new.txt does not exist and the obstacle is the
    // place it would go.
    EXPECT_EQ(inFolder.failure, WriteFailure::ProtectedFolder);
    EXPECT_EQ(inFolder.detail,
              "a pasta está protegida contra alterações (atributo imutável ou só de acréscimo)");
    EXPECT_TRUE(entries(dir / "locked").empty());
}
