/*
 * Translates between rows of text tokens and a Grid, so that tests can write boards down and
 * compare them as text. sketchBoard splits each row and lets placeToken create the atoms, while
 * describeBoard walks the grid and asks tokenOf for each cell. Text runs from the top row down but
 * y grows upwards, so both directions flip the rows.
 */
#include "BoardSketch.h"

#include "model/PlayerAtom.h"

#include <sstream>
#include <stdexcept>

namespace {
std::vector<std::string> tokensOf(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> tokens;
    // Extraction skips any run of blanks, so columns may be padded for alignment.
    for (std::string token; in >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

void placeToken(Grid& board, const std::string& token, const Position& position) {
    if (token == ".") {
        return;
    }
    if (token == "#") {
        board.createAtomAtGridPos(AtomType::Wall, position);
        return;
    }
    auto* atom = static_cast<PlayerAtom*>(board.createAtomAtGridPos(AtomType::Player, position));
    if (token == "*") {
        // Bursts with the seat and life the atom was created with, since the setters below are not
        // reached.
        atom->explode();
        return;
    }
    // The atom already exists here, but the exception also leaves sketchBoard, whose unique_ptr
    // discards the half-built board.
    if (token.size() != 2 || token[0] < 'a' || token[0] > 'd' || token[1] < '1' || token[1] > '4') {
        throw std::invalid_argument("unknown cell token " + token);
    }
    atom->setPlayer(token[0] - 'a');
    atom->setLife(token[1] - '0');
}

std::string tokenOf(const Atom* atom) {
    if (atom == nullptr) {
        return ".";
    }
    // Tested before the type, so a burst atom of any kind reads "*" and its seat and life are not
    // shown.
    if (atom->isDestroyed()) {
        return "*";
    }
    if (atom->getType() == AtomType::Wall) {
        return "#";
    }
    if (atom->getType() != AtomType::Player) {
        // Has no counterpart in placeToken: sketching a row that contains it throws.
        return "?";
    }
    const auto* cell = static_cast<const PlayerAtom*>(atom);
    return {static_cast<char>('a' + cell->getPlayer()), static_cast<char>('0' + cell->getLife())};
}
} // namespace

std::unique_ptr<Grid> sketchBoard(const std::vector<std::string>& rows) {
    auto board = std::make_unique<Grid>();
    const int height = static_cast<int>(rows.size());
    // front() must not be called on an empty list, so no rows give a 0 by 0 board.
    const int width = height == 0 ? 0 : static_cast<int>(tokensOf(rows.front()).size());
    board->createWithSize({width, height});
    for (int row = 0; row < height; ++row) {
        const std::vector<std::string> tokens = tokensOf(rows[static_cast<std::size_t>(row)]);
        if (static_cast<int>(tokens.size()) != width) {
            throw std::invalid_argument("ragged board sketch");
        }
        for (int x = 0; x < width; ++x) {
            // With three rows, row 0 lands at y = 2 and row 2 at y = 0.
            placeToken(*board, tokens[static_cast<std::size_t>(x)], {x, height - 1 - row});
        }
    }
    return board;
}

std::vector<std::string> describeBoard(const Grid& board) {
    std::vector<std::string> rows;
    const Position& size = board.getSize();
    for (int y = size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            if (x > 0) {
                row += ' ';
            }
            row += tokenOf(board.getAtomAtGridPos({x, y}));
        }
        rows.push_back(row);
    }
    return rows;
}
