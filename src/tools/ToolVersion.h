#pragma once

#include <string>

// What `quillora-tools --version` prints: "quillora-tools VERSION" on the first line, and on
// the second a fingerprint of the cipher key the tool was built with, a short hash from which
// the key cannot be read back. Two tools that print the same two lines write the same packs
// from the same seeds, which is what a cluster of machines making packs together checks.
std::string toolVersionText();
