#pragma once
// The application's shared state: the objects and values the original kept
// as globals of its main module, held in one object the program owns.
// Code reaches it through App(); the program installs its instance at
// start-up and tests install their own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/Installed.h"
#include "common/Services.h"
#include "common/zQJFile.h"
#include "common/zQJIni.h"
#include "common/Variant.h"
#include "data/FloorRecord.h"
#include "data/RolledSectionCache.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/clsWelkor.h"
#include "data/WELKOR_Para.h"
#include "data/zKTComMaterialDummy.h"

namespace modMain {

inline constexpr const char* kTitle = "ウェルコルⅡ工法検討システム4";

struct State {
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    zQJFile gobjFile;                               // file and path library
    zQJIni gobjIni;                                 // INI accessor (files of the writable folder)
    std::unique_ptr<clsWELKORData> gobjWelkorData;  // the open project
    clsWelkor gobjWelkor;                           // ring catalogue
    zKTComMaterialDummy gobjMaterial;               // steel grades
    std::string gstrProjectFile;                    // "" for a new project
    int32_t glngDBVersion = 0;
    // Ring family per hole diameter 100 … 600 (0 types 1-4, 1 types 5-7).
    std::array<uint8_t, 13> gbytUseType{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    bool gblnSpecialRing = false;
    bool gblnKiyakuOK = false;  // the terms of use were accepted when last shown (this run only)
    std::string gstrDataNewPath;
    ParaRecord gtypPara;           // WELKOR_Para.gtypPara: the parameter record of the run
    WELKOR_Para::ParaFileStamp gtypParaStamp;  // the file gtypPara was last read from
    RolledSectionCache rolledSections;  // rows of gstrDataNewPath already read
    Services* services = nullptr;  // not owned
};

// The installed state; throws std::logic_error when none is installed.
State& App();
// The open project, for reading: the editor (check/ProjectEditor) is the one
// that writes it.
const clsWELKORData& Project();
bool HasApp();
void Install(State* state);

// Installs a state for the life of the object and restores the previous one.
using ScopedState = Installed<State>::Scoped;

// Critical message, OK button, the program's title.
void MsgError(const std::string& text);
// Question with Yes and No only, the program's title: 6 Yes, 7 No.
int32_t MsgQuestion(const std::string& text);
int16_t MsgQuestionInt(const std::string& text);
// The value rounded to 3 decimals, half away from zero, as plain text.
std::string FormatNum3(double value);
int32_t pmtd_GetWelkorInfo(GirderRecord& girder, SleeveRecord& sleeve, double& number, List1<double>& list1,
                           List1<double>& list2, std::string& label, bool& flag1, bool& flag2);
bool ReturnFalse(const Variant& a, const Variant& b);
void EmptyVariant(Variant& value);
double ZeroValue(const Variant& value);
// The beam's kind (GirType) as a loosely typed value; Variant keeps bytes as integers.
Variant ByteToVariant(const GirderRecord& girder);

} // namespace modMain
