// quillora-pictures: draws every picture of the game, packs the sprite sheets, renders the
// bitmap font and the maker's logo, and makes a contact sheet of what it has committed.
#include "AppIcon.h"
#include "ArtBook.h"
#include "BitmapFont.h"
#include "ContactSheet.h"
#include "FrameTable.h"
#include "SheetPacker.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Goes to standard output for --help, and to standard error when main recognises no command.
const char* const usage =
    "usage: quillora-pictures generate [--root DIR]\n"
    "           draws every frame of assets/pictures/frames.txt, packs the sheets into\n"
    "           resources/medias/spritesheets/, writes resources/marrowbay.png and the font\n"
    "           resources/medias/fonts/main-36.fnt with its page, and the game's icons in\n"
    "           packaging/icons/\n"
    "       quillora-pictures check [--root DIR]\n"
    "           draws everything again into a scratch folder and compares it byte for byte\n"
    "           with the committed files\n"
    "       quillora-pictures contact-sheet OUT.png [--root DIR]\n"
    "           one picture of every committed frame over its name\n"
    "       quillora-pictures draw FRAME OUT.png [--root DIR]\n"
    "           one frame alone, at its size in the table\n";

// Keeps the place that is read apart from the place that is written, so that check can redirect
// the output and still use the real table. The order of the fields matters: output takes its
// default from root, which must be initialised before it.
struct Paths {
    std::filesystem::path root = QUILLORA_SOURCE_DIR; // where the table is read
    std::filesystem::path output = root;              // where resources/ is written
    std::filesystem::path table() const { return root / "assets/pictures/frames.txt"; }
    std::filesystem::path sheets() const { return output / "resources/medias/spritesheets"; }
    std::filesystem::path fonts() const { return output / "resources/medias/fonts"; }
    std::filesystem::path makerLogo() const { return output / "resources/marrowbay.png"; }
    std::filesystem::path icons() const { return output / "packaging/icons"; }
};

// Shared by generate and generatedFiles, so the icons written and the icons compared have the same
// names; size 48 gives quillora-48.png.
std::string pngIconName(int size) {
    return "quillora-" + std::to_string(size) + ".png";
}
const char* const svgIconName = "quillora.svg";

// Every file that generate writes, relative to the root.
std::vector<std::string> generatedFiles() {
    // check compares just the files named here. The sheet names are fixed in this list, while
    // generate takes them from the table, so a new sheet has to be added here as well to be
    // compared.
    std::vector<std::string> files = {
        "resources/medias/spritesheets/background.plist",
        "resources/medias/spritesheets/background.png",
        "resources/medias/spritesheets/entities.plist",
        "resources/medias/spritesheets/entities.png",
        "resources/medias/spritesheets/gui.plist",
        "resources/medias/spritesheets/gui.png",
        "resources/medias/fonts/main-36.fnt",
        "resources/medias/fonts/main-36.png",
        "resources/marrowbay.png",
        std::string("packaging/icons/") + svgIconName,
    };
    for (const int size : appIconSizes) {
        files.push_back("packaging/icons/" + pngIconName(size));
    }
    return files;
}

// Draws one frame on a fresh canvas of its table size. A name without artwork or a canvas left
// without ink throws, which stops the whole run rather than putting a blank frame on a sheet.
std::unique_ptr<Canvas> drawFrame(const FrameEntry& frame) {
    const Artwork* artwork = artBook().find(frame.name);
    if (artwork == nullptr) {
        throw std::runtime_error("no drawing for " + frame.name);
    }
    auto canvas = std::make_unique<Canvas>(frame.width, frame.height);
    (*artwork)(*canvas);
    if (!canvas->hasInk()) {
        throw std::runtime_error(frame.name + " came out empty");
    }
    return canvas;
}

void generate(const Paths& paths) {
    const std::vector<FrameEntry> table = readFrameTable(paths.table().string());
    std::set<std::string> listed;
    // These pointers refer to elements of table, which therefore has to stay unchanged and alive
    // until the last sheet is written.
    std::map<std::string, std::vector<const FrameEntry*>> sheets;
    for (const FrameEntry& frame : table) {
        listed.insert(frame.name);
        sheets[frame.sheet].push_back(&frame);
    }
    // Catches artwork that no table row asks for, before anything is written. The opposite case, a
    // row without artwork, is caught later by drawFrame.
    for (const auto& [name, artwork] : artBook().all()) {
        if (!listed.contains(name)) {
            throw std::runtime_error(name + " is drawn but missing from " + paths.table().string());
        }
    }
    // This also creates resources/ above it, which the maker's logo below needs when the output
    // starts as an empty scratch folder.
    std::filesystem::create_directories(paths.sheets());
    for (const auto& [sheet, frames] : sheets) {
        // Declared inside the loop so that one sheet's canvases are freed before the next sheet is
        // drawn.
        std::map<std::string, std::unique_ptr<Canvas>> pictures;
        for (const FrameEntry* frame : frames) {
            pictures.emplace(frame->name, drawFrame(*frame));
        }
        const SheetLayout layout = packSheet(frames);
        writeSheet(paths.sheets().string(), sheet, layout, pictures);
        std::cout << sheet << ": " << frames.size() << " frames on " << layout.width << " x "
                  << layout.height << "\n";
    }

    Canvas logo(makerLogoWidth, makerLogoHeight);
    drawMakerLogo(logo);
    writePngFile(paths.makerLogo().string(), logo);

    std::filesystem::create_directories(paths.fonts());
    const FontReport font = writeBitmapFont(paths.fonts().string(), "main-36");
    std::cout << "main-36: " << font.glyphs << " glyphs, " << font.kerningPairs
              << " kerning pairs on " << font.pageWidth << " x " << font.pageHeight << "\n";

    std::filesystem::create_directories(paths.icons());
    for (const int size : appIconSizes) {
        writeAppIconPng((paths.icons() / pngIconName(size)).string(), size);
    }
    writeAppIconSvg((paths.icons() / svgIconName).string());
    std::cout << "icons: " << appIconSizes.size() << " sizes and the scalable one\n";
}

// Needs only the table and the artwork: nothing is packed, and out is used as given, not placed
// under the root.
void drawOne(const Paths& paths, const std::string& name, const std::string& out) {
    for (const FrameEntry& frame : readFrameTable(paths.table().string())) {
        if (frame.name == name) {
            writePngFile(out, *drawFrame(frame));
            return;
        }
    }
    throw std::runtime_error(name + " is not in " + paths.table().string());
}

// A file that cannot be opened reads as an empty string, so a file absent from the scratch folder
// counts as different from any committed file that has content.
std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Generates into a scratch folder and compares; true when every file came out the same.
bool check(const Paths& paths) {
    // Only the output moves; the copy keeps the root, so the table is the same one that generate
    // reads.
    Paths scratch = paths;
    scratch.output = std::filesystem::temp_directory_path() / "quillora-pictures-check";
    // Clears what an interrupted run may have left. If generate throws, the removal further down
    // is skipped, and the folder stays until the next check starts here.
    std::filesystem::remove_all(scratch.output);
    generate(scratch);
    bool same = true;
    for (const std::string& file : generatedFiles()) {
        const auto committed = paths.output / file;
        // Existence is tested separately because a missing committed file would otherwise read the
        // same as an empty one. The loop carries on after a difference, so one run reports every
        // file that differs.
        if (!std::filesystem::exists(committed) ||
            contents(committed) != contents(scratch.output / file)) {
            std::cerr << "quillora-pictures: " << file << " differs from what the "
                      << "generator draws; run quillora-pictures generate\n";
            same = false;
        }
    }
    std::filesystem::remove_all(scratch.output);
    if (same) {
        std::cout << "every committed picture, the font and the icons come out byte for byte the "
                     "same\n";
    }
    return same;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words;
    Paths paths;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // The option may stand before, between or after the command's words. As the last argument,
        // with no folder after it, it counts as an ordinary word, so "generate --root" matches no
        // command and ends in the usage text.
        if (word == "--root" && i + 1 < argc) {
            paths.root = argv[++i];
            // The default for output was copied from the built-in root when paths was created, so
            // it has to be moved along with the new root.
            paths.output = paths.root;
        } else if (word == "--help" || word == "-h") {
            std::cout << usage;
            return 0;
        } else {
            words.push_back(word);
        }
    }
    // The exit status is 0 for success, 1 for an exception or for a check that found differences,
    // and 2 for a command line that fits no form. The number of words is tested before any is
    // read, so words[0] is never taken from an empty list.
    try {
        if (words.size() == 1 && words[0] == "generate") {
            generate(paths);
        } else if (words.size() == 1 && words[0] == "check") {
            return check(paths) ? 0 : 1;
        } else if (words.size() == 2 && words[0] == "contact-sheet") {
            // Reads the sheets already on disk under the root and draws nothing anew, so it shows
            // the result of the last generate.
            const ContactReport report = writeContactSheet(paths.sheets().string(), words[1]);
            std::cout << words[1] << ": " << report.frames << " frames from " << report.sheets
                      << " sheets\n";
        } else if (words.size() == 3 && words[0] == "draw") {
            drawOne(paths, words[1], words[2]);
        } else {
            std::cerr << usage;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "quillora-pictures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
