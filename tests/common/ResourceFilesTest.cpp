#include "common/ResourceFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(ResourceFiles, ReadsWholeFilesBelowTheRootAndNothingForMissingOnes) {
    const auto root = std::filesystem::temp_directory_path() / "quillora_resource_files_test";
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / "three.bin", std::ios::binary) << std::string("a\0b", 3);

    DirectoryResourceFiles files(root.string());
    EXPECT_EQ(files.readWhole("data/three.bin"), (std::vector<unsigned char>{'a', 0, 'b'}));
    EXPECT_TRUE(files.readWhole("data/missing.bin").empty());

    setResourceFiles(&files);
    EXPECT_EQ(resourceFiles().readWhole("data/three.bin").size(), 3u);
    setResourceFiles(nullptr);
    EXPECT_TRUE(resourceFiles().readWhole("data/three.bin").empty());
    std::filesystem::remove_all(root);
}
