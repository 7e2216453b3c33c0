/*
 * Checks that readRegularFile gives back a file's bytes only if it is a regular file within the
 * caller's bound, and otherwise names the reason in its outcome. The tests build files, folders,
 * links and a pipe in a temporary directory and also use files of the running Linux system. Only
 * the outcome Unreadable is expected to carry an error number.
 */
#include "files/RegularFile.h"

#include "TemporaryDirectory.h"
#include "WithoutRoot.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = RegularFileRead::Outcome;

// The stream is a temporary, so the file is written out and closed by the end of the statement and
// can be read straight afterwards.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(RegularFile, ReadsARegularFileUpToItsBoundAndRefusesOneByteMore) {
    TemporaryDirectory directory;
    // The length is given because the text has a zero byte inside, at which a plain literal would
    // end.
    writeFile(directory.file("five"), std::string("a\0bcd", 5));

    const RegularFileRead read = readRegularFile(directory.file("five"), 5);
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.bytes, (std::vector<unsigned char>{'a', 0, 'b', 'c', 'd'}));
    EXPECT_EQ(readRegularFile(directory.file("five"), 4).outcome, Outcome::TooLarge);

    writeFile(directory.file("empty"), "");
    // The bound is inclusive, so even a bound of 0 admits an empty file.
    EXPECT_EQ(readRegularFile(directory.file("empty"), 0).outcome, Outcome::Read);
}

// Each of these once made a whole-file read throw, block for ever or fill the memory.
TEST(RegularFile, RefusesWhatIsNoRegularFileOrTooLargeWithoutOpeningOrReadingIt) {
    TemporaryDirectory directory;
    std::filesystem::create_directory(directory.file("folder"));
    // Opening a pipe to read normally waits for a writer, and there is none here, so a reader that
    // opened it would hang the test.
    ASSERT_EQ(::mkfifo(directory.file("pipe").c_str(), 0600), 0);
    // A sparse file: two gigabytes announced, nothing on the disk.
    writeFile(directory.file("huge"), "");
    // 2 << 30 bytes against the bound of 1 << 20 below: the announced size alone is enough to
    // refuse it.
    std::filesystem::resize_file(directory.file("huge"), std::uintmax_t{2} << 30);
    std::filesystem::create_symlink(directory.file("folder"), directory.file("link-to-folder"));

    const struct {
        std::string path;
        Outcome outcome;
    } cases[] = {
        {directory.file("missing"), Outcome::Missing},
        {directory.file("missing/below"), Outcome::Missing},
        {"", Outcome::Missing},
        {directory.file("folder"), Outcome::NotRegular},
        {directory.file("link-to-folder"), Outcome::NotRegular},
        {directory.file("pipe"), Outcome::NotRegular},
        {"/dev/zero", Outcome::NotRegular},
        {"/dev/null", Outcome::NotRegular},
        {directory.file("huge"), Outcome::TooLarge},
    };
    // Refusals leave no bytes and no error number behind, whatever their outcome.
    for (const auto& item : cases) {
        const RegularFileRead read = readRegularFile(item.path, 1 << 20);
        EXPECT_EQ(read.outcome, item.outcome) << item.path;
        EXPECT_TRUE(read.bytes.empty()) << item.path;
        EXPECT_EQ(read.error, 0) << item.path;
    }
}

TEST(RegularFile, AFileThatIsThereButCannotBeReadSaysWhy) {
    TemporaryDirectory directory;
    // A link to itself is there for every user, root too, and can never be opened.
    std::filesystem::create_symlink(directory.file("loop"), directory.file("loop"));
    const RegularFileRead loop = readRegularFile(directory.file("loop"), 100);
    EXPECT_EQ(loop.outcome, Outcome::Unreadable);
    EXPECT_EQ(loop.error, ELOOP);

    // Mode 0 does not keep root out, so the read is done by a process that has given up root.
    writeFile(directory.file("locked"), "secret");
    ::chmod(directory.file("locked").c_str(), 0);
    ::chmod(directory.path.c_str(), 0755);
    // The statement runs in a child process, so dropping root there does not touch the other
    // tests. The child can report only through its exit code: 0 if the file was unreadable with
    // EACCES, otherwise 1.
    EXPECT_EXIT(
        {
            dropRootInThisProcess();
            const RegularFileRead locked = readRegularFile(directory.file("locked"), 100);
            std::_Exit(locked.outcome == Outcome::Unreadable && locked.error == EACCES ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Files of /proc announce no size: the bound holds on what is really read.
TEST(RegularFile, AFileLargerThanItAnnouncesIsCutOffAtTheBound) {
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/maps", &status), 0);
    // The test rests on this: with a size of 0 announced, only counting the bytes while reading
    // can find the file too large.
    ASSERT_EQ(status.st_size, 0);

    EXPECT_EQ(readRegularFile("/proc/self/maps", 16).outcome, Outcome::TooLarge);
    // 16 MiB is ample for this listing, so the same file is now read to its end.
    const RegularFileRead whole = readRegularFile("/proc/self/maps", 1 << 24);
    EXPECT_EQ(whole.outcome, Outcome::Read);
    EXPECT_GT(whole.bytes.size(), 16u);
}
