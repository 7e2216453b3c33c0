/*
 * Tries file lookup, size-limited reading, the writable path and removal on real files in a
 * temporary folder. The setup writes two search folders that share a file name but differ in
 * content, so the text read tells which folder was used. FileUtils is a single shared instance, so
 * the teardown clears its search paths, writable path and override variable before the folder is
 * deleted.
 */
#include "engine/core/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder left by an earlier run with the same process number would otherwise mix into
        // this one.
        fs::remove_all(root);
        fs::create_directories(root / "first");
        fs::create_directories(root / "second" / "data");
        write(root / "first" / "shared.txt", "first");
        write(root / "second" / "shared.txt", "second");
        // The length is given because the string would otherwise stop at the zero byte.
        write(root / "second" / "data" / "pack.bin", std::string("a\0b", 3));
    }
    void TearDown() override {
        FileUtils::getInstance().setSearchPaths({});
        FileUtils::getInstance().setWritablePath("");
        FileUtils::getInstance().setWritablePathOverrideVariable("");
        fs::remove_all(root);
    }
    static void write(const fs::path& path, const std::string& content) {
        // The temporary stream is closed at the end of the statement, so the content is written
        // out before a test reads it.
        std::ofstream(path, std::ios::binary) << content;
    }

    // Each test its own directory: the test cases run as parallel processes.
    const fs::path root =
        fs::temp_directory_path() /
        ("quillora_engine_files_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
         std::to_string(::getpid()));
};

TEST_F(Files, SearchPathsAreTriedInOrder) {
    FileUtils& files = FileUtils::getInstance();
    // One path has no closing slash and the other has one; both forms must work.
    files.setSearchPaths({(root / "first").string(), (root / "second").string() + "/"});
    EXPECT_EQ(files.readText("shared.txt", 100), "first");
    EXPECT_EQ(files.readWhole("data/pack.bin", 100), (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_TRUE(files.isFileExist("data/pack.bin"));
    EXPECT_FALSE(files.isFileExist("data/missing.bin"));
    // A missing file gives an empty result, as an empty file would; isFileExist tells them apart.
    EXPECT_TRUE(files.readWhole("data/missing.bin", 100).empty());
    EXPECT_FALSE(files.isFileExist("data")); // a directory is not a file

    // The flag puts the path in front, although the same folder is already listed behind the
    // first.
    files.addSearchPath((root / "second").string(), true);
    EXPECT_EQ(files.readText("shared.txt", 100), "second");
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), (root / "second" / "shared.txt").string());

    const std::string absolute = (root / "first" / "shared.txt").string();
    // An absolute path skips the search: it reads "first" even though the second folder now leads.
    EXPECT_EQ(files.readText(absolute, 100), "first");
}

// A folder, a pipe or an oversize file by a resource's name once threw, blocked or filled the
// memory; each is now no file, and a search path behind it is still tried.
TEST_F(Files, WhatIsNoRegularFileOrTooLargeIsNoFile) {
    FileUtils& files = FileUtils::getInstance();
    files.setSearchPaths({(root / "first").string(), (root / "second").string()});
    // A folder takes the file's name in the leading search path, so the lookup has to go past it
    // to the second.
    fs::create_directories(root / "first" / "data" / "pack.bin");
    ASSERT_EQ(::mkfifo((root / "first" / "pipe.txt").c_str(), 0600), 0);
    write(root / "first" / "huge.bin", "");
    // 2^32 bytes would become 0 if the size were cut to 32 bits, and would then slip under the
    // limit.
    fs::resize_file(root / "first" / "huge.bin", std::uintmax_t{1} << 32);

    EXPECT_EQ(files.readWhole("data/pack.bin", 100), (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_TRUE(files.readWhole("pipe.txt", 100).empty());
    EXPECT_FALSE(files.isFileExist("pipe.txt"));
    EXPECT_TRUE(files.readWhole("huge.bin", 1 << 20).empty());
    // Both files of this name exceed 2 bytes. The result is empty and not the first two
    // characters.
    EXPECT_TRUE(files.readText("shared.txt", 2).empty());
}

TEST_F(Files, TheWritablePathIsCreatedAndAnEnvironmentVariableOverridesIt) {
    FileUtils& files = FileUtils::getInstance();
    files.setWritablePath((root / "user").string());
    EXPECT_EQ(files.getWritablePath(), (root / "user").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "user"));

    files.setWritablePathOverrideVariable("QUILLORA_ENGINE_TEST_WRITABLE");
    ::setenv("QUILLORA_ENGINE_TEST_WRITABLE", (root / "scratch").c_str(), 1);
    // The variable is read when the path is asked for, not when its name is set, since its value
    // changes after that. An empty value counts as no override.
    EXPECT_EQ(files.getWritablePath(), (root / "scratch").string() + "/");
    ::setenv("QUILLORA_ENGINE_TEST_WRITABLE", "", 1);
    EXPECT_EQ(files.getWritablePath(), (root / "user").string() + "/");
    ::unsetenv("QUILLORA_ENGINE_TEST_WRITABLE");
}

TEST_F(Files, RemovesFilesOnlyOnce) {
    const std::string path = (root / "first" / "shared.txt").string();
    EXPECT_TRUE(FileUtils::getInstance().removeFile(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(FileUtils::getInstance().removeFile(path));
    // A directory is refused even though it exists.
    EXPECT_FALSE(FileUtils::getInstance().removeFile((root / "second").string()));
}

} // namespace
