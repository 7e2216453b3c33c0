#pragma once

#include <string>

// Writes a whole file under a temporary name beside it and renames it into place, so that a
// failed or interrupted write never leaves a half file under the real name. False when the
// file could not be written; the temporary file is then gone too.
bool replaceFile(const std::string& path, const std::string& bytes);
