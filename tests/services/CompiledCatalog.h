#pragma once

#include "TemporaryDirectory.h"
#include "files/RegularFile.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Compiles a catalogue source with msgfmt, in the given byte order ("little" or "big"), and
// returns the MO file's bytes; empty when msgfmt fails.
inline std::vector<unsigned char> compileCatalog(const std::string& source,
                                                 const std::string& byteOrder = "little") {
    TemporaryDirectory directory;
    std::ofstream(directory.file("texts.po")) << source;
    const std::string command = "msgfmt --endianness=" + byteOrder + " -o '" +
                                directory.file("texts.mo") + "' '" + directory.file("texts.po") +
                                "'";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    return readRegularFile(directory.file("texts.mo"), std::size_t{1} << 20).bytes;
}

// A small French catalogue in the shape of the game's own.
inline const char* frenchSource() {
    return R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

msgid "Bell"
msgstr "Cloche"

msgid "Play Quillora for FREE!"
msgstr "Joue à Quillora GRATUITEMENT !"

msgid "Untranslated"
msgstr ""

msgctxt "menu"
msgid "Play"
msgstr "Jouer"

msgid "%d ZORB"
msgid_plural "%d ZORBs"
msgstr[0] "%d ZORB"
msgstr[1] "%d ZORBs !"

msgid "Line\nbreak"
msgstr "Saut\nde ligne"
)";
}
