#pragma once
// The parameter file "WELKORPara.ini": settings of the drawing link and the
// default floor load. Read afresh before every evaluation of an opening; the
// program never writes it.
//
// A default-constructed ParaRecord is all zeros (the state of the run before
// its first reading); ReadParaFile first puts the built-in defaults in and
// then the file's values. Fields that come from the file carry the name of
// their key.
#include <cstdint>
#include <memory>
#include <string>

#include "common/List1.h"
#include "data/zKTF5.h"

// One text conversion of [FileRead].
struct ParaTextConv {
    std::string Before;
    std::string After;
    bool operator==(const ParaTextConv&) const = default;
};

// One beam kind of [Master].
struct ParaKind {
    int32_t ID = 0;
    std::string Str;
    bool operator==(const ParaKind&) const = default;
};

// One [Mark<n>] section.
struct ParaMarkEntry {
    int32_t lngF5GroupeNo = 0;
    bool blnUseFlg = false;
    double dblDia = 0.0;
    bool operator==(const ParaMarkEntry&) const = default;
};

// Section [FileRead].
struct ParaFileRead {
    double Scan_Gosa = 0.0;
    List1<ParaTextConv> TextConv;  // "TextConv_Before"/"TextConv_After" & i
    List1<std::string> TextSplit;  // "TextSplit" & i
    uint8_t Span_TextJoinFlag = 0;
    double Span_TextJoin = 0.0;

    int32_t TextConvCt() const { return TextConv.Count(); }
    int32_t TextSplitCt() const { return TextSplit.Count(); }
};

// Section [Master]: how beam names, kinds and sizes are read from a drawing.
struct ParaMaster {
    uint8_t Import_UseFloor = 0;
    uint8_t ShapeH_PrioritySize = 0;
    std::string NameSep;
    std::string KindSizeSep;
    std::string SizeSep;
    std::string Ditto;
    List1<ParaKind> Kind;  // "Kind_ID"/"Kind_Str" & k
    int32_t Kind_etc = 0;
    std::string Girder_PartEdge;  // key "Girder_PartEdge " (with the blank)
    std::string Girder_PartLf;
    std::string Girder_PartRg;
    uint8_t ChkName_WideHalfChar = 0;
    uint8_t ChkName_CaseSensivity = 0;
    uint8_t ChkFigure_SolidLine = 0;
    double Gosa_Search = 0.0;
    double Gosa_FigureSize = 0.0;
    double Span_ConBracket = 0.0;
    double Span_ConColumn = 0.0;
    double Span_ConGirder = 0.0;
    double Span_NameToFigure = 0.0;
    uint8_t GirderUD = 0;

    int32_t KindCt() const { return Kind.Count(); }
};

// Section [Master], continued: layers, colours and line widths.
struct ParaLayerStyle {
    std::string LayCom_Column;
    std::string LayCom_Girder;
    int32_t ColumnColor = 0;
    uint8_t ColumnLWidth = 0;
    uint8_t ColumnView = 0;
    int32_t GirderColor = 0;
    uint8_t GirderLWidth = 0;
    uint8_t GirderView = 0;
    int32_t EtcColor = 0;
    uint8_t EtcLWidth = 0;
    uint8_t EtcView = 0;
    int32_t EtcBzColor = 0;
    uint8_t EtcBzLWidth = 0;
    uint8_t EtcBziew = 0;  // the key is spelt so
};

struct ParaRecord {
    // [Mark], first part
    uint8_t CalcMode = 0;
    double NValue = 0.0;      // floor load (N/m²)
    double NValueBeam = 0.0;
    int32_t ZaiDefaultGir = 0;
    int32_t ZaiDefaultBeam = 0;
    uint8_t JType = 0;
    uint8_t MType = 0;
    uint8_t RadRatioNume = 0;
    uint8_t RadRatioDeno = 0;
    uint8_t ZType = 0;
    uint8_t CalcWebTHRatio = 0;
    uint8_t HariseiChk = 0;
    uint8_t FutanArea = 0;
    uint8_t SoAarea = 0;

    ParaFileRead FileRead;
    ParaMaster Master;
    ParaLayerStyle LayerStyle;

    // [Mark], second part
    List1<ParaMarkEntry> Mark;        // [Mark1] … [Mark<Count>]
    std::shared_ptr<zKTF5> ShapeObj;  // made by the reader; none before
    int32_t RightNum = 0;
    double MinPitch = 0.0;     // pitch factor of steel beams
    double MinPitchSRC = 0.0;  // pitch factor of SRC beams (no key)
    uint8_t SenteiFlg = 0;
    double Z1_Gir = 0.0;
    double Z1_Beam = 0.0;
    double Z1_Kata = 0.0;
    double Z2_Gir = 0.0;
    double Z2_Beam = 0.0;
    double Z2_Kata = 0.0;
    uint8_t FutanhabaFlg = 0;
    uint8_t FugouMake = 0;
    std::string RubFont;
    double RubHeight = 0.0;
    double RubWidth = 0.0;
    double RubPitch = 0.0;
    uint8_t FileOutEtc = 0;
    uint8_t FileOutKeyPlan = 0;
    uint8_t FileOutGirder = 0;
    uint8_t FileOutSentei = 0;
    uint8_t FileOutSleeve = 0;
    uint8_t FileOutAssist = 0;

    int32_t MarkCt() const { return Mark.Count(); }
};

namespace WELKOR_Para {

// The one parameter record of the run (held by modMain::State): all zeros
// until the first evaluation, then the values of the last reading.
ParaRecord& gtypPara();

// What tells one state of the parameter file from another: edited,
// replaced, removed, created, or another file under the same relative name
// once the working folder changed.
struct ParaFileStamp {
    bool known = false;  // false until a reading, and when the file could not be examined
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;

    bool operator==(const ParaFileStamp&) const = default;
};

// ReadParaFile from the data folder unless the file is the one last read
// into the record (stamp known and unchanged); the stamp is taken before
// the reading, so a change during it is seen next time. One look at the
// file, no reading, when nothing changed. True when it read.
bool RefreshParaFile(ParaRecord& para, ParaFileStamp& stamp, const std::string& fileName);

// Fills the record with the built-in defaults and then, when the file
// exists, with its values. An empty folder means the data folder
// (WELKOR_Data::GetDataFolder, relative to the working folder). Never throws
// for a bad file: out-of-range Byte keys give 0 and list counts are bounded
// by what the file can hold.
void ReadParaFile(ParaRecord& para, const std::string& folder, const std::string& fileName);

// Registers the default shape group in gtypPara().ShapeObj (made first when
// there is none).
void MakeDefaultShapeGroup();

} // namespace WELKOR_Para
