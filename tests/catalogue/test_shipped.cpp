// The catalogue files the build makes from data/catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "common/NumText.h"
#include "data/UseType.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "file/TempDir.h"
#include "platform/db/Dao.h"
#include "support/FakeServices.h"

namespace {

const std::string kApp = WELKOR_APP_DIR;

struct Beam {
    std::string name;
    double D, B, tw, tf, r;
};

std::vector<Beam> Beams(const char* table)
{
    Dao::Database db = Dao::Database::OpenReadOnly(kApp + "DATA_new.mdb", modMain::kDbPassword);
    Dao::Recordset rs = db.OpenRecordset(std::string("SELECT * FROM \"") + table + "\"");
    std::vector<Beam> beams;
    for (; !rs.Eof(); rs.MoveNext())
        beams.push_back({rs.Field(1).AsText(), rs.Field(2).AsDouble(), rs.Field(3).AsDouble(),
                         rs.Field(4).AsDouble(), rs.Field(5).AsDouble(), rs.Field(6).AsDouble()});
    return beams;
}

class Shipped : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder::SetForTesting(kApp, tmp.Path());
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    TempDir tmp;
    FakeServices fake;
    ProgramCore program{&fake};
    modMain::State& app = program.app;
};

// The build makes the three catalogue files with one salt, so that start-up
// derives their key once; each opens with the program's password.
TEST(ShippedFiles, ShareOneSaltAndOpenWithThePassword)
{
    std::vector<std::string> salts;
    for (const char* file : {"DATA.mdb", "DATA_new.mdb", "DataWKR.mdb"}) {
        std::ifstream in(kApp + file, std::ios::binary);
        std::string salt(16, '\0');
        ASSERT_TRUE(in.read(salt.data(), 16)) << file;
        salts.push_back(salt);
        EXPECT_NO_THROW(Dao::Database::OpenReadOnly(kApp + file, modMain::kDbPassword)) << file;
    }
    EXPECT_EQ(salts[1], salts[0]);
    EXPECT_EQ(salts[2], salts[0]);
}

TEST_F(Shipped, FamiliesAndVersion)
{
    app.gbytUseType.fill(7);
    modMain::LoadUseTypeTable();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.gbytUseType, (std::array<uint8_t, 13>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(app.glngDBVersion, 1);
}

TEST_F(Shipped, EveryDiameterHasSixRingTypes)
{
    ASSERT_EQ(modMain::LoadRingCatalog(), 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(app.gblnSpecialRing);  // special rings belong in test fixtures only
    List1<double> sizes;
    ASSERT_EQ(app.gobjWelkor.Get_SizeList(sizes), 13);
    for (double d : UseType::kDiameters) {
        List1<std::string> marks;
        List1<uint8_t> types;
        app.gobjWelkor.Get_MarkBySize(d, marks, types);
        const std::string n = NumText::FromDouble(d);
        EXPECT_EQ(marks, (List1<std::string>{n + "J", n + "C", n + "S", n + "M", n + "A", n + "B"}));
        EXPECT_EQ(types, (List1<uint8_t>{1, 2, 3, 4, 5, 6}));
    }
}

// The ring must let the engine pass an ordinary beam: checked on every listed
// rolled beam deep enough for the hole (D >= 2d), and for the diameters no
// rolled beam admits, on a heavy built-up beam of depth 2d (r = 0.8 tw).
TEST_F(Shipped, EveryRingFitsTheBeamsThatAdmitItsHole)
{
    ASSERT_EQ(modMain::LoadRingCatalog(), 0);
    std::vector<Beam> beams = Beams("ロールH内法");
    const std::vector<Beam> outer = Beams("ロールH外法");
    beams.insert(beams.end(), outer.begin(), outer.end());
    List1<RingRecord> rings;
    app.gobjWelkor.GetAllData(rings);
    ASSERT_EQ(rings.Count(), 78);
    for (const RingRecord& g : rings) {
        SCOPED_TRACE(g.Mark);
        const double d = g.HoleDia;
        EXPECT_LT(d, g.D1);
        EXPECT_LE(g.D1, g.D2);
        EXPECT_LT(g.D2, g.D3);
        EXPECT_GT(g.Weight, 0);
        EXPECT_GT(g.PilotHole, d);
        EXPECT_LT(g.PilotHole, g.D3);
        EXPECT_GT(g.Bs, 0);
        EXPECT_GT(g.Bsf, 0);

        std::vector<Beam> admit;
        std::copy_if(beams.begin(), beams.end(), std::back_inserter(admit), [&](const Beam& b) { return b.D >= 2 * d; });
        if (admit.empty()) admit.push_back({"built-up", 2 * d, 300, 19, 36, 0.8 * 19});
        for (const Beam& b : admit) {
            SCOPED_TRACE(b.name);
            const double h = b.D - 2 * b.tf;
            EXPECT_GE(std::floor(b.D / 2 - (b.r + b.tf + g.D3 / 2 + 5)), 0);  // e1
            if (g.RingType <= 4) {
                EXPECT_LT(d, (g.D1 + g.D2) / 2);
                EXPECT_LT((g.D1 + g.D2) / 2, h);
            } else {
                EXPECT_LT(d + 2 * g.TR, h);
            }
        }
        if (g.RingType <= 4) {
            EXPECT_GE(g.Bs - g.Bsf, 16);  // webs up to 16 mm fit
            EXPECT_EQ(g.TwMax, g.Bs - g.Bsf);
            EXPECT_GT(g.Col8, 0);
        } else {
            EXPECT_GT(g.TR, 0);
            EXPECT_GT(g.A, 0);
            EXPECT_EQ(g.TwMin, g.A);
            EXPECT_EQ(g.TwMax, std::min(3 * g.A, 25.0));
            EXPECT_GT(g.D4, g.D2);
            EXPECT_LT(g.D4, g.D3);
        }
    }
    // Between them the A and B rings of a diameter take every listed web
    // (a <= tw <= min(3a, 25)) of the beams deep enough for the hole.
    for (double d : UseType::kDiameters) {
        RingRecord a, b;
        const std::string n = NumText::FromDouble(d);
        ASSERT_NE(app.gobjWelkor.GetDataByMark(n + "A", a), 0);
        ASSERT_NE(app.gobjWelkor.GetDataByMark(n + "B", b), 0);
        for (const Beam& beam : beams) {
            if (beam.D < 2 * d) continue;
            const bool fitsA = a.A <= beam.tw && beam.tw <= std::min(3 * a.A, 25.0);
            const bool fitsB = b.A <= beam.tw && beam.tw <= std::min(3 * b.A, 25.0);
            EXPECT_TRUE(fitsA || fitsB) << n << " " << beam.name;
        }
    }
}

TEST_F(Shipped, RolledSizesHaveTheirJisDimensions)
{
    struct Case {
        const char* size;
        double D, B, tw, tf, r, area;  // area: JIS G 3192, cm²
    };
    const Case cases[] = {
        {"200*100*5.5*8", 200, 100, 5.5, 8, 8, 26.67},    {"300*150*6.5*9", 300, 150, 6.5, 9, 13, 46.78},
        {"400*200*8*13", 400, 200, 8, 13, 13, 83.37},     {"500*200*10*16", 500, 200, 10, 16, 13, 112.2},
        {"600*200*11*17", 600, 200, 11, 17, 13, 131.7},   {"900*300*16*28", 900, 300, 16, 28, 18, 305.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        SectionData s;
        ASSERT_TRUE(modMain::GetRollHInner(c.size, s));
        EXPECT_EQ(s.D, c.D);
        EXPECT_EQ(s.B, c.B);
        EXPECT_EQ(s.Tw, c.tw);
        EXPECT_EQ(s.Tf, c.tf);
        EXPECT_EQ(s.R, c.r);
        // The fillet radius agrees with the standard's sectional area.
        const double area = (2 * s.B * s.Tf + (s.D - 2 * s.Tf) * s.Tw + (4 - std::numbers::pi) * s.R * s.R) / 100;
        EXPECT_NEAR(area, c.area, 0.06);
    }
}

TEST_F(Shipped, RolledTablesAreConsistent)
{
    for (const char* table : {"ロールH内法", "ロールH外法"}) {
        const std::vector<Beam> beams = Beams(table);
        EXPECT_GE(beams.size(), 10u);
        for (const Beam& b : beams) {
            // The name is the beam's size text of its own dimensions.
            EXPECT_EQ(b.name, NumText::FromDouble(b.D) + "*" + NumText::FromDouble(b.B) + "*" +
                                  NumText::FromDouble(b.tw) + "*" + NumText::FromDouble(b.tf));
            EXPECT_LT(b.tw, b.tf + 0.01) << b.name;
            EXPECT_GT(b.r, 0);
        }
    }
    const std::vector<std::string> inner = modMain::FillRollHSizeCombo(1);
    ASSERT_EQ(inner.size(), Beams("ロールH内法").size());
    EXPECT_EQ(inner.front(), "100*50*5*7");
    EXPECT_EQ(inner.back(), "900*300*16*28");
    EXPECT_EQ(modMain::FillRollHSizeCombo(2).size(), Beams("ロールH外法").size());
}

TEST_F(Shipped, TheNewProjectsBeamResolves)
{
    modDummy::MakeNewProject();
    const FloorRecord f = app.gobjWelkorData->GetProjectFloor();
    GirderRecord g;
    ASSERT_EQ(app.gobjWelkorData->GetGirder(f.GirIDs[1], g, 0), 1);
    modMain::ResolveGirderSection(g);
    for (const SectionData* s : {&g.Sec, &g.SecLF}) {
        EXPECT_EQ(s->D, 400);
        EXPECT_EQ(s->B, 200);
        EXPECT_EQ(s->Tw, 8);
        EXPECT_EQ(s->Tf, 13);
        EXPECT_EQ(s->R, 13);
        EXPECT_EQ(s->BuiltUp, 0);
    }
}

} // namespace
