/*
 * Drives the command line tool inside the test process: run() hands words to runTool with string
 * streams as its console, and the tests compare exit status, output and error text. Levels come
 * from generate or from the fixtures, are written to scratch directories, and are then packed,
 * verified, shown or solved. In these tests status 0 means success, 1 a command that failed on its
 * input, and 2 a command line that was not understood. Some texts are compared to the last
 * character, so a change of wording in the tool shows up here.
 */
#include "LevelFixtures.h"
#include "ScratchDirectory.h"
#include "cipher/CipherKey.h"
#include "puzzle/LevelFiles.h"
#include "tools/ToolConsole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
// What one run of the tool leaves behind: its exit status and the text it wrote to the two console
// streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The words start with the command, without a program name before it. The streams are new for each
// call, so the texts returned belong to this run alone. With terminal set, the tool believes it
// writes to a live terminal and redraws its progress in place.
Outcome run(const std::vector<std::string>& words, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    ToolConsole console{out, err, terminal};
    const int status = runTool(words, console);
    return {status, out.str(), err.str()};
}

// Lists every level file of a directory, by name, as the pack's list.
void listLevels(const ScratchDirectory& directory) {
    // The names are gathered before list.txt is written, so the list does not name itself.
    std::string list;
    for (const auto& [name, bytes] : filesIn(directory.path)) {
        list += name + "\n";
    }
    writeFile(directory.file("list.txt"), list);
}

// Fixed arguments except for the folder and the number of jobs, so the files of two calls can be
// compared. The end of the seed range is excluded: 20:26 means seeds 20 to 25, six levels. The
// status is checked with EXPECT because googletest's ASSERT macros need a function returning void.
std::string generateInto(const ScratchDirectory& directory, const std::string& jobs) {
    const Outcome generated = run({"generate", "--max-depth", "2", "--min-difficulty", "400",
                                   "--seeds", "20:26", "--out", directory.path, "--jobs", jobs});
    EXPECT_EQ(generated.status, 0) << generated.err;
    return generated.out;
}
} // namespace

TEST(ToolCommands, GeneratedLevelsPackAndVerify) {
    ScratchDirectory oneJob;
    ScratchDirectory fourJobs;
    const std::string lines = generateInto(oneJob, "1");
    generateInto(fourJobs, "4");
    const auto files = filesIn(oneJob.path);
    // Names and bytes must agree: the number of jobs may change how the work is shared out, but
    // not the levels that result.
    EXPECT_EQ(files, filesIn(fourJobs.path));
    ASSERT_EQ(files.size(), 6u);
    // A line for every level, then the summary.
    for (const auto& [name, bytes] : files) {
        EXPECT_THAT(lines, HasSubstr(name + ": seed "));
    }
    EXPECT_THAT(lines, HasSubstr("6/6 levels"));

    // pack reads its levels from list.txt, which generate does not write, so the list has to be
    // made first.
    listLevels(oneJob);
    // A folder of its own for the pack, so that the count at the end shows that neither pack nor
    // verify left another file.
    ScratchDirectory packs;
    const std::string pack = packs.file("003.pack");
    const Outcome packed = run({"pack", oneJob.path, pack});
    EXPECT_EQ(packed.status, 0) << packed.err;
    // The whole output, compared exactly: on success pack prints this one line and nothing else.
    EXPECT_EQ(packed.out, "wrote " + pack + ": 6 levels\n");
    const Outcome verified = run({"verify", pack});
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_EQ(verified.out, pack + ": 6 levels, all sound\n");
    EXPECT_EQ(filesIn(packs.path).size(), 1u);
}

// On a terminal the line is redrawn in place and ends, once, with the summary.
TEST(ToolCommands, LiveProgressKeepsToOneLine) {
    ScratchDirectory levels;
    const Outcome generated = run({"generate", "--max-depth", "2", "--min-difficulty", "0",
                                   "--seeds", "1:3", "--out", levels.path},
                                  true);
    EXPECT_EQ(generated.status, 0);
    // A carriage return goes back to the start of the line and ESC [ K erases to its end, so each
    // redraw covers the previous text even when the new one is shorter.
    EXPECT_THAT(generated.out, AllOf(StartsWith("\r\033[K"), EndsWith(", done\n")));
    EXPECT_EQ(std::count(generated.out.begin(), generated.out.end(), '\n'), 1);
    // The redraw prefix is four bytes long: the carriage return, ESC, [ and K. Skipping them after
    // the last redraw leaves the final text, which must count both levels of the seeds 1:3.
    const std::string lastLine = generated.out.substr(generated.out.rfind("\r\033[K") + 4);
    EXPECT_THAT(lastLine, StartsWith("2/2 levels, "));
    EXPECT_EQ(filesIn(levels.path).size(), 2u);
}

TEST(ToolCommands, VerifyNamesEveryDamagedLevel) {
    ScratchDirectory directory;
    std::string garbled = smallLevelRecord(100);
    // Flips bits in a byte near the end and keeps the length, so this level fails to read while
    // the levels after it can still be found.
    garbled[garbled.size() - 6] ^= 0x5a;
    // The pack is put together by hand: one zero byte, then the number of levels as four bytes,
    // lowest first, then the records one after another. The length 4 is passed because a plain
    // literal would end at its first zero byte.
    std::string pack(1, '\0');
    pack += std::string("\x04\0\0\0", 4);
    // Four levels, numbered from 0: sound, garbled, unsound, sound. The unsound one reads well,
    // but a wall parts its two cells, so its last touch bursts one of them where verify wants
    // both. Going on to level 2 after level 1 has failed shows that verify does not stop at the
    // first fault.
    pack += smallLevelRecord(100) + garbled +
            recordOf(*sketchLevel({"N1 ## N1"}, {{0, 0}, {2, 0}}, 1, 0)) + smallLevelRecord(300);
    writeFile(directory.file("damaged.pack"), pack);
    const Outcome verified = run({"verify", directory.file("damaged.pack")});
    EXPECT_EQ(verified.status, 1);
    // Failures go to the error stream alone; the "all sound" line must not appear.
    EXPECT_EQ(verified.out, "");
    const std::string name = "quillora-tools verify: " + directory.file("damaged.pack");
    EXPECT_EQ(verified.err,
              name +
                  ": level 1: does not read: the solution record is damaged (cut short or not "
                  "deciphering)\n" +
                  name + ": level 2: the last touch bursts 1 of the 2 burstable cells\n" + name +
                  ": 2 of 4 levels failed\n");
}

TEST(ToolCommands, ShowPrintsTheBoardTheSolutionAndTheDifficulty) {
    ScratchDirectory directory;
    // The sketch gives the top row first, while positions count y from the bottom: the touch (0,
    // 1) is the N1 at the top left. Walls (##) and empty cells (.) do not count, which leaves N1,
    // E2 and N4 as the 3 cells to burst.
    writeFile(directory.file("small.lvl"),
              recordOf(*sketchLevel({"N1 . E2", "## N4 ."}, {{0, 1}}, 3, 640)));
    const Outcome shown = run({"show", directory.file("small.lvl")});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, directory.file("small.lvl") + ": 3 x 2 board, 3 cells to burst\n"
                                                       " 1 | N1  . E2\n"
                                                       " 0 | ## N4  .\n"
                                                       "   +---------\n"
                                                       "      0  1  2\n"
                                                       "solution: 1 touch: (0, 1)\n"
                                                       "maxChain: 3\n"
                                                       "difficulty: 640\n");

    std::string pack(1, '\0');
    // Same hand-made layout as above, here with a count of 2.
    pack += std::string("\x02\0\0\0", 4) + smallLevelRecord(100) + smallLevelRecord(200);
    writeFile(directory.file("two.pack"), pack);
    // The number after the colon counts from 0, so 1 picks the second level, the one of difficulty
    // 200. Without a number, show prints each level of the pack under its own index.
    const Outcome second = run({"show", directory.file("two.pack") + ":1"});
    EXPECT_THAT(second.out, AllOf(StartsWith(directory.file("two.pack") + ":1: 3 x 1 board"),
                                  HasSubstr("difficulty: 200")));
    const Outcome all = run({"show", directory.file("two.pack")});
    EXPECT_THAT(all.out, AllOf(HasSubstr(":0: 3 x 1"), HasSubstr(":1: 3 x 1")));
}

TEST(ToolCommands, SolvePrintsTheSearch) {
    ScratchDirectory directory;
    // A wall keeps the two cells apart: two touches, in the order the search meets first.
    writeFile(directory.file("apart.lvl"),
              recordOf(*sketchLevel({"N1 ## N1"}, {{0, 0}, {2, 0}}, 1, 0)));
    const Outcome solved = run({"solve", directory.file("apart.lvl")});
    EXPECT_EQ(solved.status, 0) << solved.err;
    // The figures hang together: the last search tried 2 states with one touch and 2 with two,
    // which makes 4, and the earlier search limited to one touch had tried 2, which makes 6 in
    // all. The solution found and the recorded one use the same touches in opposite order, and
    // both are printed.
    EXPECT_EQ(solved.out, directory.file("apart.lvl") +
                              ": 3 x 1 board, 2 cells to burst\n"
                              "solved in 2 touches: (2, 0) (0, 0)\n"
                              "maxChain: 1\n"
                              "states: 4 in the last search, 6 in all\n"
                              "depth    tried  chained   solved\n"
                              "    1        2        2        0\n"
                              "    2        2        2        2\n"
                              "difficulty: 0 (recorded 0)\n"
                              "recorded solution: 2 touches: (0, 0) (2, 0), maxChain 1\n"
                              "memo: 2 positions in 32.0 KiB, hits by touches left: 1: 0%\n");
    // Also covers the form with an equals sign; other tests give the value as a separate word. The
    // board needs two touches, so a limit of one ends with status 1, and the answer is still
    // printed as ordinary output.
    const Outcome tooShallow = run({"solve", directory.file("apart.lvl"), "--max-depth=1"});
    EXPECT_EQ(tooShallow.status, 1);
    EXPECT_THAT(tooShallow.out, EndsWith("no solution within 1 touch\n"));

    // Eight columns: more than the game shows.
    writeFile(directory.file("wide.lvl"),
              recordOf(*sketchLevel({"N1 . . . . . . N1"}, {{0, 0}, {7, 0}}, 1, 0)));
    // The level can be read, so the refusal is about its size and not about damage: it is 8
    // columns wide where 7 are allowed.
    const Outcome wide = run({"solve", directory.file("wide.lvl")});
    EXPECT_EQ(wide.status, 1);
    EXPECT_EQ(wide.err, "quillora-tools solve: " + directory.file("wide.lvl") +
                            " has a 8 x 1 board; the game shows boards of at most 7 columns "
                            "and 9 rows\n");
}

// Runs into one folder at once each write every file whole and succeed, where a temporary
// file of one fixed name let one run rename away the other's.
TEST(ToolCommands, OverlappingGenerateRunsIntoOneFolderBothSucceed) {
    // The result of a run that nothing disturbs, against which the shared folder is measured.
    ScratchDirectory alone;
    generateInto(alone, "2");
    ScratchDirectory shared;
    // The clash depends on timing, so it gets five tries. From the second round on, the runs also
    // write over files that are already there.
    for (int round = 0; round < 5; ++round) {
        std::thread other([&] { generateInto(shared, "2"); });
        generateInto(shared, "3");
        // The thread uses the shared folder by reference, so it is joined before the folder is
        // compared, and before it can be removed.
        other.join();
        // Equal contents also mean that neither run left a temporary file behind.
        EXPECT_EQ(filesIn(shared.path), filesIn(alone.path));
    }
}

// A cluster's workers compare these two lines with the client's.
TEST(ToolCommands, VersionNamesTheToolAndAFingerprintOfItsKey) {
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, MatchesRegex("quillora-tools [0-9]+\\.[0-9]+(\\.[0-9]+)*\n"
                                          "cipher key fingerprint [0-9a-f]{16}\n"));
    const std::span<const unsigned char> key = cipherKey();
    // The key as text, without its last byte.
    const std::string keyText(key.begin(), key.end() - 1);
    EXPECT_THAT(version.out, Not(HasSubstr(keyText)));
    // The stricter of the two checks: not even the first eight characters of the key may show, so
    // a shortened key would be caught too.
    EXPECT_THAT(version.out, Not(HasSubstr(keyText.substr(0, 8))));
}

TEST(ToolCommands, EveryCommandHasItsHelp) {
    for (const char* command : {"generate", "pack", "solve", "show", "verify"}) {
        SCOPED_TRACE(command);
        const Outcome help = run({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_THAT(help.out, StartsWith(std::string("Usage: quillora-tools ") + command));
        // Help that was asked for is ordinary output with status 0. A call with no words at all
        // prints its usage as an error instead, with status 2.
        EXPECT_EQ(help.err, "");
    }
    const Outcome overall = run({"--help"});
    EXPECT_EQ(overall.status, 0);
    EXPECT_THAT(overall.out, AllOf(HasSubstr("generate"), HasSubstr("verify")));
}

TEST(ToolCommands, BadInputGetsOneClearMessage) {
    ScratchDirectory directory;
    // Too short to be a level, and read as a pack it announces a senseless number of levels: after
    // the first byte come "ot a", the bytes 6f 74 20 61, which taken lowest first are 0x6120746f,
    // or 1629516911. One of the verify cases expects that number.
    writeFile(directory.file("garbled.lvl"), "not a level");
    writeFile(directory.file("small.lvl"), smallLevelRecord(100));
    // Five zero bytes are a complete pack header that announces no levels, so this pack is refused
    // for being empty and not for being cut short.
    writeFile(directory.file("empty.pack"), std::string(5, '\0'));
    writeFile(directory.file("one.pack"), std::string("\0\x01\0\0\0", 5) + smallLevelRecord(100));
    writeFile(directory.file("list.txt"), "missing.lvl\n");
    // A plain file where generate is asked to make a directory beneath it, so making the directory
    // must fail.
    writeFile(directory.file("a-file"), "");
    std::filesystem::create_directory(directory.file("unlisted"));
    writeFile(directory.file("unlisted/list.txt"), "\n");
    // Files that must be refused unread: far too large (sparse, so they cost no disk), a pipe
    // that would wait for a writer for ever, and a device that never ends.
    writeFile(directory.file("huge.lvl"), "");
    // 5 GiB. The shift is done in uintmax_t because the result does not fit a 32-bit int.
    std::filesystem::resize_file(directory.file("huge.lvl"), std::uintmax_t{5} << 30);
    writeFile(directory.file("huge.pack"), "");
    // One byte over the limit, to test the boundary itself. The limit quoted below, 262147405, is
    // the 5 header bytes plus 100 levels of at most 2621474 bytes.
    std::filesystem::resize_file(directory.file("huge.pack"), largestPackBytes + 1);
    ASSERT_EQ(mkfifo(directory.file("pipe.lvl").c_str(), 0600), 0);
    for (const char* folder : {"piped", "endless", "long"}) {
        std::filesystem::create_directory(directory.file(folder));
    }
    ASSERT_EQ(mkfifo(directory.file("piped/list.txt").c_str(), 0600), 0);
    writeFile(directory.file("endless/list.txt"), "zero.lvl\n");
    // The path is a link, so the tool has to judge the device it leads to and not the link itself.
    std::filesystem::create_symlink("/dev/zero", directory.file("endless/zero.lvl"));
    // One byte over the limit, and nothing but line feeds: without the check on size, the
    // complaint would be that the list names no level.
    writeFile(directory.file("long/list.txt"), std::string(largestPackListBytes + 1, '\n'));
    const std::string d = directory.path;
    // The command words, the exit status and a part of the error text. Where a path has two
    // numbers after it, as in one.pack:0:0, just the last is taken as the index, so the file
    // looked for is one.pack:0. Reading a level file with an index, or a pack with a negative one,
    // has its own message.
    const struct {
        std::vector<std::string> words;
        int status;
        std::string expected;
    } cases[] = {
        {{}, 2, "Usage: quillora-tools COMMAND"},
        {{"frobnicate"}, 2, "quillora-tools: unknown command 'frobnicate'"},
        {{"generate", "--max-depth", "2", "--seeds", "0:1", "--out", d},
         2,
         "generate: --min-difficulty is missing"},
        {{"generate", "--max-depth", "0", "--min-difficulty", "0", "--seeds", "0:1", "--out", d},
         2,
         "--max-depth takes a whole number from 1 to 16, not '0'"},
        {{"generate", "--max-depth", "2", "--min-difficulty", "1001", "--seeds", "0:1", "--out", d},
         2,
         "--min-difficulty takes a whole number from 0 to 1000, not '1001'"},
        {{"generate", "--max-depth", "2", "--min-difficulty", "5x", "--seeds", "0:1", "--out", d},
         2,
         "not '5x'"},
        {{"generate", "--max-depth", "2", "--min-difficulty", "0", "--seeds", "5:1", "--out", d},
         2,
         "--seeds takes FIRST:END"},
        {{"generate", "--max-depth", "2", "--min-difficulty", "0", "--seeds", "0:1", "--out", d,
          "--jobs", "0"},
         2,
         "--jobs takes a whole number"},
        {{"generate", "--max-depth", "2", "--min-difficulty", "0", "--seeds", "0:1", "--out",
          d + "/a-file/levels"},
         1,
         "cannot make the directory"},
        {{"generate", "--max-depth"}, 2, "--max-depth needs a value"},
        {{"generate", "--depth", "2"}, 2, "unknown option --depth"},
        {{"pack", d}, 2, "pack: takes a source directory and a pack file"},
        {{"pack", d, d + "/out.pack"}, 1, "cannot read the level file " + d + "/missing.lvl"},
        {{"pack", d + "/nowhere", d + "/out.pack"}, 1, "cannot read the pack list"},
        {{"show", d + "/nothing.lvl"}, 1, "show: cannot read the level file"},
        {{"show", d + "/garbled.lvl"}, 1, "garbled.lvl is damaged: the record's length word"},
        {{"show", d + "/garbled.lvl:0"}, 1, "garbled.lvl is damaged: the pack announces"},
        {{"show", d + "/small.lvl:0"},
         1,
         "small.lvl is a level file, not a pack: name it without an index"},
        {{"show", d + "/one.pack:-1"},
         1,
         "no level -1 in " + d + "/one.pack: the levels of a pack are numbered from 0"},
        {{"show", d + "/one.pack:1"}, 1, "one.pack holds 1 level, no level 1"},
        {{"show", d + "/nothing.pack:2"}, 1, "cannot read the pack " + d + "/nothing.pack"},
        {{"show", d + "/one.pack:0:0"}, 1, "cannot read the pack " + d + "/one.pack:0"},
        {{"show", d + "/nothing.pack"}, 1, "cannot read the pack"},
        {{"show", d + "/empty.pack"}, 1, "empty.pack is damaged: the pack holds no level"},
        {{"show", d + "/\x1b[2Jodd\r.lvl"},
         1,
         "cannot read the level file " + d + "/\\x1b[2Jodd\\r.lvl"},
        {{"pack", d + "/unlisted", d + "/out.pack"}, 1, "names no level"},
        {{"pack", d + "/piped", d + "/out.pack"},
         1,
         "cannot read the pack list " + d + "/piped/list.txt: it is not a regular file"},
        {{"pack", d + "/endless", d + "/out.pack"},
         1,
         "cannot read the level file " + d + "/endless/zero.lvl: it is not a regular file"},
        {{"pack", d + "/long", d + "/out.pack"},
         1,
         "list.txt: it holds more than the 65536 bytes a pack list can hold"},
        {{"show", d + "/huge.lvl"},
         1,
         "cannot read the level file " + d + "/huge.lvl: it holds more than the 2621474 bytes"},
        {{"show", d + "/huge.pack"}, 1, "huge.pack: it holds more than the 262147405 bytes"},
        {{"show", d + "/huge.pack:3"}, 1, "bytes a pack can hold"},
        {{"verify", d + "/huge.pack"}, 1, "bytes a pack can hold"},
        {{"show", d + "/pipe.lvl"}, 1, "pipe.lvl: it is not a regular file"},
        {{"show", d}, 1, "cannot read the level file " + d + ": it is not a regular file"},
        {{"pack", d, d + "/list.txt"}, 1, "would replace its own list " + d + "/list.txt"},
        {{"solve", d + "/garbled.lvl"}, 1, "solve: " + d + "/garbled.lvl is damaged"},
        {{"solve", d + "/x.pack"}, 2, "solve: takes one level: FILE or PACK:INDEX"},
        {{"solve", d + "/garbled.lvl", "--max-depth", "99"}, 1, "is damaged"},
        {{"verify"}, 2, "verify: takes one pack file"},
        {{"verify", d + "/nothing.pack"}, 1, "verify: cannot read the pack"},
        {{"verify", d + "/garbled.lvl"}, 1, "garbled.lvl: the pack announces 1629516911 levels"},
        {{"verify", d + "/empty.pack"}, 1, "verify: " + d + "/empty.pack: the pack holds no level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const Outcome result = run(c.words);
        EXPECT_EQ(result.status, c.status);
        EXPECT_THAT(result.err, HasSubstr(c.expected));
        // The call without words prints its usage, which may run over several lines; any other
        // mistake must be told in a single one.
        if (!c.words.empty()) {
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            // One case puts an escape byte and a carriage return into a file name. The message
            // must show them spelled out, or the name could steer the terminal it is printed on.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\x1b'), 0) << result.err;
        }
        // A command that fails on its input names itself first. Status 2 is not held to this,
        // since the command itself may be the unknown word.
        if (c.status == 1) {
            EXPECT_THAT(result.err, StartsWith("quillora-tools " + c.words.front() + ": "));
        }
        // The cases share one directory, so this is checked after each of them: a pack written by
        // mistake shows up at the case that wrote it.
        EXPECT_FALSE(std::filesystem::exists(d + "/out.pack"));
    }
}
