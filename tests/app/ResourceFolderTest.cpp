/*
 * Checks which resource folder findResourceFolder chooses for a program, using real folders in a
 * scratch tree. The clues helper fills in the same install path, build tree and source resources
 * each time, so the table's cases differ only in the program's folder and the override. A second
 * test covers an install that lies inside the build tree.
 */
#include "app/ResourceFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch folder holding an install tree (prefix/bin, prefix/share/quillora), a build tree
// with the program in a subfolder, and a source tree's resources.
class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quillora-resource-folder-" + std::to_string(getpid()));
        // Clears what an interrupted run with the same process id may have left, since creating
        // the symlink again would throw.
        fs::remove_all(root);
        for (const char* folder : {"prefix/bin", "prefix/share/quillora", "build/src/app",
                                   "source/resources", "bare/bin"}) {
            fs::create_directories(root / folder);
        }
        fs::create_directory_symlink(root / "prefix", root / "linked");
    }
    void TearDown() override { fs::remove_all(root); }

    ResourceFolderClues clues(const fs::path& program) const {
        ResourceFolderClues made;
        // The program's folder is passed with a trailing slash. An unknown folder stays empty,
        // because adding the slash would turn it into the root folder.
        made.programFolder = program.empty() ? "" : program.string() + "/";
        made.installedFromProgram = "../share/quillora";
        made.buildTree = (root / "build").string();
        made.sourceResources = (root / "source/resources").string();
        return made;
    }

    fs::path root;
};

TEST_F(ResourceFolderTest, TheOverrideThenTheInstallBesideTheProgramThenTheSourceTreeForItsBuild) {
    struct Case {
        const char* name;
        fs::path program;
        std::string override;
        fs::path expected;
    };
    // The expected path for the linked program names the real prefix, so the link has to be
    // resolved. The build-other case needs whole folder names compared, as its text also begins
    // with the build tree's path.
    const Case cases[] = {
        {"installed", root / "prefix/bin", "", root / "prefix/share/quillora"},
        {"installed, moved and reached through a link", root / "linked/bin", "",
         root / "prefix/share/quillora"},
        {"the override wins over an install", root / "prefix/bin", "/elsewhere", "/elsewhere"},
        {"a developer build", root / "build/src/app", "", root / "source/resources"},
        {"the build tree's own folder", root / "build", "", root / "source/resources"},
        {"a path that only starts like the build tree", root / "build-other/bin", "",
         root / "build-other/share/quillora"},
        {"neither installed nor built: the installed place", root / "bare/bin", "",
         root / "bare/share/quillora"},
        {"the program's folder unknown", "", "", ""},
        {"the program's folder unknown, with the override", "", "/elsewhere", "/elsewhere"},
    };
    // Only bin is created, so this program has no installed resources beside it and must still get
    // the path where they would be.
    fs::create_directories(root / "build-other/bin");
    for (const Case& c : cases) {
        ResourceFolderClues given = clues(c.program);
        given.override = c.override;
        EXPECT_EQ(findResourceFolder(given), c.expected.string()) << c.name;
    }
}

TEST_F(ResourceFolderTest, AnInstallInsideTheBuildTreeReadsItsOwnResources) {
    fs::create_directories(root / "build/stage/bin");
    fs::create_directories(root / "build/stage/share/quillora");
    // Both rules fit this program, being installed and lying under the build tree. The existing
    // share folder beside it must win.
    EXPECT_EQ(findResourceFolder(clues(root / "build/stage/bin")),
              (root / "build/stage/share/quillora").string());
}

} // namespace
