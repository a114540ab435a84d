/*
 * Builds project data files in memory, so that a reader can be given any format version and files
 * damaged at a chosen line. Record methods pass each field through one version check and append it
 * to a single growing text, so the order of the calls is the order of the file. Two ready-made
 * projects are put together from these records; one comes back as bytes, the other as the builder,
 * which still knows where its count lines stand. The split, join and replace helpers then work on
 * the finished bytes.
 */
#pragma once
// Writes project data files in the layout of any format version, line by
// line from the record tables, independent of the program's writer: a line
// is written when the file's version has it ("from" at or below the
// version; lines of 1000 always).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/NumText.h"
#include "common/Text.h"

inline std::string N(int v) { return NumText::FromDouble(v); }

// The lines of a file that ends every line with CR LF, and back.
inline std::vector<std::string> SplitLines(const std::string& bytes)
{
    // Works on CP932 bytes as well: the second byte of a double-byte character is 0x40 or higher,
    // so it cannot pass for CR or LF. Text after the last CR LF is dropped, and empty input gives
    // no lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// The lines with line `at` (0-based) replaced.
inline std::string Replaced(std::vector<std::string> lines, std::size_t at, const std::string& line)
{
    // `at` is not checked and must be below lines.size(). The vector is a copy, so one split file
    // can serve for many replacements.
    lines[at] = line;
    return JoinLines(lines);
}

// Fields added in later versions sit between older ones, so a new line belongs at its place in the
// record, not at the end. Nothing checks that records agree: the id lists, the floor and beam
// numbers and the counts must be matched by the caller.
class Layout {
public:
    explicit Layout(int32_t version, std::string versionText = "")
        : v_(version)
    {
        S(1000, "ウェルコル情報取り込みシステムデータファイル");
        // versionText changes only what the file says of itself; `version` still decides which
        // lines are written, so the two can disagree on purpose. An empty versionText means the
        // number, so an empty version field cannot be made here.
        S(1000, versionText.empty() ? N(version) : versionText);
    }

    bool Has(int from) const { return from <= 1000 || v_ >= from; }
    void L(int from, const std::string& text)
    {
        if (!Has(from)) return;
        text_ += text + "\r\n";
        // Counts one line per call, so `text` must not hold a CR LF of its own, or later count
        // line numbers would be too low.
        ++lines_;
    }
    // Quotes inside `text` are written as they are, not doubled.
    void S(int from, const std::string& text) { L(from, "\"" + text + "\""); }
    // A count line; its 0-based line number is kept in CountLines().
    void C(int from, int n)
    {
        if (Has(from)) countLines_.push_back(lines_);
        L(from, N(n));
    }
    void Ids(int from, std::initializer_list<int> ids)
    {
        C(from, static_cast<int>(ids.size()));
        for (int id : ids) L(from, N(id));
    }
    // Files of later versions carry lines this reader does not know.
    void Trailer(int from = 1200)
    {
        // Tagged 1000 because the test on v_ has already chosen the version. They come before the
        // end mark, so a reader has to skip to the mark to find the next record.
        if (v_ > 1240) {
            S(1000, "未来の項目");
            L(1000, "42");
        }
        S(from, "$$-+-$$");
    }
    // Adds no CR LF and leaves lines_ alone, so count line numbers kept after it do not include
    // this text.
    void Raw(const std::string& text) { text_ += text; }

    // A floor whose fields all differ from an empty record's.
    void Floor(int id, const std::string& name, std::initializer_list<int> girs, int dispOrder)
    {
        L(1000, N(id));
        S(1000, name);
        S(1000, "");
        L(1001, "1.5");
        L(1001, "2.5");
        L(1004, "#TRUE#");
        L(1004, "10");
        L(1004, "20");
        Ids(1000, girs);
        // An empty list still writes its count line, "0", and that line is kept in CountLines()
        // too.
        Ids(1200, {});
        S(1205, "24/01/02");
        S(1205, "担当");
        S(1208, "物件*****@*****二行目");
        L(1208, "1");
        L(1210, "1");
        L(1213, "2");
        L(1215, "1");
        L(1215, "0");
        L(1218, N(dispOrder));
        L(1219, "3.5");
        Ids(1223, {});
        L(1224, "1");
        for (int i = 0; i < 13; ++i) L(1226, i == 0 ? "1" : "0");
        L(1227, "1");
        Ids(1229, {});
        L(1233, "0");
        L(1233, "1");
        L(1233, "0");
        L(1234, "7");
        Trailer();
    }

    // span is text, so a fraction such as "6000.4" reaches the file unchanged. slvs must name the
    // openings later written with this beam's id.
    void Beam(int floor, int id, const std::string& name, int girType, const std::string& span,
              std::initializer_list<int> slvs, int sekkei, int jointUse)
    {
        L(1000, N(floor));
        L(1000, N(id));
        S(1000, name);
        L(1000, "4");
        L(1000, "0");
        L(1002, N(girType));
        L(1000, span);
        L(1006, "1");
        L(1000, "300.6");
        L(1000, "0");
        for (int i = 0; i < 12; ++i) L(1000, "0");
        Ids(1000, slvs);
        L(1200, "8000");
        L(1200, "2500.4");
        L(1201, "120.26");
        S(1202, "X1");
        S(1203, "SS400");
        L(1203, "3");
        S(1203, "400*200*8*13");
        L(1203, "0");
        S(1203, "");
        L(1203, "0");
        for (int i = 0; i < 6; ++i) S(1203, "");
        L(1204, "0");
        L(1204, "0");
        L(1205, "2");
        L(1205, "1");
        S(1205, "520");
        L(1205, "0");
        S(1205, "");
        L(1205, "800");
        S(1205, "150");
        L(1205, "0.5");
        S(1205, "");
        L(1207, "0");
        L(1207, "0");
        L(1208, "1");
        L(1208, "0");
        L(1208, "0");
        S(1208, "");
        L(1208, "0");
        S(1208, "");
        L(1208, "0");
        L(1208, "0");
        L(1208, "15");
        L(1208, "1");
        L(1208, N(sekkei));
        L(1210, "1");
        L(1212, "1.5");
        L(1214, "0");
        L(1215, N(jointUse));
        S(1220, "");
        L(1235, "1");
        L(1235, "80");
        L(1235, "1");
        L(1235, "500");
        L(1235, "1");
        L(1235, "2000");
        L(1235, "1");
        L(1235, "2");
        L(1235, "12.5");
        L(1240, "3");
        L(1240, "4.5");
        L(1240, "1");
        L(1240, "6.5");
        Trailer();
    }

    void Opening(int floor, int gir, int id, int kind, const std::string& name, int jointC)
    {
        L(1000, N(floor));
        L(1000, N(gir));
        L(1000, N(id));
        L(1000, "1500.4");
        L(1000, "150");
        L(1000, "200.26");
        L(1000, N(kind));
        L(1000, "0");
        L(1000, "0");
        L(1000, "150");
        L(1000, "0");
        L(1000, "0");
        L(1003, "3");
        L(1005, "0");
        L(1200, N(jointC));
        S(1205, "");
        S(1206, "");
        for (const char* f : {"1.5", "2.5", "3.5", "4.5", "5.5", "6.5"}) L(1206, f);
        L(1206, "1");
        S(1209, "");
        L(1211, "0");
        L(1211, "0");
        L(1225, "0");
        L(1228, "33.3");
        L(1232, "2");
        // Ten different values, 10 to 100, so two fields read in the wrong order would show.
        for (int i = 1; i <= 10; ++i) L(1236, N(10 * i));
        S(1238, name);
        Trailer();
    }

    // Two floors; beams 1 (girder, two openings) and 2 (cantilever) on the
    // first, beam 3 (small beam, typed forces) on the second; openings of
    // kind 1 (ring "150J").
    static std::string Sample(int32_t version, const std::string& versionText = "")
    {
        Layout o(version, versionText);
        o.L(1000, "2");
        o.L(1000, "2");
        o.Floor(1, "1F", {1, 2}, 0);
        o.Floor(2, "2F", {3}, 5);
        o.S(1200, "補助線");
        o.L(1200, "1");
        // The id of the one auxiliary line, not a second count.
        o.L(1200, "9");
        for (const char* f : {"1", "9", "0", "0", "1000", "0"}) o.L(1200, f);
        o.Trailer();
        o.S(1000, "梁");
        o.L(1000, "3");
        o.L(1000, "3");
        o.Beam(1, 1, "G1", 0, "6000.4", {1, 2}, 1, 0);
        o.Beam(1, 2, "C1", 2, "2500", {}, 1, 0);
        o.Beam(2, 3, "B1", 1, "4000", {3}, 0, 0);
        o.S(1000, "スリーブ");
        o.L(1000, "3");
        o.L(1000, "3");
        o.Opening(1, 1, 1, 1, "150J", 0);
        o.Opening(1, 1, 2, 1, "150J", 1);
        o.Opening(2, 3, 3, 1, "150J", 0);
        o.S(1222, "補助文字");
        o.L(1222, "0");
        o.L(1000, "0");
        return Text::ToCp932(o.text_);
    }

    void AuxLine(int floor, int id)
    {
        for (int f : {floor, id, 10 * id, 20 * id, 30 * id, 40 * id}) L(1200, N(f));
        Trailer();
    }

    void AuxText(int floor, int id, const std::string& text)
    {
        L(1222, N(floor));
        L(1222, N(id));
        L(1222, "255");  // colour
        L(1222, "0.5");  // Geom6
        L(1222, "2");    // font index
        for (const char* g : {"1", "2", "3", "4", "5"}) L(1222, g);
        S(1222, text);
        L(1222, "1");  // text flag
        S(1230, "ＭＳ ゴシック");
        // With the default of 1200, versions 1200 to 1221 would get an end mark for a text record
        // they do not have.
        Trailer(1222);
    }

    // Three floors, two auxiliary lines, seven beams, nine openings, two
    // auxiliary texts: every section and every list holds something.
    static Layout ThreeFloors(int32_t version, const std::string& versionText = "")
    {
        Layout o(version, versionText);
        o.C(1000, 3);
        o.L(1000, "3");
        o.Floor(1, "1F", {1, 2, 3}, 1);
        o.Floor(2, "2F", {4, 5}, 2);
        o.Floor(3, "3F", {6, 7}, 3);
        o.S(1200, "補助線");
        o.C(1200, 2);
        // Two lines but 4 here: the auxiliary lines have ids 1 and 2 and the auxiliary texts 3 and
        // 4, so 4 is the highest id of both kinds.
        o.L(1200, "4");
        o.AuxLine(1, 1);
        o.AuxLine(2, 2);
        o.S(1000, "梁");
        o.C(1000, 7);
        o.L(1000, "7");
        const std::initializer_list<int> slvs[] = {{1, 2}, {3}, {}, {4, 5}, {6}, {7, 8}, {9}};
        // Beams 1 to 3 go on floor 1, 4 and 5 on floor 2, 6 and 7 on floor 3, as the floors' lists
        // above say. Types run 0, 1, 2 and round again, and spans go from 3500 to 6500.
        for (int b = 1; b <= 7; ++b)
            o.Beam(b <= 3 ? 1 : b <= 5 ? 2 : 3, b, "G" + N(b), (b - 1) % 3, N(3000 + 500 * b), slvs[b - 1], b % 2, 0);
        o.S(1000, "スリーブ");
        o.C(1000, 9);
        o.L(1000, "9");
        // The reverse of slvs and to be changed with it: openings 4 and 5 name beam 4, whose list
        // is {4, 5}. Beam 3 does not appear, as its list is empty.
        const int beamOf[] = {1, 1, 2, 4, 4, 5, 6, 6, 7};
        for (int i = 1; i <= 9; ++i) {
            const int b = beamOf[i - 1];
            o.Opening(b <= 3 ? 1 : b <= 5 ? 2 : 3, b, i, 1, "150J", i % 2);
        }
        o.S(1222, "補助文字");
        o.C(1222, 2);
        o.AuxText(1, 3, "注記一");
        o.AuxText(3, 4, "注記二");
        o.L(1000, "0");
        return o;
    }

    std::string Bytes() const { return Text::ToCp932(text_); }
    // 0-based line numbers of every count line written.
    const std::vector<int>& CountLines() const { return countLines_; }

private:
    int32_t v_;
    std::string text_;
    int lines_ = 0;
    std::vector<int> countLines_;
};
