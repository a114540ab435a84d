#include "CatalogueFixture.h"

#include <filesystem>

namespace {

class RolledH : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // Rows out of order, and a name with an apostrophe.
        Db("DATA_new.mdb",
           fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13), (2, '200*100*5.5*8', 200, 100, 5.5, 8, 8), "
                              "(3, '400*200*7*11', 400, 200, 7, 11, 13), (4, '400*150*8*13', 400, 150, 8, 13, 13), "
                              "(5, 'H''s 300', 300, 150, 6.5, 9, 13)",
                              "(1, '400*200*9*19', 400, 200, 9, 19, 13), (2, '400*200*9*12', 400, 200, 9, 12, 13)"));
    }
};

SectionData Preset()
{
    SectionData s;
    s.D = 1;
    s.B = 2;
    s.Tw = 3;
    s.Tf = 4;
    s.R = 5;
    s.BuiltUp = 1;
    return s;
}

TEST_F(RolledH, FoundSizesFillTheFiveDimensions)
{
    SectionData s = Preset();
    ASSERT_TRUE(modMain::GetRollHInner("400*200*8*13", s));
    EXPECT_EQ(s.D, 400);
    EXPECT_EQ(s.B, 200);
    EXPECT_EQ(s.Tw, 8);
    EXPECT_EQ(s.Tf, 13);
    EXPECT_EQ(s.R, 13);
    EXPECT_EQ(s.BuiltUp, 1);  // not this procedure's business

    ASSERT_TRUE(modMain::GetRollHOuter("400*200*9*19", s));
    EXPECT_EQ(s.Tw, 9);
    EXPECT_EQ(s.Tf, 19);

    ASSERT_TRUE(modMain::GetRollHInner("H's 300", s));
    EXPECT_EQ(s.D, 300);
}

TEST_F(RolledH, UnknownSizesChangeNothing)
{
    for (const char* size : {"400*200*8*14", "", "400*200*9*19", "' OR '1'='1", "x'; DROP TABLE \"ロールH内法\"; --"}) {
        SectionData s = Preset();
        EXPECT_FALSE(modMain::GetRollHInner(size, s)) << size;
        EXPECT_EQ(s, Preset());
    }
    SectionData s = Preset();
    EXPECT_TRUE(modMain::GetRollHInner("400*200*8*13", s));  // the table is still there
}

TEST_F(RolledH, SizeListsAreOrderedByDepthWidthAndThicknesses)
{
    EXPECT_EQ(modMain::FillRollHSizeCombo(1),
              (std::vector<std::string>{"200*100*5.5*8", "H's 300", "400*150*8*13", "400*200*7*11", "400*200*8*13"}));
    EXPECT_EQ(modMain::FillRollHSizeCombo(2), (std::vector<std::string>{"400*200*9*12", "400*200*9*19"}));
    EXPECT_TRUE(modMain::FillRollHSizeCombo(3).empty());
}

TEST_F(RolledH, ErrorsPassToTheCaller)
{
    SectionData s = Preset();
    Db("DATA_new.mdb", fixture::RolledSql("(1, '400*200*8*13', 400, 200, NULL, 13, 13)", ""));
    EXPECT_THROW(modMain::GetRollHInner("400*200*8*13", s), Dao::Error);
    EXPECT_EQ(s, Preset());
    app.gstrDataNewPath = dir / "missing.mdb";
    EXPECT_THROW(modMain::GetRollHInner("400*200*8*13", s), Dao::Error);
    EXPECT_THROW(modMain::FillRollHSizeCombo(1), Dao::Error);
    EXPECT_TRUE(modMain::FillRollHSizeCombo(3).empty());  // series 3 opens nothing
    EXPECT_TRUE(fake.messages.empty());
}

} // namespace

namespace {

// Sizes read once are answered again without the file, but only while the
// file is the one they came from.
TEST_F(RolledH, AnswersFollowTheFileAsItStandsOnDisk)
{
    SectionData s = Preset();
    ASSERT_TRUE(modMain::GetRollHInner("400*200*8*13", s));
    EXPECT_FALSE(modMain::GetRollHInner("500*200*10*16", s));
    // Asked again: the same answers.
    s = Preset();
    ASSERT_TRUE(modMain::GetRollHInner("400*200*8*13", s));
    EXPECT_EQ(s.Tw, 8);
    EXPECT_FALSE(modMain::GetRollHInner("500*200*10*16", s));
    EXPECT_EQ(s.Tw, 8);  // unchanged by the size not listed

    // Another catalogue in its place: the new rows count, the old ones are gone.
    Db("DATA_new.mdb", fixture::RolledSql("(1, '500*200*10*16', 500, 200, 10, 16, 13)",
                                          "(1, '400*200*9*19', 400, 200, 9, 19, 13)"));
    s = Preset();
    EXPECT_FALSE(modMain::GetRollHInner("400*200*8*13", s));
    EXPECT_EQ(s, Preset());
    ASSERT_TRUE(modMain::GetRollHInner("500*200*10*16", s));
    EXPECT_EQ(s.D, 500);
    EXPECT_EQ(s.Tf, 16);

    // A file that is gone is not answered for from memory.
    std::filesystem::remove(app.gstrDataNewPath);
    s = Preset();
    EXPECT_THROW(modMain::GetRollHInner("500*200*10*16", s), Dao::Error);
    EXPECT_EQ(s, Preset());
}

// Each installed state keeps its own rows.
TEST_F(RolledH, ASecondCatalogueElsewhereIsReadForItself)
{
    SectionData s = Preset();
    ASSERT_TRUE(modMain::GetRollHInner("400*200*8*13", s));
    Db("other.mdb", fixture::RolledSql("(1, '400*200*8*13', 410, 210, 8, 13, 13)", ""));
    app.gstrDataNewPath = dir / "other.mdb";
    ASSERT_TRUE(modMain::GetRollHInner("400*200*8*13", s));
    EXPECT_EQ(s.D, 410);
    EXPECT_EQ(s.B, 210);
}

} // namespace
