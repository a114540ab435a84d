// Writes the seed corpus of the data-file fuzz target: files of several
// format versions, the current one by the program's own writer, and damaged
// files the reader refuses whole (named "damaged-…").
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/clsWELKORData.h"
#include "projectfile/Layout.h"
#include "support/SampleProject.h"

namespace {

// Binary mode keeps CR LF pairs and NUL bytes exactly as passed, and truncation replaces a file
// left by an earlier run.
void Save(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string CurrentProject()
{
    clsWELKORData s;
    s.prpExamineSys(true);
    FloorRecord f = SampleProject::Floor("2FL");
    f.Date = "24/05/06";
    // The value itself holds a CR LF and Japanese text, so the file carries a line break that does
    // not end a record.
    f.Bukken = "物件\r\n二行目";
    f.UseType = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    SampleProject::Add(s, f);
    FloorRecord f2;
    // A quote and a comma inside the name exercise the escaping of text fields. The other fields
    // of this floor keep their defaults.
    f2.FloorName = "R\"F,";
    s.AddFloor(f2);
    // The three kinds of beam, S and SRC, computed and typed forces.
    for (uint8_t type = 0; type < 3; ++type) {
        // For type 0, 1 and 2 this gives names G1, G2 and G3, kouzou 1, 2 and 1, series 1, 2 and
        // 3, and sekkei 1, 1 and 0. The first argument of Beam goes 1, 2, 1.
        SampleProject::BeamOptions options;
        options.name = "G" + std::string(1, static_cast<char>('1' + type));
        options.tori = "X1Y1";
        options.kouzou = type == 1 ? 2 : 1;
        options.girType = type;
        options.series = type + 1;
        options.sekkei = type == 2 ? 0 : 1;
        GirderRecord g = SampleProject::Beam(1 + type % 2, options);
        SampleProject::Add(s, g);
        SleeveRecord o = SampleProject::WithRing(SampleProject::Opening(g), 1, "150J");
        o.MDLManual = 12.5;
        o.FigView = 1;
        SampleProject::Add(s, o);
    }
    AuxLineRecord a{1, 0, 0, 0, 1000, 0};
    s.AddAuxLine(a, nullptr);
    AuxTextRecord t;
    t.FloorID = 1;
    t.Text = "注記";
    t.FontName = "ＱＪベクトルフォント";
    s.AddAuxText(t, nullptr);
    return s.MakeDataBytes(3);
}

// The three-floor project broken in each way the reader must refuse.
void SaveDamaged(const std::string& folder)
{
    const Layout layout = Layout::ThreeFloors(1240);
    const std::string whole = layout.Bytes();
    // The list is const and each Replaced call starts from it, so one file never carries the
    // damage of another.
    const std::vector<std::string> lines = SplitLines(whole);
    const std::vector<int>& counts = layout.CountLines();
    const auto line = [&](int at) { return static_cast<std::size_t>(at); };
    Save(folder, "damaged-floor-count-negative.dat", Replaced(lines, line(counts.front()), "-1"));
    Save(folder, "damaged-list-count-text.dat", Replaced(lines, line(counts[1]), "x"));
    Save(folder, "damaged-opening-count-empty.dat", Replaced(lines, line(counts[counts.size() - 2]), ""));
    // 99999999999 is above 2147483647, the largest 32-bit signed value, so the count is all digits
    // and still does not fit.
    Save(folder, "damaged-last-count-huge.dat", Replaced(lines, line(counts.back()), "99999999999"));
    Save(folder, "damaged-lone-quote.dat", Replaced(lines, lines.size() / 2, "\""));
    // The search starts at the middle line and takes the first trailer from there on. Nothing else
    // ends the loop, so the layout must keep a trailer line in its second half.
    std::size_t trailer = lines.size() / 2;
    while (lines[trailer] != "\"$$-+-$$\"") ++trailer;
    Save(folder, "damaged-trailer.dat", Replaced(lines, trailer, "\"$$-+-$\""));
    Save(folder, "damaged-version-line.dat", Replaced(lines, 1, "\"abc\""));
    std::string nuls = whole;
    nuls.insert(nuls.size() / 2, std::string(64, '\0'));
    Save(folder, "damaged-nul.dat", nuls);
    // Multiplying before dividing keeps the cut near 60 percent: 1001 bytes leave 600.
    Save(folder, "damaged-cut.dat", whole.substr(0, whole.size() * 6 / 10));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_corpus FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Version 1240 is also among the layouts below, so that version is seeded both by the
    // program's writer and by Layout.
    Save(folder, "current-1240.dat", CurrentProject());
    for (int v : {1000, 1199, 1200, 1221, 1234, 1236, 1240, 1250})
        Save(folder, "layout-" + N(v) + ".dat", Layout::Sample(v));
    Save(folder, "layout-text-version.dat", Layout::Sample(0, "abc"));
    for (int v : {1000, 1240})
        Save(folder, "three-floors-" + N(v) + ".dat", Layout::ThreeFloors(v).Bytes());
    SaveDamaged(folder);
    return 0;
}
