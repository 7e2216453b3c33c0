/*
 * Feeds sound and deliberately damaged bytes to the level and pack readers and checks both the
 * result and the wording of the problem. Damage is made from a valid record by cutting it,
 * flipping bits or changing its length word. The helpers word() and packOf() build the binary
 * framing by hand, so a test can announce a length or count that does not fit what follows. A
 * damaged record inside a pack is reported at its own level, while broken framing is reported for
 * the pack.
 */
#include "puzzle/LevelFiles.h"

#include "LevelFixtures.h"
#include "model/BinaryStream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::HasSubstr;

namespace {
// The four bytes of an integer as the game's own stream code writes them, so the tests do not
// depend on a byte order of their own.
std::string word(std::int32_t value) {
    std::ostringstream out;
    writeInt32(out, value);
    return out.str();
}

// A pack is one zero byte, the level count and then the records with nothing between them. The
// count is passed separately so that it can disagree with the number of records.
std::string packOf(std::int32_t count, const std::vector<std::string>& records) {
    std::string bytes(1, '\0');
    bytes += word(count);
    for (const std::string& record : records) {
        bytes += record;
    }
    return bytes;
}
} // namespace

TEST(LevelRecord, ReadsAWholeRecordAndRefusesDamagedOnes) {
    const std::string whole = smallLevelRecord(700);
    std::string problem;
    const auto level = parseLevelRecord(whole, problem);
    ASSERT_NE(level, nullptr) << problem;
    EXPECT_EQ(level->getDifficulty(), 700);
    EXPECT_EQ(recordOf(*level), whole);

    // The touches are enciphered in the last bytes before the difficulty.
    std::string garbled = whole;
    // The difficulty fills the last four bytes, so the sixth from the end lies in the touches.
    // Flipping bits leaves every length intact, and the damage has to be found in the content.
    garbled[garbled.size() - 6] ^= 0x5a;
    std::string lengthTooLong = whole;
    // Raises the announced length while the number of bytes stays the same.
    lengthTooLong[0] += 1;
    const struct {
        const char* what;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"empty", "", "before its length word"},
        {"cut in the difficulty", whole.substr(0, whole.size() - 2), "length word says"},
        {"cut, length word agreeing", word(20) + whole.substr(4, 20), "cut short"},
        {"length word too long", lengthTooLong, "length word says"},
        {"bytes after the record", whole + "xy", "length word says"},
        {"length counting extra bytes",
         word(std::int32_t(whole.size() - 2)) + whole.substr(4) + "xy",
         "2 bytes its board, solution and difficulty do not account for"},
        {"touches garbled", garbled, "solution record is damaged"},
    };
    // The length word does not count its own four bytes. With "xy" added the record has size + 2
    // bytes, so a length of size - 2 agrees with them and just the two surplus bytes are wrong. In
    // the same way word(20) followed by 20 bytes passes the length check and fails later, as cut
    // short.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(parseLevelRecord(c.bytes, why), nullptr);
        EXPECT_THAT(why, HasSubstr(c.expected));
    }
}

TEST(PackContents, ReadsEveryRecordOnItsOwn) {
    const std::string good = smallLevelRecord(100);
    std::string damaged = good;
    damaged[damaged.size() - 6] ^= 0x5a;
    const PackContents contents = parsePack(packOf(3, {good, damaged, smallLevelRecord(300)}));
    // The damaged record keeps its place in the list with a null puzzle and its own problem, and
    // the reader goes on to the third record. The pack as a whole reports nothing.
    EXPECT_EQ(contents.problem, "");
    ASSERT_EQ(contents.levels.size(), 3u);
    EXPECT_NE(contents.levels[0].puzzle, nullptr);
    EXPECT_EQ(contents.levels[1].puzzle, nullptr);
    EXPECT_THAT(contents.levels[1].problem, HasSubstr("solution record is damaged"));
    ASSERT_NE(contents.levels[2].puzzle, nullptr);
    EXPECT_EQ(contents.levels[2].puzzle->getDifficulty(), 300);
}

TEST(PackContents, ReportsDamageToThePackAsAWhole) {
    const std::string good = smallLevelRecord(100);
    // The levels field tells how many records are kept despite the damage: two good ones stay when
    // three are announced, but a count of 101 is refused before any record is read into the list.
    // Exactly 100 is still accepted. Three bytes are too few for the zero byte and the four-byte
    // count.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t levels;
        const char* expected;
    } cases[] = {
        {"no count", std::string(3, '\0'), 0, "before its level count"},
        {"negative count", packOf(-1, {}), 0, "negative"},
        {"fewer levels than announced", packOf(3, {good, good}), 2,
         "announces 3 levels but ends after 2 levels"},
        {"a record running past the end", packOf(1, {good.substr(0, good.size() - 1)}), 0,
         "runs past the end"},
        {"bytes after the last level", packOf(1, {good, "zz"}), 1, "2 bytes follow the last level"},
        {"an empty pack", packOf(0, {}), 0, "the pack holds no level"},
        {"more levels than a pack holds", packOf(101, {good}), 0,
         "announces 101 levels, but a pack holds at most 100"},
        {"a hundred levels", packOf(100, std::vector<std::string>(100, good)), 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PackContents contents = parsePack(c.bytes);
        EXPECT_EQ(contents.levels.size(), c.levels);
        // Every string contains the empty string, so HasSubstr("") would accept any problem; a
        // case that expects none needs an exact comparison.
        if (*c.expected == '\0') {
            EXPECT_EQ(contents.problem, "");
        } else {
            EXPECT_THAT(contents.problem, HasSubstr(c.expected));
        }
    }
}
