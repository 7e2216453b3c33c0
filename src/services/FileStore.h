#pragma once

#include <cstddef>
#include <span>
#include <string>

// Whole-file writes of the files the game keeps in its writable directory. (They are read
// with readRegularFile, bounded by their format.)
namespace FileStore {

// Replaces the file with the bytes so that, whenever the process or the machine stops, the
// file holds either its old bytes or all of the new ones: the bytes go to a temporary file of
// a name no one else uses, created beside it (never through a link, never over another
// file), reach the disk, and that file is renamed over the old one. False when any step
// fails; the old file is then left as it was and no temporary file stays.
bool replaceWhole(const std::string& path, std::span<const unsigned char> bytes);

// Where the disk alone does not keep a file (a browser page keeps its files in IndexedDB), what
// writes the folder on: called after every file replaceWhole put in place, before it returns.
// Null, the default, does nothing more.
using KeepFolder = void (*)();
void setKeepFolder(KeepFolder keep);

// Writes every byte to an open file, going on after interruptions; false on an error.
bool writeAll(int descriptor, std::span<const std::byte> bytes);

// Removes the temporary files that writes of path left when their process was stopped in the
// middle. Only for the one program that writes path, while no write of its own is under way.
void removeLeftoverTemporaries(const std::string& path);

} // namespace FileStore
