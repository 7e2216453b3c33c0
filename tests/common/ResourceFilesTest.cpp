/*
 * Checks that files are read below a root folder within a bound, and that whatever cannot be read
 * comes back as an empty vector without a reason. The same reader is also used through the shared
 * resourceFiles().
 */
#include "common/ResourceFiles.h"

#include "TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(ResourceFiles, ReadsWholeFilesBelowTheRootAndNothingForMissingOnes) {
    TemporaryDirectory root;
    std::filesystem::create_directories(root.file("data"));
    std::ofstream(root.file("data/three.bin"), std::ios::binary) << std::string("a\0b", 3);

    DirectoryResourceFiles files(root.path);
    EXPECT_EQ(files.readWhole("data/three.bin", 3), (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_TRUE(files.readWhole("data/missing.bin", 3).empty());

    // The shared pointer refers to a local object, so it has to be taken back before the test
    // ends.
    setResourceFiles(&files);
    EXPECT_EQ(resourceFiles().readWhole("data/three.bin", 3).size(), 3u);
    // With null set, resourceFiles() can still be called and finds nothing, not even a file that
    // exists.
    setResourceFiles(nullptr);
    EXPECT_TRUE(resourceFiles().readWhole("data/three.bin", 3).empty());
}

// A folder or a pipe by a pack's name once threw or blocked; an oversize file filled memory.
TEST(ResourceFiles, WhatIsNoRegularFileOrLargerThanItsBoundIsNoFile) {
    TemporaryDirectory root;
    std::filesystem::create_directories(root.file("data/folder.pack"));
    // A pipe without a writer would block a reader that opened it.
    ASSERT_EQ(::mkfifo(root.file("data/pipe.pack").c_str(), 0600), 0);
    std::ofstream(root.file("data/four.pack"), std::ios::binary) << "four";

    const DirectoryResourceFiles files(root.path);
    EXPECT_TRUE(files.readWhole("data/folder.pack", 100).empty());
    EXPECT_TRUE(files.readWhole("data/pipe.pack", 100).empty());
    // Four bytes are refused with a bound of 3 and read whole with 4; they are not cut off to fit.
    EXPECT_TRUE(files.readWhole("data/four.pack", 3).empty());
    EXPECT_EQ(files.readWhole("data/four.pack", 4).size(), 4u);
}
