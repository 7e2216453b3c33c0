#pragma once

#include <string>

// The player's folder in a browser page: a folder of the page's file system whose files are
// kept in the browser's IndexedDB, so that progress outlives the page. It is loaded from
// IndexedDB before the game reads anything from it, and every file the game replaces is
// written back before the game goes on. When the browser keeps nothing for the page (the
// folder could not be loaded), the visit plays with a fresh folder and never writes over what
// IndexedDB may still hold.
namespace BrowserFolder {

// Mounts the folder at path and starts loading what IndexedDB holds of it.
void open(const std::string& path);

// Starts writing the folder's changes to IndexedDB. A change made while a write is on its way
// is written once that write is done. A write that fails keeps the files IndexedDB held
// before, and the next write tries again.
void keepChanges();

// False while the folder is loading or changes are on their way to IndexedDB: the game waits.
bool isSettled();

} // namespace BrowserFolder
