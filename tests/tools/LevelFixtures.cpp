/*
 * Gives the level tests their files and sample levels. sketchLevel turns rows of text into a board
 * with a recorded solution, recordOf turns a puzzle into its bytes, and smallLevelRecord joins the
 * two. The file helpers read and write in binary mode, so bytes are compared exactly as stored.
 */
#include "LevelFixtures.h"

#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/SolverState.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An empty file gives an empty string instead, so callers can tell the two apart.
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> filesIn(const std::string& directory) {
    std::map<std::string, std::string> files;
    // Looks at the directory itself without entering subdirectories. A file that cannot be read is
    // listed with empty content.
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] =
                readWholeFile(entry.path().string()).value_or("");
        }
    }
    return files;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Replaces earlier content. A failure to open or write is not reported to the caller.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string recordOf(const Puzzle& puzzle) {
    std::ostringstream out;
    puzzle.write(out);
    return out.str();
}

std::unique_ptr<Puzzle> sketchLevel(const std::vector<std::string>& rows,
                                    const std::vector<Position>& taps, int maxChain,
                                    int difficulty) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        cells.emplace_back(std::istream_iterator<std::string>(words),
                           std::istream_iterator<std::string>());
    }
    auto* grid = new Grid;
    const int height = static_cast<int>(cells.size());
    // The first row sets the width, so there must be at least one row and no later row may be
    // longer.
    grid->createWithSize({static_cast<int>(cells.front().size()), height});
    for (int y = 0; y < height; ++y) {
        // Rows are drawn from the top but y counts from the bottom: with two rows, y = 0 reads
        // cells[1].
        const std::vector<std::string>& row = cells[static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const std::string& cell = row[static_cast<std::size_t>(x)];
            // The wall is tested first; for the others the first character picks the kind and the
            // second is a single digit of life, so "N2" gives '2' - '0' = 2. Other text, such as
            // ".", leaves the place empty.
            if (cell == "##") {
                grid->createAtomAtGridPos(AtomType::Wall, {x, y});
            } else if (cell[0] == 'N') {
                static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {x, y}))
                    ->setLife(cell[1] - '0');
            } else if (cell[0] == 'E') {
                static_cast<ElectricAtom*>(grid->createAtomAtGridPos(AtomType::Electric, {x, y}))
                    ->setLife(cell[1] - '0');
            }
        }
    }
    auto* solution = new SolverState(nullptr);
    for (const Position& tap : taps) {
        solution->addTap(tap);
    }
    solution->setMaxChain(maxChain);
    auto puzzle = std::make_unique<Puzzle>();
    // Both raw pointers are handed to the puzzle here and are not deleted in this function.
    puzzle->set(grid, solution);
    puzzle->setDifficulty(difficulty);
    return puzzle;
}

std::string smallLevelRecord(int difficulty) {
    // The touch at (0, 0) bursts both cells, so 2 is the true chain; the difficulty is stored as
    // given and serves to tell records apart.
    return recordOf(*sketchLevel({"N1 N1 ."}, {{0, 0}}, 2, difficulty));
}
