// The ring-type table against the catalogue's own definitions of the types.
#include <gtest/gtest.h>

#include <string>

#include "data/RingFamily.h"
#include "data/modWelkor.h"

namespace {

struct Row {
    int32_t type;
    const char* letter;
    uint8_t family;
    uint8_t method;
    bool byModel;
    bool zoneRow;
    int masterFile;
    bool powerForm;
};

// 1 J, 2 C, 3 S, 4 M from the older database, 5 A, 6 B, 7 special from the newer;
// the newer rings' ultimate interaction takes the power form.
constexpr Row kRows[] = {
    {1, "J", 0, 1, false, true, 1, false}, {2, "C", 0, 1, false, true, 1, false},
    {3, "S", 0, 1, false, true, 1, false}, {4, "M", 0, 1, false, true, 1, false},
    {5, "A", 1, 2, false, true, 2, true},  {6, "B", 1, 2, false, true, 2, true},
    {7, "", 1, 2, true, false, 2, true},
};

TEST(RingFamily, EveryTypeOneToSeven)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.type);
        const RingFamily::TypeInfo* t = RingFamily::Find(r.type);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Type, r.type);
        EXPECT_EQ(std::string(t->Letter), r.letter);
        EXPECT_EQ(t->Family, r.family);
        EXPECT_EQ(t->CheckMethod, r.method);
        EXPECT_EQ(t->ByModel, r.byModel);
        EXPECT_EQ(t->ZoneRow, r.zoneRow);
        EXPECT_EQ(t->PowerForm, r.powerForm);
        EXPECT_EQ(RingFamily::FamilyOf(r.type), r.family);
        EXPECT_EQ(RingFamily::ByModel(r.type), r.byModel);
        EXPECT_EQ(RingFamily::PowerForm(r.type), r.powerForm);
        EXPECT_EQ(std::string(RingFamily::LetterOf(r.type)), r.letter);
        EXPECT_EQ(RingFamily::CheckMethodOf(r.type), r.method);
        EXPECT_EQ(RingFamily::MasterFileOf(r.type), r.masterFile);
        EXPECT_EQ(modWelkor::GetRingTypeLetter(static_cast<uint8_t>(r.type)), r.letter);
        // A floor's UseType value takes exactly the types of its family; 10 takes all.
        EXPECT_EQ(RingFamily::TypeInFamily(0, r.type), r.family == 0);
        EXPECT_EQ(RingFamily::TypeInFamily(1, r.type), r.family == 1);
        EXPECT_TRUE(RingFamily::TypeInFamily(RingFamily::kAnyFamily, r.type));
        EXPECT_FALSE(RingFamily::TypeInFamily(2, r.type));
    }
}

TEST(RingFamily, TypesOutsideTheTable)
{
    // Type 0: a model whose name carries no type letter.
    EXPECT_EQ(RingFamily::Find(0), nullptr);
    EXPECT_EQ(RingFamily::FamilyOf(0), 0);
    EXPECT_EQ(RingFamily::CheckMethodOf(0), 1);
    EXPECT_EQ(RingFamily::MasterFileOf(0), 1);
    EXPECT_FALSE(RingFamily::TypeInFamily(0, 0));
    EXPECT_FALSE(RingFamily::TypeInFamily(RingFamily::kAnyFamily, 0));
    EXPECT_FALSE(RingFamily::ByModel(0));
    EXPECT_FALSE(RingFamily::PowerForm(0));  // the linear form
    EXPECT_EQ(modWelkor::GetRingTypeLetter(0), "");
    for (const int32_t type : {8, 255, 256, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(RingFamily::Find(type), nullptr);
        EXPECT_EQ(RingFamily::FamilyOf(type), 0);
        EXPECT_EQ(RingFamily::CheckMethodOf(type), 0);  // the check ends at once
        EXPECT_EQ(RingFamily::MasterFileOf(type), 2);   // above 4 goes to the second file
        EXPECT_FALSE(RingFamily::TypeInFamily(RingFamily::kAnyFamily, type));
        EXPECT_FALSE(RingFamily::ByModel(type));
        EXPECT_FALSE(RingFamily::PowerForm(type));
    }
}

TEST(RingFamily, NamedTypesAreTheLetteredOnes)
{
    const struct {
        uint8_t type;
        const char* letter;
    } named[] = {
        {RingFamily::kTypeJ, "J"}, {RingFamily::kTypeC, "C"}, {RingFamily::kTypeS, "S"},
        {RingFamily::kTypeM, "M"}, {RingFamily::kTypeA, "A"}, {RingFamily::kTypeB, "B"},
    };
    for (const auto& n : named) {
        SCOPED_TRACE(n.letter);
        EXPECT_EQ(std::string(RingFamily::LetterOf(n.type)), n.letter);
        EXPECT_FALSE(RingFamily::ByModel(n.type));
    }
    // The special type is the one named by model, and it closes the table.
    EXPECT_TRUE(RingFamily::ByModel(RingFamily::kTypeSpecial));
    EXPECT_EQ(RingFamily::kFirstType, RingFamily::kTypeJ);
    EXPECT_EQ(RingFamily::kLastType, RingFamily::kTypeSpecial);
}

TEST(RingFamily, MarksNameTypeSevenByModel)
{
    EXPECT_EQ(modWelkor::GetRingMark(150, 1, ""), "150J");
    EXPECT_EQ(modWelkor::GetRingMark(450, 6, ""), "450B");
    EXPECT_EQ(modWelkor::GetRingMark(450, 7, "WX45"), "WX45");
    EXPECT_EQ(modWelkor::GetRingMark(300, 0, ""), "300");
}

} // namespace
