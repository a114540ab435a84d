#include "CatalogueFixture.h"
#include "support/SampleProject.h"

namespace {

class Sections : public CatalogueTest {};

// A beam whose end member equals its centre, its sections filled with
// marks that show what resolving leaves.
GirderRecord MarkedBeam(int32_t series, const std::string& size, const std::string& grade)
{
    SampleProject::BeamOptions options;
    options.series = series;
    options.size = size;
    options.grade = grade;
    GirderRecord g = SampleProject::Beam(0, options);
    for (SectionData* s : {&g.Sec, &g.SecLF}) {
        s->D = 1;
        s->B = 2;
        s->Tw = 3;
        s->Tf = 4;
        s->R = 5;
        s->BuiltUp = 7;
    }
    return g;
}

TEST_F(Sections, BuiltUpSizesAreSplitAtStars)
{
    struct Case {
        const char* size;
        double d, b, tw, tf;
    };
    const Case cases[] = {
        {"400*200*8*13", 400, 200, 8, 13},
        {"400*200", 400, 200, 3, 4},         // only the pieces present
        {"", 1, 2, 3, 4},                     // no piece at all
        {"400*200*8*13*99", 400, 200, 8, 13}, // a fifth piece is ignored
        {"abc*200.5", 0, 200.5, 3, 4},        // not a number: 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        GirderRecord g = MarkedBeam(3, c.size, "400");
        EXPECT_TRUE(modMain::ResolveGirderSection(g));
        for (const SectionData* s : {&g.Sec, &g.SecLF}) {
            EXPECT_EQ(s->D, c.d);
            EXPECT_EQ(s->B, c.b);
            EXPECT_EQ(s->Tw, c.tw);
            EXPECT_EQ(s->Tf, c.tf);
            EXPECT_EQ(s->R, 5);  // a built-up section gets no fillet here
            EXPECT_EQ(s->BuiltUp, 1);
            EXPECT_EQ(s->ShapeKind, 1);
            EXPECT_EQ(s->FlangeMat, 1);  // "400"
            EXPECT_EQ(s->WebMat, 1);
        }
    }
}

TEST_F(Sections, RolledSizesComeFromTheDatabase)
{
    Db("DATA_new.mdb", fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)",
                                          "(1, '400*200*9*19', 400, 200, 9, 19, 13)"));
    GirderRecord g = MarkedBeam(1, "400*200*8*13", "490");
    g.SeriesLF = 2;
    g.SizeLF = "400*200*9*19";
    g.ZaiLF = "520";
    EXPECT_TRUE(modMain::ResolveGirderSection(g));
    EXPECT_EQ(g.Sec.D, 400);
    EXPECT_EQ(g.Sec.R, 13);
    EXPECT_EQ(g.Sec.BuiltUp, 0);
    EXPECT_EQ(g.Sec.FlangeMat, 2);
    EXPECT_EQ(g.SecLF.Tf, 19);
    EXPECT_EQ(g.SecLF.BuiltUp, 0);
    EXPECT_EQ(g.SecLF.WebMat, 7);

    GirderRecord unknown = MarkedBeam(1, "999*1*1*1", "xx");
    EXPECT_FALSE(modMain::ResolveGirderSection(unknown));
    EXPECT_EQ(unknown.Sec.D, 1);
    EXPECT_EQ(unknown.Sec.R, 5);
    EXPECT_EQ(unknown.Sec.BuiltUp, 0);
    EXPECT_EQ(unknown.Sec.FlangeMat, 0);
}

TEST_F(Sections, OtherSeriesOnlySetShapeAndGrade)
{
    GirderRecord g = MarkedBeam(0, "400*200*8*13", "400");
    g.SeriesRG = 3;
    g.SizeRG = "500*200*10*16";
    EXPECT_FALSE(modMain::ResolveGirderSection(g));  // no section was given
    EXPECT_EQ(g.Sec.D, 1);
    EXPECT_EQ(g.Sec.BuiltUp, 7);
    EXPECT_EQ(g.Sec.ShapeKind, 1);
    EXPECT_EQ(g.Sec.FlangeMat, 1);
}

TEST_F(Sections, RowsNotFoundAnswerNotFound)
{
    // A beam as a new project makes it: no dimensions yet.
    const GirderRecord fresh = SampleProject::Beam(0);
    struct Case {
        const char* what;
        std::string sql;
        int32_t seriesLF;
        std::string sizeLF;
        bool found;
        double d, dLF;
    };
    const Case cases[] = {
        {"tables without rows", fixture::RolledSql("", ""), 1, "400*200*8*13", false, 0, 0},
        {"centre found, end not", fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)", ""), 2,
         "400*200*8*13", false, 400, 0},
        {"end built-up, centre not", fixture::RolledSql("", ""), 3, "300*150*6*9", false, 0, 300},
        {"both found", fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)", ""), 3, "300*150*6*9", true,
         400, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "DATA_new.mdb");
        Db("DATA_new.mdb", c.sql);
        GirderRecord g = fresh;
        g.SeriesLF = c.seriesLF;
        g.SizeLF = c.sizeLF;
        EXPECT_EQ(modMain::ResolveGirderSection(g), c.found);
        EXPECT_EQ(g.Sec.D, c.d);
        EXPECT_EQ(g.SecLF.D, c.dLF);
        EXPECT_EQ(g.Sec.FlangeMat, 1);  // the grade is set either way
        EXPECT_EQ(modMain::ResolveEndSection(g), c.dLF != 0);
    }
}

// A catalogue emptied after a size was found there: the size is no longer
// found, rather than the row read before answering for a beam.
TEST_F(Sections, AnEmptiedCatalogueNoLongerFindsTheSize)
{
    Db("DATA_new.mdb", fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)", ""));
    GirderRecord g = SampleProject::Beam(0);
    g.SeriesLF = 3;
    g.SizeLF = "300*150*6*9";
    ASSERT_TRUE(modMain::ResolveGirderSection(g));
    ASSERT_EQ(g.Sec.D, 400);
    std::filesystem::remove(dir / "DATA_new.mdb");
    Db("DATA_new.mdb", fixture::RolledSql("", ""));
    GirderRecord again = SampleProject::Beam(0);
    again.SeriesLF = 3;
    again.SizeLF = "300*150*6*9";
    EXPECT_FALSE(modMain::ResolveGirderSection(again));
    EXPECT_EQ(again.Sec.D, 0);
}

TEST(ParseDims4, FourPiecesAtIndexesOneToFour)
{
    List1<double> d{9, 9, 9, 9, 9, 9};
    modMain::ParseDims4("400*200*8*13*5", d);
    EXPECT_EQ(d, (List1<double>{400, 200, 8, 13}));
    EXPECT_EQ(d[0], 0);
    modMain::ParseDims4("350*x", d);
    EXPECT_EQ(d, (List1<double>{350, 0, 0, 0}));
    modMain::ParseDims4("", d);
    EXPECT_EQ(d, (List1<double>{0, 0, 0, 0}));
}

class MinHolePitch : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        List1<RingRecord> rings;
        for (const auto& [mark, d3] : {std::pair{"200A", 300.0}, {"200B", 250.0}, {"200C", 250.002}}) {
            RingRecord r;
            r.Mark = mark;
            r.HoleDia = 200;
            r.D3 = d3;
            rings.Add(r);
        }
        app.gobjWelkor.SetAllData(rings.Count(), rings);
        SampleProject::Add(*app.gobjWelkorData, SampleProject::Floor("2FL"));  // pitch factors 1.5 and 3
    }
};

TEST_F(MinHolePitch, FactorTimesMeanDiameterAtLeastFiftyClear)
{
    struct Case {
        const char* a;
        const char* b;
        int32_t kouzou;
        const char* expected;
    };
    const Case cases[] = {
        {"200A", "200A", 1, "350"},      // P 300, clear 0: 150 + 50 + 150
        {"200B", "200B", 1, "300"},      // clear exactly 50 keeps P
        {"200B", "200C", 1, "300.001"},  // clear 49.999 raises P
        {"200A", "200A", 2, "600"},      // SRC factor 3
        {"200A", "200A", 0, "350"},      // anything but 2 is steel
        {"200A", "200X", 1, ""},
        {"200x", "200A", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modMain::GetMinHolePitch(c.a, c.b, c.kouzou), c.expected) << c.a << " " << c.b << " " << c.kouzou;
}

} // namespace
