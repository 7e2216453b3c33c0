#pragma once

#include <istream>
#include <ostream>
#include <string>

class Grid;
class SolverState;

// One level: its board, its recorded shortest solution and its difficulty (per mille).
// A puzzle record is a length word, the board record, the solution record and the difficulty;
// a level file holds one record, a pack a version byte, a count and the records in order.
class Puzzle {
public:
    Puzzle() = default;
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
    // A file that cannot be opened leaves an empty board and solution; a damaged level leaves
    // them empty too. False in both cases.
    bool load(const std::string& path);
    // Level index (from 0) of the pack file of that name among the game's resources. False,
    // with the puzzle unchanged, when there is no such pack or level or the level is damaged.
    bool loadFromPack(const std::string& name, int index);

    Grid* getGrid() const { return grid; }
    SolverState* getSolution() const { return solution; }
    int getDifficulty() const { return difficulty; }
    void setDifficulty(int value) { difficulty = value; }

private:
    void clear();

    Grid* grid = nullptr;
    SolverState* solution = nullptr;
    int difficulty = 0;
};
