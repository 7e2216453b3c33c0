#pragma once

#include <span>
#include <string>
#include <vector>

// Whole-file reads and writes of the files the game keeps in its writable directory.
namespace FileStore {

// The file's bytes; empty when it is missing or unreadable.
std::vector<unsigned char> readWhole(const std::string& path);

// Replaces the file with the bytes so that, whenever the process or the machine stops, the
// file holds either its old bytes or all of the new ones: the bytes go to a temporary file
// beside it, reach the disk, and the temporary file is renamed over the old one. False when
// any step fails; the old file is then left as it was.
bool replaceWhole(const std::string& path, std::span<const unsigned char> bytes);

// Where the disk alone does not keep a file (a browser page keeps its files in IndexedDB), what
// writes the folder on: called after every file replaceWhole put in place, before it returns.
// Null, the default, does nothing more.
using KeepFolder = void (*)();
void setKeepFolder(KeepFolder keep);

} // namespace FileStore
