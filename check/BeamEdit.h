#pragma once
// One edit of the current beam as the beam page makes it: the field and the
// value given. The editor applies the field's rules (BeamRules). No Qt.
#include <cstdint>
#include <string>

enum class BeamField : uint8_t {
    // member data; the list index (Kind) or the value
    Kouzou,
    Kind,  // GirType, from the kind list's index (0 大梁, 1 小梁, 2 片持梁, other none)
    Kata,
    Name,
    Tori,
    Series,
    SeriesLF,
    SeriesRG,
    Size,  // typed sizes: a built-up one normalised, the stored one no edit
    SizeLF,
    SizeRG,  // kept as typed
    BuiltSize,  // a size from the built-up dialog, taken as it is
    BuiltSizeLF,
    Zai,
    ZaiLF,
    ZaiRG,
    RCHarisei,
    RCHariseiLF,
    RCHariseiRG,
    // loading
    Span,
    FutanHaba,
    YukaKajyuOn,
    YukaKajyu,
    Lw,
    DirectLambdaOn,
    DirectLambda,
    DirectDeltaOn,
    DirectDelta,
    Use4,
    ToubunOn,
    Toubun,
    Sekkei,
    // joints and end members
    JointLF,
    JointDisLF,
    JointRG,
    JointDisRG,
    JointUse,
    MemberLF,
    MemberRG,
    // the zone study's diameters: text the diameter, number 1 left out, 0 taken in
    HoleExcluded,
    HoleExcludedAgain,  // listed once more, even when listed
    HoleExcludeCleared,
    // the list's view state of the beam's rows
    Collapsed,
};

struct BeamEdit {
    BeamField field = BeamField::Name;
    double number = 0;  // a value, a flag (1 on, 0 off) or a list's index
    std::string text = {};  // a name, grid line, size, grade or diameter
    // The page shown from the store: the defaults of a choice are not applied.
    bool filling = false;
    // A series set while the page is shown keeps the member's size.
    bool keepSize = false;
};
