#include "tools/Printable.h"

#include <gtest/gtest.h>

TEST(Printable, EscapesWhatATerminalWouldActOn) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"level 3.lvl", "level 3.lvl"},
        {"a.lvl\r", "a.lvl\\r"},
        {"two\nlines\tand a tab", "two\\nlines\\tand a tab"},
        {"\x1b[2Jred\x7f", "\\x1b[2Jred\\x7f"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"C:\\levels", "C:\\\\levels"},
        // UTF-8 passes, but not the C1 controls (U+009B is a terminal's CSI), stray bytes, cut
        // sequences, overlong forms or UTF-16 halves.
        {"niveau \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x92",
         "niveau \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x92"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown);
    }
}
