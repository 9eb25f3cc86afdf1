// The simulation file on streams: round trips, byte form, truncated and malformed files.
#include "exchange/simulation_file.h"

#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "core/file_items.h"
#include "simulation_fixture.h"

namespace velmora {
namespace {

// A stream locale writing numbers with a comma: the file must not follow it.
struct CommaNumbers : std::numpunct<char> {
    // The comma decimal point, the space separator and groups of three make a locale-following
    // writer print 1000.5 as "1 000,5". The byte checks expect "1000.5", so they fail if the file
    // follows the stream's locale.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

// The written text, produced through a stream using the comma locale, so every byte test also
// checks that the locale is ignored.
std::string written(const Document& s, const TrajectoryTable& t, bool withTrajectory) {
    std::ostringstream out;
    // The locale takes ownership of the facet created with new and deletes it when the last locale
    // using it goes.
    out.imbue(std::locale(std::locale::classic(), new CommaNumbers));
    writeSimulation(out, s.model, s.forces, s.annotations, t, withTrajectory);
    return out.str();
}

// Splits only on CR LF, so a lone LF or CR stays inside a line. A text that does not end with CR
// LF fails the check below, since its tail would be lost.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    return lines;
}

// The inverse of linesOf: each line gets its CR LF back, so joined(linesOf(t)) gives t for any
// text that linesOf accepts.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// A state and a table filled with every kind of item by the shared fixture, used as the reference
// file in most tests.
struct Rich {
    Document state;
    TrajectoryTable table;
    Rich() {
        test::fillRichSimulation(state);
        test::fillRichTable(table);
    }
};

// Reads `text` into a default state and a table of capacity 51; returns the error number or 0.
int readInto(const std::string& text, Document& s, TrajectoryTable& t, bool withTrajectory = true,
             long n = 50) {
    // The table is resized on every call, so a Document and table can be reused between reads.
    // Whatever was read before a VbError stays in them, and the error is returned as its number.
    t.redimension(n);
    std::istringstream in(text);
    try {
        readSimulation(in, SimulationParts{s.model, s.forces, s.annotations}, t, withTrajectory);
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// Both file kinds are checked: without the trajectory only the simulation is read and the table is
// left with no points.
TEST(SimulationFile, RoundTripsEveryFieldAndTheTable) {
    const Rich rich;
    for (bool withTrajectory : {false, true}) {
        SCOPED_TRACE(withTrajectory ? "tra" : "dat");
        const std::string text = written(rich.state, rich.table, withTrajectory);
        Document back;
        TrajectoryTable table;
        ASSERT_EQ(readInto(text, back, table, withTrajectory), 0);
        test::expectSameSimulation(back, rich.state);
        if (withTrajectory) {
            test::expectSameTable(table, rich.table);
            // Never computed, so written and read back as 0.
            EXPECT_EQ(table.ax(40), 0.0);
            EXPECT_EQ(table.ay(40), 0.0);
        } else {
            EXPECT_EQ(table.pointCount(), 0);
        }
        // Writing what was read gives the same bytes.
        EXPECT_EQ(written(back, rich.table, withTrajectory), text);
    }
}

TEST(SimulationFile, RecordsAreCrLfLinesInTheirOrderWithAPointAndQuotedTexts) {
    const Rich rich;
    const std::string text = written(rich.state, rich.table, true);
    const auto lines = linesOf(text);
    // 7 header records, 3 forces, the resultant, rectangles 0..2, circles 0..3 (two records
    // each), lines 0..2, texts 0..1 (three records each), 4 law records, the count, 40 × 3 points.
    ASSERT_EQ(lines.size(), 7u + 3 + 1 + 3 + 8 + 3 + 6 + 4 + 1 + 120);
    // The first LF comes right after the first CR, so line ends are CR LF and not a bare LF.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_EQ(lines[0], "1000.5,11700,7200.25,900,197121");
    EXPECT_EQ(lines[2], "1,0,1,1");                                        // typed-scale flags
    EXPECT_EQ(lines[3].substr(lines[3].find(",255,") + 1, 7), "255,-1,");  // axes drawn: -1
    EXPECT_EQ(lines[4].substr(0, 5), "33.3,");                             // a single, 7 digits
    EXPECT_EQ(lines[5], "3,2,3,2,2");                                      // counts
    // A quote inside a text is doubled, and the comma inside the quotes stays part of the name
    // rather than ending the item.
    const std::string force2 = ",0.25,3,-0.2,-1,\"F \"\"ext\"\", côté\"";
    EXPECT_EQ(lines[8].substr(lines[8].size() - force2.size()), force2);
    // A very small double is written in exponent form, 1e-300, without a comma or padding.
    EXPECT_EQ(lines[10], "1.25,-3.5,0.1,0.2,-0.3,1e-300,460809,-1,0,-1,12.5,-170.25");
    EXPECT_EQ(lines[29], "\"Arial\",9,0,-1");  // font of text 1
    EXPECT_EQ(lines[30], "0,-1,0");            // underline, strikethrough, fore colour
    EXPECT_EQ(lines[31], "2.5,0.02,-1.6e-19,9.81,30000,3");
    EXPECT_EQ(lines[34], "\"f\",\"Fs\",\"T ressort\"");
    EXPECT_EQ(lines[35], "40");
    EXPECT_EQ(lines.back(), "0,0");  // point 40's accelerations, never computed
}

// Starts from a default state so that only the edited records differ from a file the writer
// produced.
TEST(SimulationFile, EmptyItemsReadAsZeroAndTextsMayHoldCommasAndLineBreaks) {
    Document s;
    TrajectoryTable t;
    std::string text = written(s, t, false);
    auto lines = linesOf(text);
    // The CR LF inside the quoted name is added after splitting, so joined() produces a record
    // whose quoted text spans two physical lines, which the reader must not take as the record's
    // end.
    lines[0] = ",,7200,,65535";             // area: three empty items
    lines.back() = "\"a,b\",\"c\r\nd\",e";  // names: quoted comma and line break, bare text
    ASSERT_EQ(readInto(joined(lines), s, t, false), 0);
    EXPECT_EQ(s.model.frame.drawLeft, 0);
    EXPECT_EQ(s.model.frame.drawRight, 0);
    EXPECT_EQ(s.model.frame.drawBottom, 7200);
    EXPECT_EQ(s.forces.list.fluidFriction.name, "a,b");
    EXPECT_EQ(s.forces.list.solidFriction.name, "c\r\nd");
    EXPECT_EQ(s.forces.list.springTension.name, "e");
}

TEST(SimulationFile, EveryTruncationAtALineEndIsInputPastEndWithWhatWasReadKept) {
    const Rich rich;
    const auto lines = linesOf(written(rich.state, rich.table, true));
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        SCOPED_TRACE("lines kept: " + std::to_string(kept));
        const std::vector<std::string> head(lines.begin(), lines.begin() + kept);
        Document s;
        TrajectoryTable t;
        ASSERT_EQ(readInto(joined(head), s, t), err::kInputPastEnd);
        // However early the read stops, the point count never passes the table's last index.
        EXPECT_LE(t.pointCount(), t.lastIndex());
        if (kept >= 1) {
            EXPECT_EQ(s.model.frame.drawBottom, 7200.25);
        }
        if (kept >= 9) {
            EXPECT_EQ(s.forces.list.at(2).name, rich.state.forces.list.at(2).name);
        }
        if (kept >= 32) {
            EXPECT_EQ(s.model.N, 30000);
        }
        if (kept > 36) {
            EXPECT_EQ(t.x(1), rich.table.x(1));
        }
    }
}

// "12,345" has two items and no line end: the area record stops at its third item, after drawLeft
// and drawRight are stored. drawBottom keeps its default.
TEST(SimulationFile, ATruncatedRecordKeepsTheItemsBeforeTheGap) {
    Document s;
    TrajectoryTable t;
    ASSERT_EQ(readInto("12,345", s, t), err::kInputPastEnd);
    EXPECT_EQ(s.model.frame.drawLeft, 12);
    EXPECT_EQ(s.model.frame.drawRight, 345);
    EXPECT_EQ(s.model.frame.drawBottom, Document{}.model.frame.drawBottom);
}

// One edit to a written file: the line index and 0-based item index to replace, the replacement
// text, and the error number the read must raise.
struct Malformed {
    const char* what;
    std::size_t line;
    std::size_t item;
    const char* replacement;
    int error;
};

// Finds the item by counting commas, so replaceItem("1,0,1,1", 2, "x") gives "1,0,x,1". Commas
// inside quoted texts are counted too, so the index is only right up to the first quoted comma.
std::string replaceItem(const std::string& line, std::size_t item, const std::string& by) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < item; ++i) from = line.find(',', from) + 1;
    const std::size_t to = line.find(',', from);
    return line.substr(0, from) + by + (to == std::string::npos ? "" : line.substr(to));
}

// Each case changes one item of the rich file. The read must fail with that case's error, and
// after any failure no count may exceed its array.
TEST(SimulationFile, MalformedItemsRaiseTheirErrorAtThatItem) {
    const Malformed cases[] = {
        {"a text for a number", 0, 0, "\"abc\"", err::kTypeMismatch},
        {"letters after digits", 0, 2, "12x", err::kTypeMismatch},
        {"a blank inside a number", 1, 0, "0 5", err::kTypeMismatch},
        {"a lone sign", 3, 5, "-", err::kTypeMismatch},
        {"a text for an integer", 5, 4, "\"deux\"", err::kTypeMismatch},
        {"a 16-bit count too large", 5, 4, "40000", err::kOverflow},
        {"a single out of range", 4, 0, "1e39", err::kOverflow},
        {"a double out of range", 4, 1, "1e400", err::kOverflow},
        {"a colour out of range", 0, 4, "4294967296", err::kOverflow},
        {"a force point", 7, 0, "--1", err::kTypeMismatch},
        {"a text for the point count", 35, 0, "\"many\"", err::kTypeMismatch},
        {"more points than the arrays", 35, 0, "60", err::kSubscript},
        // Values the engine cannot use: a count below zero would shift every later record, a
        // time step or a scale that is not positive would divide by zero or never advance.
        {"N below zero", 31, 4, "-5", err::kBadFileFormat},
        {"N beyond the dialog's range", 31, 4, "1e12", err::kBadFileFormat},
        {"a time step of zero", 31, 1, "0", err::kBadFileFormat},
        {"a negative time step", 31, 1, "-0.01", err::kBadFileFormat},
        {"an unknown motion kind", 31, 5, "11", err::kBadFileFormat},
        {"a negative motion kind", 31, 5, "-1", err::kBadFileFormat},
        {"a length scale of zero", 6, 0, "0", err::kBadFileFormat},
        {"a negative velocity scale", 6, 1, "-0.01", err::kBadFileFormat},
        {"a force scale of zero", 6, 2, "", err::kBadFileFormat},
        {"a negative field scale", 6, 3, "-25", err::kBadFileFormat},
        {"a force count below zero", 5, 0, "-1", err::kBadFileFormat},
        {"a rectangle count below zero", 5, 1, "-1", err::kBadFileFormat},
        {"a circle count below zero", 5, 2, "-2", err::kBadFileFormat},
        {"a line count below zero", 5, 3, "-1", err::kBadFileFormat},
        {"a text count below zero", 5, 4, "-1", err::kBadFileFormat},
        {"a point count below zero", 35, 0, "-3", err::kBadFileFormat},
    };
    const Rich rich;
    const auto lines = linesOf(written(rich.state, rich.table, true));
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = lines;
        changed[c.line] = replaceItem(changed[c.line], c.item, c.replacement);
        // Adds points 41 to 60, three records each, so the file holds all 60 points its count
        // claims and only the table's size stops the read.
        if (std::string(c.what) == "more points than the arrays") {
            // The points that are there, then 20 more than the table can take.
            for (long i = 41; i <= 60; ++i) {
                changed.insert(changed.end(), {"1,2", "3,4", "5,6"});
            }
        }
        Document s;
        TrajectoryTable t;
        EXPECT_EQ(readInto(joined(changed), s, t), c.error);
        // Whatever happened, nothing counts beyond its array.
        EXPECT_LE(t.pointCount(), t.lastIndex());
        EXPECT_LE(s.forces.list.count, ForceList::kCapacity);
        EXPECT_LE(s.annotations.circleCount, Annotations::kCircleCapacity);
        EXPECT_LE(s.annotations.rectangleCount, Annotations::kRectangleCapacity);
        EXPECT_LE(s.annotations.lineCount, Annotations::kLineCapacity);
        EXPECT_LE(s.annotations.textCount, Annotations::kTextCapacity);
    }
}

// With arrays 0..25, point 26 does not fit: the read raises kSubscript after storing points up to
// 25, their accelerations included.
TEST(SimulationFile, PointsBeyondTheArraysStopAtTheFirstOneThatDoesNotFit) {
    const Rich rich;
    const std::string text = written(rich.state, rich.table, true);
    Document s;
    TrajectoryTable t;
    // Arrays 0..25 for a file of 40 points.
    ASSERT_EQ(readInto(text, s, t, true, 25), err::kSubscript);
    EXPECT_EQ(t.pointCount(), 25);
    EXPECT_EQ(t.x(25), rich.table.x(25));
    EXPECT_EQ(t.ay(25), rich.table.ay(25));

    // With a handler, the records are handed over one by one, and the reading stops when it
    // says to leave.
    std::vector<int> errors;
    // The table is resized again because it is reused after the first read.
    t.redimension(25);
    std::istringstream in(text);
    // The handler gets each error: it answers Retry twice and Leave the third time. readSimulation
    // then returns false, and the retries store no point beyond 25.
    const bool finished = readSimulation(
        in, SimulationParts{s.model, s.forces, s.annotations}, t, true, [&](const VbError& e) {
            errors.push_back(e.number());
            return errors.size() < 3 ? ErrorAction::Retry : ErrorAction::Leave;
        });
    EXPECT_FALSE(finished);
    EXPECT_EQ(errors, (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(t.pointCount(), 25);
}

// The count becomes 21 and 18 forces are inserted after the three written ones. Forces 4 to 20 are
// stored, and the 21st raises kSubscript with the list full.
TEST(SimulationFile, MoreForcesThanTheListStopAtTheTwentyFirst) {
    Rich rich;
    auto lines = linesOf(written(rich.state, rich.table, false));
    lines[5] = replaceItem(lines[5], 0, "21");
    lines.insert(lines.begin() + 10, 18, "1,2,3,4,255,\"Fx\"");
    Document s;
    TrajectoryTable t;
    ASSERT_EQ(readInto(joined(lines), s, t, false), err::kSubscript);
    EXPECT_EQ(s.forces.list.count, ForceList::kCapacity);
    EXPECT_EQ(s.forces.list.at(20).name, "Fx");
}

// A lone CR LF is an empty first record; the file still ends before the later records, so it is
// input past end as well.
TEST(SimulationFile, AnEmptyStreamIsInputPastEnd) {
    Document s;
    TrajectoryTable t;
    EXPECT_EQ(readInto("", s, t), err::kInputPastEnd);
    EXPECT_EQ(readInto("\r\n", s, t), err::kInputPastEnd);
}

// The friction record comes after every other record. The bytes before it equal the file of the
// default state, whose mode writes no record, so a reader that stops there sees a file it knows.
TEST(SimulationFile, TheFrictionModeIsATrailingRecordThatOlderFilesDoWithout) {
    Rich rich;
    const std::string without = written(rich.state, rich.table, true);
    for (int mode : {friction::kFluid, friction::kSolid}) {
        for (bool withTrajectory : {false, true}) {
            SCOPED_TRACE(std::to_string(mode) + (withTrajectory ? " tra" : " dat"));
            rich.state.model.frictionMode = mode;
            const std::string text = written(rich.state, rich.table, withTrajectory);
            // The records an older reader knows are the same bytes: it stops before the last one.
            const std::string known = written(Rich().state, rich.table, withTrajectory);
            ASSERT_EQ(text.substr(0, known.size()), known);
            EXPECT_EQ(text.substr(known.size()), "\"frottement\"," + std::to_string(mode) + "\r\n");
            Document back;
            TrajectoryTable table;
            ASSERT_EQ(readInto(text, back, table, withTrajectory), 0);
            EXPECT_EQ(back.model.frictionMode, mode);
            if (withTrajectory) test::expectSameTable(table, rich.table);
        }
    }
    // A file without the record (an older one, or one without friction) has no friction mode.
    Document back;
    // The mode is preset to kSolid to show that a file without the record resets it to kNone
    // instead of leaving it as it was.
    back.model.frictionMode = friction::kSolid;
    TrajectoryTable table;
    ASSERT_EQ(readInto(without, back, table), 0);
    EXPECT_EQ(back.model.frictionMode, friction::kNone);
}

// Only a line tagged "frottement" after the last record is read as the friction mode. Other
// trailing lines are ignored without error, while a bad or missing mode value is reported.
TEST(SimulationFile, WhatFollowsTheLastRecordIsReadOnlyWhenItIsTheFrictionRecord) {
    Rich rich;
    rich.state.model.frictionMode = friction::kFluid;
    const std::string tra = written(rich.state, rich.table, true);
    const std::string dat = written(rich.state, rich.table, false);
    struct Case {
        const char* what;
        std::string text;
        bool withTrajectory;
        int error;
        int frictionMode;
    };
    // "dat.size() - 3" drops the one-digit mode and its CR LF, leaving the record's text through
    // its last comma.
    const Case cases[] = {
        // A trajectory file read as a data file (its name in upper case): the points follow
        // record 17 and are left alone, and so is the friction record after them.
        {"points after record 17", tra, false, 0, friction::kNone},
        {"a blank line after the last record", dat + "\r\n", false, 0, friction::kFluid},
        {"another program's line", dat.substr(0, dat.rfind("\"frottement\"")) + "\"x\",5\r\n",
         false, 0, friction::kNone},
        {"a friction mode that does not exist", dat.substr(0, dat.size() - 3) + "3\r\n", false,
         err::kBadFileFormat, friction::kNone},
        {"the tag without its value", dat.substr(0, dat.size() - 3), false, err::kInputPastEnd,
         friction::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document back;
        TrajectoryTable table;
        EXPECT_EQ(readInto(c.text, back, table, c.withTrajectory), c.error);
        EXPECT_EQ(back.model.frictionMode, c.frictionMode);
    }
}

// The three bytes are the UTF-8 byte order mark. With the whole mark in front, the file reads as
// if it were not there.
TEST(SimulationFile, AByteOrderMarkBeforeTheFirstRecordIsSkipped) {
    const Rich rich;
    const std::string text = written(rich.state, rich.table, true);
    Document back;
    TrajectoryTable table;
    ASSERT_EQ(readInto("\xEF\xBB\xBF" + text, back, table), 0);
    test::expectSameSimulation(back, rich.state);
    test::expectSameTable(table, rich.table);
    // Only the whole mark is skipped: anything else stays part of the first item.
    for (const char* start : {"\xEF\xBB", "\xEF", "\xBB\xBF"}) {
        SCOPED_TRACE(start);
        EXPECT_EQ(readInto(start + text, back, table), err::kTypeMismatch);
    }
}

// kMaxItemLength bounds one item, quotes included. A longer item, an unclosed quote, a run of zero
// bytes or leading blanks is refused with kBadFileFormat, however much input follows.
TEST(SimulationFile, AnItemLongerThan64KiBIsRefusedBeforeItFillsTheMemory) {
    Rich rich;
    auto lines = linesOf(written(rich.state, rich.table, false));
    struct Case {
        const char* what;
        std::size_t line;
        std::string item;
        int error;
    };
    const std::size_t longest = kMaxItemLength;
    const Case cases[] = {
        // The quotes count: a name of longest - 2 characters is the longest item there may be.
        {"the longest name", 7, "\"" + std::string(longest - 2, 'F') + "\"", 0},
        {"a name one longer", 7, "\"" + std::string(longest - 1, 'F') + "\"", err::kBadFileFormat},
        {"a name never closed", 7, "\"" + std::string(3 * longest, 'F'), err::kBadFileFormat},
        {"a number of 64 KiB of digits", 31, "1" + std::string(longest, '0'), err::kBadFileFormat},
        {"bytes of zero, as a device gives them", 0, std::string(4 * longest, '\0'),
         err::kBadFileFormat},
        {"blanks before a number", 0, std::string(longest, ' ') + "1", err::kBadFileFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto changed = lines;
        changed[c.line] = c.line == 7
                              ? changed[c.line].substr(0, changed[c.line].rfind(',') + 1) + c.item
                              : replaceItem(changed[c.line], 0, c.item);
        Document back;
        TrajectoryTable table;
        EXPECT_EQ(readInto(joined(changed), back, table, false), c.error);
        if (c.error == 0) {
            EXPECT_EQ(back.forces.list.at(1).name.size(), longest - 2);
        }
    }
}

// A stream whose reads fail after `good` bytes, as a disk that stops answering.
class FailingBuffer : public std::streambuf {
public:
    // The get area covers only the first `good` bytes. Reading past them calls underflow, which
    // throws, as a disk failing partway would.
    FailingBuffer(std::string bytes, std::size_t good) : m_bytes(std::move(bytes)), m_good(good) {
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + m_good);
    }

protected:
    int_type underflow() override {
        throw std::ios_base::failure("read error", std::io_errc::stream);
    }

private:
    std::string m_bytes;
    std::size_t m_good;
};

TEST(SimulationFile, AReadThatFailsIsTheDevicesInputOutputError) {
    const Rich rich;
    const std::string text = written(rich.state, rich.table, true);
    // Failures at the first byte, inside the first record, and halfway through the points.
    for (std::size_t good : {std::size_t{0}, std::size_t{5}, text.size() / 2}) {
        SCOPED_TRACE(good);
        FailingBuffer buffer(text, good);
        std::istream in(&buffer);
        Document s;
        TrajectoryTable t;
        t.redimension(50);
        try {
            readSimulation(in, SimulationParts{s.model, s.forces, s.annotations}, t, true);
            // Reached only when no VbError was raised, meaning the failing read went unnoticed.
            ADD_FAILURE() << "read to the end";
        } catch (const VbError& e) {
            // std::istream catches an exception from its buffer and sets badbit. The reader is
            // expected to report that as kDeviceIo, whatever point the read had reached.
            EXPECT_EQ(e.number(), err::kDeviceIo);
        }
    }
}

}  // namespace
}  // namespace velmora
