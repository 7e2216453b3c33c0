#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <string>

class GenerationObserver;
class Grid;
class SolverCrew;
class SolverState;

// One level: its board, its recorded shortest solution and its difficulty (per mille).
// A puzzle record is a length word, the board record, the solution record and the difficulty;
// a level file holds one record, a pack a version byte, a count and the records in order.
class Puzzle {
public:
    Puzzle();
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;
    ~Puzzle();

    // Takes ownership of both; difficulty back to 0.
    void set(Grid* grid, SolverState* solution);

    // The stream must be seekable: the record's length is written once the record is.
    void write(std::ostream& out) const;
    // False, with the puzzle unchanged, when the record is damaged beyond its defaults.
    bool read(std::istream& in);
    // Passes over one record.
    static void skip(std::istream& in);

    // False when the file could not be written.
    bool save(const std::string& path) const;
    // A file that cannot be read (missing, no regular file, larger than a level file can be)
    // leaves an empty board and solution; a damaged level leaves them empty too. False in both
    // cases.
    bool load(const std::string& path);
    // Level index (from 0) of the pack file of that name among the game's resources. False,
    // with the puzzle unchanged, when there is no such pack or level or the level is damaged.
    bool loadFromPack(const std::string& name, int index);

    // Replaces board and solution with a random level: one that the solver clears within
    // maxDepth touches, whose last touch bursts every burstable cell in one chain reaction, and
    // whose difficulty is at least minDifficulty. It keeps trying boards until one passes, so
    // maxDepth must be at least 1 and minDifficulty at most 1000. The level depends only on
    // the state of the random engine.
    // A crew, when given, shares the solver's deep searches with other threads; the level
    // stays the same.
    void generate(std::mt19937& random, int maxDepth, int minDifficulty,
                  GenerationObserver* observer = nullptr, SolverCrew* crew = nullptr);
    // One level file per seed from firstSeed while below endSeed, each generated from an engine
    // seeded with its seed and saved in directory under its level file name. Each file is
    // written under a temporary name and renamed into place. Stops at the first file that
    // cannot be written and returns false.
    static bool generateAndSave(int maxDepth, int minDifficulty, int firstSeed, int endSeed,
                                const std::string& directory,
                                GenerationObserver* observer = nullptr);
    // Writes the level generated from seed to its level file in directory, under a temporary
    // name first, and tells the observer; false when it cannot be written.
    bool saveGenerated(int seed, const std::string& directory,
                       GenerationObserver* observer = nullptr) const;
    // "/T<touches>_A<burstable cells>_D<difficulty>_<seed>.lvl", to append to a directory.
    std::string getLevelFileName(int seed) const;
    // Binds the level files that dir/list.txt names, one plain file name a line in pack order,
    // into the pack outPath. The pack is written only when the list and every level on it read
    // whole, every level is sound, and outPath is neither the list nor a level it names;
    // otherwise nothing is written, problem (when given) says why, and the result is false.
    static bool createPack(const std::string& dir, const std::string& outPath,
                           std::string* problem = nullptr);

    Grid* getGrid() const { return grid.get(); }
    SolverState* getSolution() const { return solution.get(); }
    int getDifficulty() const { return difficulty; }
    void setDifficulty(int value) { difficulty = value; }

private:
    void clear();

    std::unique_ptr<Grid> grid;
    std::unique_ptr<SolverState> solution;
    int difficulty = 0;
};
