// Replacing a file whole: what stays of the previous file, of the folder and of the files that
// links planted beside it point to.
#include "core/file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/vb_error.h"
#include "support/file_bytes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

// Sorted so that two listings compare equal whatever order directory_iterator yields; subfolders
// and links count by name and are not entered.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps only the permission bits (07777), so the result compares with a chmod mode such as 0604; a
// failed stat counts as a test failure.
mode_t modeOf(const fs::path& p) {
    struct stat info {};
    EXPECT_EQ(::stat(p.c_str(), &info), 0);
    return info.st_mode & 07777;
}

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the test and cleared first, so each test starts from empty "shared" and
        // "mine" folders.
        m_root = fs::path(::testing::TempDir()) /
                 ("velmora-replace-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "shared");
        fs::create_directories(m_root / "mine");
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights come back first because one test leaves "shared" at 0555; the error_code
        // forms keep cleanup from throwing.
        fs::permissions(m_root / "shared", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_root, ec);
    }
    fs::path m_root;
};

TEST_F(FileReplaceTest, LinksPlantedAtTemporaryNamesAreNeverWrittenThrough) {
    // Someone who may write in the shared folder plants links to a file of ours elsewhere, at
    // names a temporary file beside the target could take.
    const fs::path victim = m_root / "mine" / "thesis.txt";
    writeBytes(victim, "precious");
    const fs::path target = m_root / "shared" / "out.rw3";
    // If replaceFile followed any of these links, thesis.txt in "mine" would change.
    for (const char* name :
         {"out.rw3.velmora-tmp", "out.rw3.tmp", "out.rw3.0.tmp", "out.rw3~", "out.rw3.XXXXXX"}) {
        fs::create_symlink(victim, m_root / "shared" / name);
    }
    const auto before = namesIn(m_root / "shared");
    // The first call creates out.rw3 and the second replaces it with longer bytes.
    for (const char* bytes : {"first\r\n", "second, longer\r\n"}) {
        ASSERT_EQ(replaceFile(target, bytes), 0);
        EXPECT_EQ(readBytes(target), bytes);
    }
    EXPECT_EQ(readBytes(victim), "precious");
    // symlink_status does not follow links, so out.rw3 must itself be a plain file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    for (const char* name : {"out.rw3.velmora-tmp", "out.rw3.tmp", "out.rw3~"}) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_root / "shared" / name))) << name;
    }
    // Nothing but the new file was added: no temporary file is left.
    auto after = before;
    // before already lists the five links, so out.rw3 is the only name allowed to appear.
    after.push_back("out.rw3");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(namesIn(m_root / "shared"), after);
}

TEST_F(FileReplaceTest, TheNewContentsComeInANewFileThatKeepsThePermissions) {
    const fs::path target = m_root / "shared" / "scene.dat";
    writeBytes(target, "old");
    // An unusual mode, so finding it afterwards shows it was carried over and not derived from the
    // umask.
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    struct stat previous {};
    ASSERT_EQ(::stat(target.c_str(), &previous), 0);
    // Someone reading the old file keeps reading it whole while it is replaced.
    std::ifstream reader(target, std::ios::binary);

    ASSERT_EQ(replaceFile(target, "new contents"), 0);
    EXPECT_EQ(readBytes(target), "new contents");
    EXPECT_EQ(modeOf(target), 0604u);
    struct stat now {};
    ASSERT_EQ(::stat(target.c_str(), &now), 0);
    // Another inode now holds the name; reader, opened earlier, keeps the old one and still reads
    // "old".
    EXPECT_NE(now.st_ino, previous.st_ino) << "the old file was rewritten in place";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old");

    // A new file gets the usual permissions, the process's umask applied.
    const mode_t savedMask = ::umask(027);
    const fs::path fresh = m_root / "shared" / "fresh.dat";
    const int number = replaceFile(fresh, "x");
    ::umask(savedMask);
    // The umask was restored before this ASSERT, so an early return cannot leave 027 set.
    ASSERT_EQ(number, 0);
    // 027 clears group write and all of the others' bits, giving 0640.
    EXPECT_EQ(modeOf(fresh), 0640u);
}

// The link at the target is followed: it stays a link, and the file in "mine" gets the new bytes.
TEST_F(FileReplaceTest, ALinkAtTheTargetItselfKeepsPointingToTheFileReplaced) {
    const fs::path real = m_root / "mine" / "real.dat";
    writeBytes(real, "old");
    const fs::path link = m_root / "shared" / "link.dat";
    fs::create_symlink(real, link);
    ASSERT_EQ(replaceFile(link, "new"), 0);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(readBytes(real), "new");
}

TEST_F(FileReplaceTest, FailuresLeaveThePreviousFileAndNoTemporaryFile) {
    const fs::path target = m_root / "shared" / "keep.tra";
    writeBytes(target, "previous");

    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved{};
    // A 64-byte RLIMIT_FSIZE makes the 100000-byte write fail; SIGXFSZ is ignored because its
    // default action would end the process.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int full = replaceFile(target, std::string(100000, 'x'));
    // Restored before any check, so the expectations and later tests run without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(full, err::kDiskFull);
    EXPECT_EQ(readBytes(target), "previous");

    fs::create_directory(m_root / "shared" / "folder.dat");
    struct Case {
        const char* what;
        fs::path path;
        int error;
    };
    // Here the regular file keep.tra stands where a folder is needed.
    const Case cases[] = {
        {"missing folder", m_root / "shared" / "missing" / "a.dat", err::kPathNotFound},
        {"a file where the folder belongs", target / "a.dat", err::kPathNotFound},
        {"a folder in the file's place", m_root / "shared" / "folder.dat", err::kPathFileAccess},
        // Qt would spell such a name with replacement characters, naming another file.
        {"a name that is not UTF-8", m_root / "shared" / "\xE9t\xE9.dat", err::kBadFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(replaceFile(c.path, "bytes"), c.error);
    }
    // Neither the failed write nor any of the cases left a temporary file beside its target.
    EXPECT_EQ(namesIn(m_root / "shared"), (std::vector<std::string>{"folder.dat", "keep.tra"}));
    EXPECT_TRUE(fs::is_empty(m_root / "shared" / "folder.dat"));
}

TEST_F(FileReplaceTest, AProtectedFolderOrFileIsAnAccessError) {
    // Root bypasses permission bits, so the refusals could not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const fs::path target = m_root / "shared" / "locked.dat";
    writeBytes(target, "previous");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    // The folder is writable here, so this refusal comes from the file's read-only mode.
    EXPECT_EQ(replaceFile(target, "new"), err::kPathFileAccess);
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    // At 0555 no entry can be made in the folder, so replacing and creating are both refused;
    // TearDown restores owner rights.
    ASSERT_EQ(::chmod((m_root / "shared").c_str(), 0555), 0);
    EXPECT_EQ(replaceFile(target, "new"), err::kPathFileAccess);
    EXPECT_EQ(replaceFile(m_root / "shared" / "new.dat", "new"), err::kPathFileAccess);
    EXPECT_EQ(readBytes(target), "previous");
}

}  // namespace
}  // namespace velmora
