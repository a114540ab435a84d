// Writes the seed corpus of the data-file fuzz target: files of several
// format versions, the current one by the program's own writer, and damaged
// files the reader refuses whole (named "damaged-…").
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/clsWELKORData.h"
#include "projectfile/Layout.h"

namespace {

void Save(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string CurrentProject()
{
    clsWELKORData s;
    s.prpExamineSys(true);
    FloorRecord f;
    f.FloorName = "2FL";
    f.Date = "24/05/06";
    f.Person = "設計係員";
    f.Bukken = "物件\r\n二行目";
    f.Pitch = 1.5;
    f.PitchSRC = 3;
    f.HoleRatio = 0.5;
    f.WebRatioChk = f.HariseiChk = f.SoseikaChk = f.PrintFlag = f.CalcMode = 1;
    f.UseType = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    s.AddFloor(f);
    FloorRecord f2;
    f2.FloorName = "R\"F,";
    s.AddFloor(f2);
    for (uint8_t type = 0; type < 3; ++type) {
        GirderRecord g;
        g.FloorID = 1 + type % 2;
        g.Name = "G" + std::string(1, static_cast<char>('1' + type));
        g.GirType = type;
        g.Kouzou = type == 1 ? 2 : 1;
        g.Series = type + 1;
        g.Size = "400*200*8*13";
        g.Zai = "400";
        g.Span = 6000;
        g.Sekkei = type == 2 ? 0 : 1;
        g.Tori = "X1Y1";
        s.AddGirder(g, nullptr, true);
        SleeveRecord o;
        o.FloorID = g.FloorID;
        o.GirID = g.GirID;
        o.HolePos = 1500;
        o.Dia = 150;
        o.Henshin = 200;
        o.WelkorKind = 1;
        o.WelkorDia = 150;
        o.WelkorName = "150J";
        o.MDLManual = 12.5;
        o.FigView = 1;
        s.AddSleeve(o, nullptr);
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
    const std::vector<std::string> lines = SplitLines(whole);
    const std::vector<int>& counts = layout.CountLines();
    const auto line = [&](int at) { return static_cast<std::size_t>(at); };
    Save(folder, "damaged-floor-count-negative.dat", Replaced(lines, line(counts.front()), "-1"));
    Save(folder, "damaged-list-count-text.dat", Replaced(lines, line(counts[1]), "x"));
    Save(folder, "damaged-opening-count-empty.dat", Replaced(lines, line(counts[counts.size() - 2]), ""));
    Save(folder, "damaged-last-count-huge.dat", Replaced(lines, line(counts.back()), "99999999999"));
    Save(folder, "damaged-lone-quote.dat", Replaced(lines, lines.size() / 2, "\""));
    std::size_t trailer = lines.size() / 2;
    while (lines[trailer] != "\"$$-+-$$\"") ++trailer;
    Save(folder, "damaged-trailer.dat", Replaced(lines, trailer, "\"$$-+-$\""));
    Save(folder, "damaged-version-line.dat", Replaced(lines, 1, "\"abc\""));
    std::string nuls = whole;
    nuls.insert(nuls.size() / 2, std::string(64, '\0'));
    Save(folder, "damaged-nul.dat", nuls);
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
    Save(folder, "current-1240.dat", CurrentProject());
    for (int v : {1000, 1199, 1200, 1221, 1234, 1236, 1240, 1250})
        Save(folder, "layout-" + N(v) + ".dat", Layout::Sample(v));
    Save(folder, "layout-text-version.dat", Layout::Sample(0, "abc"));
    for (int v : {1000, 1240})
        Save(folder, "three-floors-" + N(v) + ".dat", Layout::ThreeFloors(v).Bytes());
    SaveDamaged(folder);
    return 0;
}
