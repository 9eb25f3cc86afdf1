/*
 * These tests check writing and reading the settings. formatIniLine turns an IniSettings into
 * comma-separated quoted texts and bare numbers ending in CRLF. readIniItems parses such a stream
 * back into the eleven items in order and throws VbError at the first bad item. loadIniAtStartup
 * and sauveini tie these to a file located by iniLocationIn and report some failures through a
 * UserPort. FakeUser answers from a queue and records every message, so each test states how many
 * it expects. stale() marks every item so a test sees which ones a read or reset touched.
 */
#include "core/ini_settings.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/vb_error.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>

#include <csignal>
// Set only on Unix-like systems, where setrlimit can cap a file's size; the failed-write test at
// the end is compiled only then.
#define VELMORA_HAVE_RLIMIT 1
#endif

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Answers message boxes from a queue and records what was shown; an unexpected message fails.
class FakeUser : public UserPort {
public:
    // One record per message call, kept even when no answer was queued.
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    std::deque<Answer> answers;
    std::vector<Shown> shown;

    // Records first, then hands out the next queued answer; an empty queue fails the test yet
    // still returns Ok, so the call under test completes.
    Answer message(const std::string& text, const std::string& title, MessageIcon icon,
                   MessageButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message: " << text;
            return Answer::Ok;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // No tested path asks for text, so any call is a failure.
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE() << "unexpected input box";
        return {};
    }
    // Dialogs give empty optionals; the clock and the date give zeros.
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontSpec&, Colour) override { return {}; }
    void beep() override {}
    void processEvents() override {}
    double clockSeconds() override { return 0; }
    CalendarDate today() override { return {}; }
};

// The eleven items as text, so a failure shows which item differs.
std::vector<std::string> items(const IniSettings& s) {
    // Same order as the items in the line: six texts, then filterIndex and the four colours.
    // plotWindowSizes is left out, so tests that care about it compare whole settings with ==.
    return {s.regressiPath,
            s.generisPath,
            s.excelPath,
            s.synchroniePath,
            s.browserPath,
            s.documentationPath,
            std::to_string(s.filterIndex),
            std::to_string(s.trajectoryColour),
            std::to_string(s.velocityColour),
            std::to_string(s.fieldColour),
            std::to_string(s.newForceColour)};
}

// Values that differ from every default, to see which items a read or a reset touched.
IniSettings stale() {
    // Every text starts with "old" and every number is 99, which fits filterIndex's range.
    IniSettings s;
    s.regressiPath = "old1";
    s.generisPath = "old2";
    s.excelPath = "old excel";
    s.synchroniePath = "old4";
    s.browserPath = "old5";
    s.documentationPath = "old6";
    s.filterIndex = 99;
    s.trajectoryColour = s.velocityColour = s.fieldColour = s.newForceColour = 99;
    return s;
}

// What a load without a usable file leaves: defaults everywhere except the third item, which keeps
// the given value.
IniSettings defaultsWithExcel(const std::string& excel) {
    IniSettings s;
    s.excelPath = excel;
    return s;
}

// Each item probes a rule of the line: a comma and accented letters inside the first text, an
// empty text, quotes that must be doubled, blanks kept at the ends, -1 and the largest int.
IniSettings customised() {
    IniSettings s;
    s.regressiPath = "/opt/régressi, version 3/regressi";
    s.generisPath = "";
    s.excelPath = "/usr/bin/libreoffice --calc";
    s.synchroniePath = "c:\\synchronie \"nouvelle\"\\synchron.exe";
    s.browserPath = "  /usr/bin/firefox  ";
    s.documentationPath = "/usr/share/doc/velmora/docvelmora.htm";
    s.filterIndex = 3;
    s.trajectoryColour = 0;
    s.velocityColour = -1;
    s.fieldColour = 2147483647;
    s.newForceColour = 12345678;
    return s;
}

// Thousands grouped with a space and a comma for decimals, as a French C++ locale would.
struct FrenchPunct : std::numpunct<char> {
    // If a stream used this facet for numbers, it would write 2147483647 with spaces between
    // groups of three, and the line would no longer match.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

class GlobalLocaleGuard {
public:
    // std::locale::global returns the locale it replaces; the destructor puts it back, so a
    // failing test cannot leave later tests in this locale.
    explicit GlobalLocaleGuard(const std::locale& l) : m_previous(std::locale::global(l)) {}
    ~GlobalLocaleGuard() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

// ---- The line ---------------------------------------------------------------------------------

TEST(IniLineTest, DefaultLineBytes) {
    // Texts are quoted, the empty third item is nothing between two commas, numbers are bare, and
    // CRLF ends the line.
    EXPECT_EQ(formatIniLine(IniSettings{}),
              "\"c:\\regressi\\regressi.exe\",\"c:\\jeulin\\generis.exe\",,"
              "\"c:\\synchron\\synchron.exe\","
              "\"c:\\program files\\Internet Explorer\\Iexplore.exe\","
              "\"c:\\program files\\velmora\\dochtml\\docvelmora.htm\","
              "5,65535,16711680,16776960,255\r\n");
}

TEST(IniLineTest, NumbersAndQuotesWhateverTheGlobalLocale) {
    // The new locale owns the facet and deletes it, which is why the bare new is the standard way
    // to build it.
    GlobalLocaleGuard guard(std::locale(std::locale::classic(), new FrenchPunct));
    const IniSettings s = customised();
    const std::string line = formatIniLine(s);
    EXPECT_EQ(line,
              "\"/opt/régressi, version 3/regressi\",,\"/usr/bin/libreoffice --calc\","
              "\"c:\\synchronie \"\"nouvelle\"\"\\synchron.exe\",\"  /usr/bin/firefox  \","
              "\"/usr/share/doc/velmora/docvelmora.htm\",3,0,-1,2147483647,12345678\r\n");

    std::istringstream in(line);  // the stream takes the French global locale too
    IniSettings back = stale();
    // Reading -1 and 2147483647 back must not depend on the stream's locale either.
    readIniItems(in, back);
    EXPECT_EQ(items(back), items(s));
}

TEST(IniLineTest, RoundTrips) {
    // Each edit starts from defaults; the line it formats must read back to the same items.
    std::vector<std::function<void(IniSettings&)>> edits = {
        [](IniSettings&) {},
        [](IniSettings& s) { s = customised(); },
        [](IniSettings& s) {  // every text empty, numbers at their limits
            s.regressiPath = s.generisPath = s.excelPath = s.synchroniePath = s.browserPath =
                s.documentationPath = "";
            s.filterIndex = -32768;
            // Written as -2147483647 - 1 because 2147483648 does not fit an int before negation;
            // with -32768 these are the lowest 32-bit and 16-bit values.
            s.trajectoryColour = -2147483647 - 1;
        },
        [](IniSettings& s) {  // quotes at the edges, a lone quote, a line break, a comma alone
            // A lone quote must survive quoting, and a CRLF inside quotes must not end the line on
            // reading; 32767 is the highest 16-bit value.
            s.regressiPath = "\"";
            s.generisPath = "\"début\"";
            s.excelPath = ",";
            s.synchroniePath = "deux\r\nlignes";
            s.filterIndex = 32767;
        },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        IniSettings s;
        edits[i](s);
        std::istringstream in(formatIniLine(s));
        // Reading into stale settings shows that every item was written, not merely left equal to
        // a default.
        IniSettings back = stale();
        readIniItems(in, back);
        EXPECT_EQ(items(back), items(s));
    }
}

// The plot windows' sizes ride on a second line, written once a size was given and read when the
// file has it; a damaged second line loses the sizes alone.
TEST(IniLineTest, PlotWindowSizesOnASecondLine) {
    IniSettings s = customised();
    // Four width and height pairs; {0, 0} is written and read back like the others.
    s.plotWindowSizes = {{{800, 500}, {0, 0}, {640, 480}, {900, 450}}};
    const std::string line = formatIniLine(s);
    // The sizes go on a second CRLF-ended line tagged fenetres: eight numbers in the order given.
    EXPECT_NE(line.find("\r\nfenetres,800,500,0,0,640,480,900,450\r\n"), std::string::npos);
    std::istringstream in(line);
    IniSettings back;
    readIniItems(in, back);
    EXPECT_EQ(back, s);

    const std::string first = formatIniLine(customised());
    // A non-number, another tag and a negative width: each case throws nothing, keeps the first
    // line's items and takes no sizes, since customised() has none.
    for (const char* damaged :
         {"fenetres,800,x\r\n", "autre,1,2\r\n", "fenetres,-5,5,0,0,0,0,0,0\r\n"}) {
        SCOPED_TRACE(damaged);
        std::istringstream bad(first + damaged);
        IniSettings read;
        readIniItems(bad, read);
        EXPECT_EQ(read, customised());
    }
}

// ---- Reading rules ----------------------------------------------------------------------------

TEST(IniReadTest, ItemRules) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> expected;
    };
    // For example, 2.5 rounds to 2 and 3.5 to 4, -0.4 to 0, 1E3 to 1000. A lone CR ends an item as
    // a comma does, so d\re gives d and e. Items past the eleventh are ignored. When only part of
    // the mark is present, its bytes are read as Windows-1252, each becoming two UTF-8 bytes.
    const Case cases[] = {
        {"unquoted items lose their blanks; LF ends a line",
         "  a b , c ,d,e,f,g, 7 ,1,2,3,4\n",
         {"a b", "c", "d", "e", "f", "g", "7", "1", "2", "3", "4"}},
        {"\"\" and nothing are both empty texts",
         "\"\",,\"\",x,,y,1,2,3,4,5",
         {"", "", "", "x", "", "y", "1", "2", "3", "4", "5"}},
        {"items go on over the next lines; text after a closing quote is dropped",
         "\"a\"junk,\"b\"\r\n\"c\",d\re,f\r\n2,3,4,5,6,ignored,items",
         {"a", "b", "c", "d", "e", "f", "2", "3", "4", "5", "6"}},
        {"numbers with a point or an exponent are rounded, ties to even",
         "a,b,c,d,e,f,2.5,1E3,3.5,-0.4,+12",
         {"a", "b", "c", "d", "e", "f", "2", "1000", "4", "0", "12"}},
        {"an empty or quoted number",
         "a,b,c,d,e,f,,\"8\",1,2,3",
         {"a", "b", "c", "d", "e", "f", "0", "8", "1", "2", "3"}},
        {"Windows-1252 texts become UTF-8; UTF-8 stays",
         "\"c:\\r\xe9gressi\\\x80.exe\",\"d:\\g\xc3\xa9n\xc3\xa9ris.exe\",c,d,e,f,1,2,3,4,5",
         {"c:\\régressi\\€.exe", "d:\\généris.exe", "c", "d", "e", "f", "1", "2", "3", "4", "5"}},
        {"a UTF-8 byte order mark before the first item is skipped",
         "\xEF\xBB\xBF\"c:\\r\xc3\xa9gressi.exe\",b,c,d,e,f,1,2,3,4,5",
         {"c:\\régressi.exe", "b", "c", "d", "e", "f", "1", "2", "3", "4", "5"}},
        {"a byte order mark before an unquoted first item is skipped too",
         "\xEF\xBB\xBF a,b,c,d,e,f,1,2,3,4,5",
         {"a", "b", "c", "d", "e", "f", "1", "2", "3", "4", "5"}},
        {"the start of a mark only is part of the first item (Windows-1252)",
         "\xEF\xBBx,b,c,d,e,f,1,2,3,4,5",
         {"\xC3\xAF\xC2\xBBx", "b", "c", "d", "e", "f", "1", "2", "3", "4", "5"}},
        {"a mark anywhere but at the start is kept",
         "a,\xEF\xBB\xBF,c,d,e,f,1,2,3,4,5",
         {"a", "\xEF\xBB\xBF", "c", "d", "e", "f", "1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.input);
        // Starting from stale settings, any item left unread would still show its old value.
        IniSettings s = stale();
        readIniItems(in, s);
        EXPECT_EQ(items(s), c.expected);
    }
}

TEST(IniReadTest, FirstBadItemThrowsAndKeepsTheItemsBeforeIt) {
    struct Case {
        std::string input;
        int error;
        std::vector<std::string> expected;  // the settings after the failure
    };
    // An empty item reads as 0 between commas but runs past the end at the very end of the input.
    // The bad item itself is not stored, as cinq leaves filterIndex at 99. 0x10 and 3.5.1 are type
    // mismatches. 40000 overflows filterIndex, and 4294967296 (2^32) overflows a colour.
    const Case cases[] = {
        {"",
         err::kInputPastEnd,
         {"old1", "old2", "old excel", "old4", "old5", "old6", "99", "99", "99", "99", "99"}},
        {"\"r\",\"g\",\"x\"\r\n",
         err::kInputPastEnd,
         {"r", "g", "x", "old4", "old5", "old6", "99", "99", "99", "99", "99"}},
        {"a,b,c,d,e,f,5,1,2,3,",
         err::kInputPastEnd,
         {"a", "b", "c", "d", "e", "f", "5", "1", "2", "3", "99"}},
        {"a,b,c,d,e,f,cinq,1,2,3,4",
         err::kTypeMismatch,
         {"a", "b", "c", "d", "e", "f", "99", "99", "99", "99", "99"}},
        {"a,b,c,d,e,f,5,1,2,0x10,4",
         err::kTypeMismatch,
         {"a", "b", "c", "d", "e", "f", "5", "1", "2", "99", "99"}},
        {"a,b,c,d,e,f,5,1,2,3.5.1,4",
         err::kTypeMismatch,
         {"a", "b", "c", "d", "e", "f", "5", "1", "2", "99", "99"}},
        {"a,b,c,d,e,f,40000,1,2,3,4",
         err::kOverflow,
         {"a", "b", "c", "d", "e", "f", "99", "99", "99", "99", "99"}},
        {"a,b,c,d,e,f,5,4294967296,2,3,4",
         err::kOverflow,
         {"a", "b", "c", "d", "e", "f", "5", "99", "99", "99", "99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        IniSettings s = stale();
        // Only VbError is caught; reaching ADD_FAILURE means the read returned normally.
        try {
            readIniItems(in, s);
            ADD_FAILURE() << "no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        // Items before the bad one hold the new values; the rest keep their stale ones.
        EXPECT_EQ(items(s), c.expected);
    }
}

TEST(IniReadTest, ATextTooLongOnceInUtf8IsRefusedSoThatEveryLineWrittenReadsBack) {
    // The euro sign takes one byte in Windows-1252 and three in UTF-8: 21844 of them, quoted,
    // fill an item but for two bytes; 21845 would not fit once written again.
    for (const std::size_t euros : {std::size_t{21844}, std::size_t{21845}}) {
        SCOPED_TRACE(euros);
        // 21844 euros are 65532 bytes once in UTF-8, and 21845 are 65535; the two quotes come on
        // top when the text is written again.
        const std::string input = "\"" + std::string(euros, '\x80') + "\",b,c,d,e,f,1,2,3,4,5";
        std::istringstream in(input);
        IniSettings s = stale();
        // Only the larger count may throw, and then nothing is stored; continue skips the
        // round-trip checks, which apply only to the accepted text.
        try {
            readIniItems(in, s);
        } catch (const VbError& e) {
            EXPECT_EQ(euros, 21845u);
            EXPECT_EQ(e.number(), err::kBadFileFormat);
            EXPECT_EQ(items(s), items(stale()));
            continue;
        }
        EXPECT_EQ(euros, 21844u);
        EXPECT_EQ(s.regressiPath.size(), 3 * euros);
        // The accepted text, three bytes per euro, must read back whole once written again.
        std::istringstream written(formatIniLine(s));
        IniSettings back = stale();
        readIniItems(written, back);
        EXPECT_EQ(items(back), items(s));
    }
}

// ---- Files ------------------------------------------------------------------------------------

class IniFilesTest : public ::testing::Test {
protected:
    // Each test gets an empty folder named after it under the gtest temporary directory.
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_root = fs::path(::testing::TempDir()) / ("velmora_ini_" + name);
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    static void writeBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    static std::string readBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Unsorted: every listing compared here holds at most one name, so order does not matter.
    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // location() and iniFile() name the same path, m_root/Velmora.ini.
    IniLocation location() const { return iniLocationIn(m_root.string()); }
    fs::path iniFile() const { return m_root / "Velmora.ini"; }

    fs::path m_root;
};

TEST(IniLocationTest, FileInsideTheFolder) {
    // A trailing slash does not double the separator; the Windows location is fixed, whatever
    // folder the tests use.
    EXPECT_EQ(iniLocationIn("/home/eve/.config/velmora").file,
              "/home/eve/.config/velmora/Velmora.ini");
    EXPECT_EQ(iniLocationIn("/home/eve/.config/velmora/").file,
              "/home/eve/.config/velmora/Velmora.ini");
    EXPECT_EQ(iniLocationIn("/x").folder, "/x");
    EXPECT_EQ(windowsIniLocation().folder, "c:\\program files\\velmora");
    EXPECT_EQ(windowsIniLocation().file, "c:\\program files\\velmora\\Velmora.ini");
}

TEST_F(IniFilesTest, FirstStartCreatesTheFolderAndKeepsTheDefaults) {
    const fs::path folder = m_root / "config" / "velmora";
    FakeUser user;
    IniSettings fresh;
    // The folder is two levels deep and neither level exists; loading creates both but writes no
    // file.
    loadIniAtStartup(fresh, iniLocationIn(folder.string()), user);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(namesIn(folder).empty());
    EXPECT_EQ(items(fresh), items(IniSettings{}));
    EXPECT_EQ(fresh.excelPath, "");

    // Without a file every value but Excel's path is reset, whatever it held.
    IniSettings s = stale();
    // The folder now exists; loading again must neither fail because of it nor report anything.
    loadIniAtStartup(s, iniLocationIn(folder.string()), user);
    EXPECT_EQ(items(s), items(defaultsWithExcel("old excel")));
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(IniFilesTest, ExistingFileIsReadIncludingItsFilterIndex) {
    const IniSettings saved = customised();
    // The file holds exactly what formatIniLine writes, the same bytes that sauveini produces.
    writeBytes(iniFile(), formatIniLine(saved));
    FakeUser user;
    IniSettings s;
    loadIniAtStartup(s, location(), user);
    EXPECT_EQ(items(s), items(saved));
    EXPECT_EQ(s.filterIndex, 3);
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(IniFilesTest, ObsoleteBrowserGetsTheDefaultBrowser) {
    IniSettings saved = customised();
    saved.browserPath = "c:\\windows\\mplayer.exe";
    writeBytes(iniFile(), formatIniLine(saved));
    FakeUser user;
    IniSettings s;
    loadIniAtStartup(s, location(), user);
    // Loading swaps this saved browser path for the default one; the other ten items keep their
    // saved values.
    IniSettings expected = saved;
    expected.browserPath = "c:\\program files\\Internet Explorer\\Iexplore.exe";
    EXPECT_EQ(items(s), items(expected));
}

TEST_F(IniFilesTest, DamagedFileGivesDefaultsButExcelSilently) {
    struct Case {
        std::string content;
        std::string excel;  // what Excel's path holds afterwards
    };
    // Five items only, a bad number, an overflowing colour (99999999999 exceeds an int), two items
    // only, and an empty file. Whenever the read reached the third item, its text stays; otherwise
    // the third item keeps its previous value. Everything else resets, with no message.
    const Case cases[] = {
        {"\"a\",\"b\",\"d:\\excel.exe\",\"c\",\"d\"\r\n", "d:\\excel.exe"},
        {"\"a\",\"b\",\"e.exe\",\"c\",\"d\",\"e\",\"cinq\",1,2,3,4\r\n", "e.exe"},
        {"\"a\",\"b\",\"f.exe\",\"c\",\"d\",\"e\",1,2,3,99999999999,4\r\n", "f.exe"},
        {"\"a\",\"b\"\r\n", "old excel"},
        {"", "old excel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        writeBytes(iniFile(), c.content);
        FakeUser user;
        IniSettings s = stale();
        loadIniAtStartup(s, location(), user);
        EXPECT_EQ(items(s), items(defaultsWithExcel(c.excel)));
        EXPECT_TRUE(user.shown.empty());
    }
}

TEST_F(IniFilesTest, StartupErrorsOutsideTheTableAreSilent) {
    // The folder's name is taken by a file; then the settings file's name by a folder.
    const fs::path blocked = m_root / "blocked";
    writeBytes(blocked, "not a folder");
    FakeUser user;
    IniSettings s = stale();
    // The folder's path names a regular file; loading resets as usual and leaves that file
    // untouched.
    loadIniAtStartup(s, iniLocationIn(blocked.string()), user);
    EXPECT_EQ(items(s), items(defaultsWithExcel("old excel")));
    EXPECT_EQ(readBytes(blocked), "not a folder");

    // A directory now stands at Velmora.ini inside the existing m_root.
    fs::create_directory(iniFile());
    s = stale();
    loadIniAtStartup(s, location(), user);
    EXPECT_EQ(items(s), items(defaultsWithExcel("old excel")));
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(IniFilesTest, BadFolderNameIsReportedAndStartupGoesOn) {
    const fs::path folder = m_root / std::string(300, 'v');  // longer than any file name may be
    FakeUser user;
    // Exactly one message is expected, so one Ok is queued; the load still resets the items
    // afterwards.
    user.answers = {Answer::Ok};
    IniSettings s = stale();
    loadIniAtStartup(s, iniLocationIn(folder.string()), user);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "Nom du fichier non valide");
    EXPECT_EQ(user.shown[0].title, "Gestion des erreurs");
    EXPECT_EQ(user.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(user.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(items(s), items(defaultsWithExcel("old excel")));
}

TEST_F(IniFilesTest, SauveiniReplacesThePreviousFileWhole) {
    // 1000 bytes, longer than the new line, so leftover old bytes would make the exact comparison
    // below fail.
    writeBytes(iniFile(), std::string(1000, 'x') + "\r\n");
    FakeUser user;
    const IniSettings saved = customised();
    sauveini(saved, location(), user);
    EXPECT_EQ(readBytes(iniFile()), formatIniLine(saved));
    EXPECT_EQ(namesIn(m_root), std::vector<std::string>{"Velmora.ini"});  // no temporary left

    IniSettings back;
    // Loading what sauveini wrote gives the saved items back.
    loadIniAtStartup(back, location(), user);
    EXPECT_EQ(items(back), items(saved));
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(IniFilesTest, SauveiniReportsOtherFailuresWithTheErrorTablesText) {
    FakeUser user;
    user.answers = {Answer::Ok, Answer::Ok};
    // Missing folder (76): told, and nothing is created.
    const fs::path missing = m_root / "missing";
    // sauveini reports instead of throwing, and unlike a load it creates no missing folder.
    EXPECT_NO_THROW(sauveini(IniSettings{}, iniLocationIn(missing.string()), user));
    EXPECT_FALSE(fs::exists(missing));

    // A folder in the file's place (75): it stays, and no temporary file is left beside it.
    fs::create_directory(iniFile());
    EXPECT_NO_THROW(sauveini(IniSettings{}, location(), user));
    EXPECT_TRUE(fs::is_directory(iniFile()));
    EXPECT_EQ(namesIn(m_root), std::vector<std::string>{"Velmora.ini"});

    ASSERT_EQ(user.shown.size(), 2u);
    EXPECT_EQ(user.shown[0].text, "Chemin d'accès introuvable");
    // The text comes from errorMessageFor, so the test follows the table and not a copy of the
    // message.
    EXPECT_EQ(user.shown[1].text, errorMessageFor(err::kPathFileAccess)->text);
    for (const auto& shown : user.shown) {
        EXPECT_EQ(shown.title, "Gestion des erreurs");
        EXPECT_EQ(shown.icon, MessageIcon::Information);
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    }
}

TEST_F(IniFilesTest, SauveiniReportsABadFileName) {
    FakeUser user;
    user.answers = {Answer::Ok};
    const std::string file = (m_root / std::string(300, 'n')).string();
    // The folder exists, so only the 300-character file name is refused, and nothing is created.
    sauveini(IniSettings{}, IniLocation{m_root.string(), file}, user);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "Nom du fichier non valide");
    EXPECT_EQ(user.shown[0].title, "Gestion des erreurs");
    EXPECT_EQ(user.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(namesIn(m_root).empty());
}

#ifdef VELMORA_HAVE_RLIMIT
TEST_F(IniFilesTest, FailedWriteLeavesThePreviousFileIntact) {
    const IniSettings previous = customised();
    writeBytes(iniFile(), formatIniLine(previous));

    // Files may not grow past 16 bytes: the write of the new line fails part-way (disk full),
    // as it would on a full disk. Root is bound by this limit too.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16;
    // Ignoring SIGXFSZ turns the oversized write into a returned error instead of the signal
    // ending the process.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FakeUser user;
    user.answers = {Answer::Ok};
    sauveini(IniSettings{}, location(), user);
    // Restored before the checks, so they and later tests run without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, "Disque saturé");
    // The previous line is still there byte for byte, and the listing shows no temporary file.
    EXPECT_EQ(readBytes(iniFile()), formatIniLine(previous));
    EXPECT_EQ(namesIn(m_root), std::vector<std::string>{"Velmora.ini"});
}
#endif

}  // namespace
}  // namespace velmora
