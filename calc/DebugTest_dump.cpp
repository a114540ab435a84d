// The text lines of one candidate's result and the files of "数値チェック".
#include <fstream>
#include <utility>

#include "CalcResult.h"
#include "DebugTest.h"
#include "modWelkorCalc.h"
#include "common/Fault.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "data/DataFileIO.h"
#include "data/modWelkor.h"

namespace DebugTest {

namespace {

using Field = double CalcResult::*;
using Labelled = std::pair<const char*, Field>;

std::string Num(double v) { return NumText::FromDouble(v); }

// A quotient to 2 decimals; "-" where the divisor is 0, since a check that
// ended early leaves its limits at 0.
std::string Ratio(double value, double divisor)
{
    if (divisor == 0.0) return "-";
    return Num(zQJComProc::RoundCur(value / divisor, 2, 0));
}

// Every strength and force of the result, in the order the lines list them.
constexpr Labelled kAll[] = {
    {"e1=", &CalcResult::e1},         {"e2=", &CalcResult::e2},       {"Lh1=", &CalcResult::Lh1},
    {"Malh=", &CalcResult::Malh},     {"Malhf=", &CalcResult::Malhf}, {"Qalh=", &CalcResult::Qalh},
    {"Mash=", &CalcResult::Mash},     {"Mashf=", &CalcResult::Mashf}, {"Qash=", &CalcResult::Qash},
    {"Muh=", &CalcResult::Muh},       {"Muhf=", &CalcResult::Muhf},   {"Quh=", &CalcResult::Quh},
    {"Male=", &CalcResult::Male},     {"Qale=", &CalcResult::Qale},   {"Mase=", &CalcResult::Mase},
    {"Ze=", &CalcResult::Ze},         {"Qase=", &CalcResult::Qase},   {"Mue=", &CalcResult::Mue},
    {"Que=", &CalcResult::Que},       {"Que_Edge=", &CalcResult::Que_Edge},
    {"ω=", &CalcResult::W},           {"I=", &CalcResult::I},         {"Mdl=", &CalcResult::Mdl},
    {"Qdl=", &CalcResult::Qdl},       {"Mdsh1=", &CalcResult::Mdsh1}, {"Qdsh1=", &CalcResult::Qdsh1},
    {"Qk=", &CalcResult::Qk},         {"Qk'=", &CalcResult::Qk1},     {"Qk''=", &CalcResult::Qk2},
    {"Mdsh2=", &CalcResult::Mdsh2},   {"Qdsh2=", &CalcResult::Qdsh2}, {"Mduh1=", &CalcResult::Mduh1},
    {"Qduh1=", &CalcResult::Qduh1},   {"Qm=", &CalcResult::Qm},       {"Qm'=", &CalcResult::Qm1},
    {"Qm''=", &CalcResult::Qm2},      {"X1=", &CalcResult::X1},       {"Mduh2=", &CalcResult::Mduh2},
    {"Qduh2=", &CalcResult::Qduh2},
};

void Add(std::vector<std::string>& lines, const CalcResult& r, std::initializer_list<Labelled> items)
{
    for (const auto& [label, field] : items) lines.push_back(label + Num(r.*field));
}

void LongTerm(std::vector<std::string>& lines, const CalcResult& r)
{
    Add(lines, r,
        {{"Malh=", &CalcResult::Malh}, {"Malhf=", &CalcResult::Malhf}, {"Qalh=", &CalcResult::Qalh},
         {"Mdl=", &CalcResult::Mdl}, {"Qdl=", &CalcResult::Qdl}, {"Mdl_Right=", &CalcResult::Mdl_Right},
         {"Qalh=", &CalcResult::Qalh}});
    lines.push_back("MQ判定=" + Ratio(r.Mdl, r.Mdl_Right));
    lines.push_back("Q判定=" + Ratio(r.Qdl, r.Qalh));
}

void ShortTerm(std::vector<std::string>& lines, const CalcResult& r)
{
    Add(lines, r,
        {{"Mash=", &CalcResult::Mash}, {"Mashf=", &CalcResult::Mashf}, {"Qash=", &CalcResult::Qash},
         {"Mds正加力=", &CalcResult::Mdsh1}, {"Qds正加力=", &CalcResult::Qdsh1},
         {"Mds負加力=", &CalcResult::Mdsh2}, {"Qds負加力=", &CalcResult::Qdsh2},
         {"Mds_Right=", &CalcResult::Mds_Right}, {"Qash=", &CalcResult::Qash}});
    lines.push_back("MQ判定正加力=" + Ratio(r.Mdsh1, r.Mds_Right));
    lines.push_back("Q判定正加力=" + Ratio(r.Qdsh1, r.Qash));
    lines.push_back("MQ判定負加力=" + Ratio(r.Mdsh2, r.Mds_Right));
    lines.push_back("Q判定負加力=" + Ratio(r.Qdsh2, r.Qash));
}

void Ultimate(std::vector<std::string>& lines, const CalcResult& r)
{
    Add(lines, r,
        {{"Muh=", &CalcResult::Muh}, {"Muhf=", &CalcResult::Muhf}, {"Quh=", &CalcResult::Quh},
         {"Mdu正加力=", &CalcResult::Mduh1}, {"Qdu正加力=", &CalcResult::Qduh1},
         {"Mdu負加力=", &CalcResult::Mduh2}, {"Qdu負加力=", &CalcResult::Qduh2},
         {"Mdu_Right=", &CalcResult::Mdu_Right}, {"Quh=", &CalcResult::Quh}});
    lines.push_back("MQ判定正加力=" + Ratio(r.Mduh1, r.Mdu_Right));
    lines.push_back("Q判定正加力=" + Ratio(r.Qduh1, r.Quh));
    lines.push_back("MQ判定負加力=" + Ratio(r.Mduh2, r.Mdu_Right));
    lines.push_back("Q判定負加力=" + Ratio(r.Qduh2, r.Quh));
}

void WriteQuoted(const std::string& path, const std::vector<std::string>& lines)
{
    DataFileWriter w;
    for (const std::string& line : lines) w.Text(line);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + path);
    out.write(w.Bytes().data(), static_cast<std::streamsize>(w.Bytes().size()));
    out.close();
    if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + path);
}

}  // namespace

std::vector<std::string> CandidateLines(const CalcResult& r, double holeDia, uint8_t ringType,
                                        const std::string& eRange)
{
    std::vector<std::string> lines;
    lines.reserve(79);
    lines.push_back("径=" + Num(holeDia) + ", タイプ=" + modWelkor::GetRingTypeLetter(ringType) +
                    ", Ln=" + r.RangeText + ", E=" + eRange);
    lines.push_back("1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= " + Num(r.D / 2 - r.eAllow) + "～" +
                    Num(r.D / 2 + r.eAllow));
    for (const auto& [label, field] : kAll) lines.push_back(label + Num(r.*field));
    lines.emplace_back();
    LongTerm(lines, r);
    lines.emplace_back();
    ShortTerm(lines, r);
    lines.emplace_back();
    Ultimate(lines, r);
    return lines;
}

void WriteCandidateFiles(const std::string& folder, double holeDia, modWelkorCalc::RingCandidates& candidates)
{
    std::vector<std::string> second;
    for (int32_t i = 1; i <= candidates.Count(); ++i) {
        CalcResult& r = candidates.results[i];
        modWelkorCalc::RoundResult(r);
        const auto lines = CandidateLines(r, holeDia, candidates.types[i], candidates.eRanges[i]);
        WriteQuoted(folder + "Rad" + candidates.marks[i] + ".txt", lines);
        second.push_back(lines[1]);
    }
    WriteQuoted(folder + "AllInfo.txt", second);
}

}  // namespace DebugTest
