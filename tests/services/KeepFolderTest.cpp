/*
 * Checks when FileStore calls its folder keeper: once after each file put in place, with the new
 * content already readable, and not after a write that fails. The keeper takes no arguments, so
 * the path and the findings pass through globals.
 */
#include "TemporaryDirectory.h"
#include "services/FileStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// What the folder's keeper found of the file each time it was called.
std::string watchedFile;
std::vector<std::string> seen;

void recordFile() {
    std::ifstream in(watchedFile, std::ios::binary);
    seen.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(FileStore, TheFolderIsKeptAfterEachFilePutInPlaceAndNotAfterAFailedWrite) {
    TemporaryDirectory folder;
    watchedFile = folder.file("quillora.cfg");
    seen.clear();
    FileStore::setKeepFolder(recordFile);
    const std::vector<unsigned char> first{'o', 'n', 'e'};
    const std::vector<unsigned char> second{'t', 'w', 'o'};
    EXPECT_TRUE(FileStore::replaceWhole(watchedFile, first));
    EXPECT_TRUE(FileStore::replaceWhole(watchedFile, second));
    // The parent folder is missing, so nothing is put in place and no third entry may appear.
    EXPECT_FALSE(FileStore::replaceWhole(folder.file("no-such-folder/quillora.cfg"), first));
    // The hook is global and would otherwise stay set after this test.
    FileStore::setKeepFolder(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}
