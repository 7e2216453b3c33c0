#pragma once

#include <string>

// What tells the game where its pictures, sounds, catalogues and packs are.
struct ResourceFolderClues {
    // $QUILLORA_RESOURCES: the folder itself, taken as it is when not empty.
    std::string override;
    // The folder of the running executable; empty when unknown.
    std::string programFolder;
    // Where an installed game keeps its resources, relative to its executable's folder
    // ("../share/quillora" from bin/), so that a moved install tree still finds them.
    std::string installedFromProgram;
    // A developer build: the build tree the game was built in, and the resources of its source
    // tree, read while the program runs from inside that build tree.
    std::string buildTree;
    std::string sourceResources;
};

// The resource folder: the override; else the installed resources beside the executable,
// where that folder exists; else the source tree's resources, for a program inside its build
// tree; else the installed place, where nothing will be found. Empty only when neither an
// override nor the program's folder is known.
std::string findResourceFolder(const ResourceFolderClues& clues);
