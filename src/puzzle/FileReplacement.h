#pragma once

#include <string>

// Writes a whole file and puts it in place in one step, so that the real name only ever holds
// a whole file: the old one, or the new one once it is whole and on the disk. The bytes go to
// a temporary file of a name of its own beside the real one, made afresh (never an existing
// file or a link), so that runs writing the same file at once never write into each other's;
// it is flushed to the disk, renamed over the real name, and the folder is flushed so that the
// new name lasts too. False when any of this fails; the temporary file is then gone and the
// real name untouched, or, when only the flush of the folder failed, holding the new file.
bool replaceFile(const std::string& path, const std::string& bytes);
