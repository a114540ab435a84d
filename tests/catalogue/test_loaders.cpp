/*
 * Runs the two start-up loaders against small encrypted databases written into a temporary
 * application folder, then checks what they leave in the program state and what they tell the
 * user. Each test writes its files first, calls the loader, and then compares the family table,
 * version, ring list or special-ring flag with expected values. The failure tests seed the state
 * with recognisable values beforehand, so a kept value can be told from a loaded one. Their loops
 * reuse one state and one folder for all cases, so each pass has to reset both before it loads.
 */
#include "CatalogueFixture.h"

namespace {

// Thirteen entries, one per listed hole diameter: index 0 is 100, index 9 is 450 and index 12 is
// 600. An entry holds the table's type minus 1, so the defaults give family 0 below 450 and family
// 1 from 450 up.
const Family kDefaults{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
const char* kOldFailure = "データベース(DATA.mdb)の読み込みに失敗しました。";

// Empty subclasses only give each loader a suite name of its own. GoogleTest builds a new fixture
// for every test, so nothing carries over from one test to the next.
class UseTypeTable : public CatalogueTest {};
class RingCatalog : public CatalogueTest {};

TEST_F(UseTypeTable, RowsSetFamiliesAndVersion)
{
    // type 2 = family 1; 160 is no listed diameter; a later row for 450 wins.
    Db("DataWKR.mdb", fixture::UseTypeSql("(100, 2), (160, 2), (450, 2), (450, 1), (600, 1)", "(7)"));
    // 9 is neither a default nor a value from the rows, so every 0 and 1 expected below must have
    // been written by the load.
    app.gbytUseType.fill(9);
    modMain::LoadUseTypeTable();
    EXPECT_TRUE(fake.messages.empty());
    // Index 0 is 2 - 1 = 1 for diameter 100. Index 9 is 1 - 1 = 0 from the second 450 row, and
    // index 12 is 0 for 600. Indexes 10 and 11 have no row and keep the default 1.
    EXPECT_EQ(app.gbytUseType, (Family{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(app.glngDBVersion, 7);
}

TEST_F(UseTypeTable, FailuresKeepDefaultsAndVersion)
{
    struct Case {
        const char* what;
        std::string sql;
        std::string key;
        Family expected;
    };
    // Rows are applied as they are read: 100 is already set to family 1 when a later row or the
    // version fails, and the other entries stay at their defaults.
    const Family firstRow{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    // A type is checked after 1 is taken off: 257 gives 256, one more than a byte holds, and 0
    // gives -1. Where the SQL includes a version row it holds 3, yet the version must stay 5,
    // because a failure in the type rows keeps it from being applied.
    const Case cases[] = {
        {"wrong key", fixture::UseTypeSql("(100, 2)"), "wrong", kDefaults},
        {"no table", "CREATE TABLE x (y);", modMain::kDbPassword, kDefaults},
        {"empty table", fixture::UseTypeSql(""), modMain::kDbPassword, kDefaults},
        {"null value", fixture::UseTypeSql("(100, NULL)"), modMain::kDbPassword, kDefaults},
        {"family beyond a Byte", fixture::UseTypeSql("(100, 2), (125, 257)"), modMain::kDbPassword, firstRow},
        {"type 0", fixture::UseTypeSql("(100, 2), (125, 0)"), modMain::kDbPassword, firstRow},
        {"no version row", fixture::UseTypeSql("(100, 2)", ""), modMain::kDbPassword, firstRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "DataWKR.mdb");
        Db("DataWKR.mdb", c.sql, c.key);
        // The fake collects messages across passes; without this the exact comparison below would
        // also see those of earlier cases.
        fake.messages.clear();
        app.gbytUseType.fill(9);
        app.glngDBVersion = 5;
        modMain::LoadUseTypeTable();
        // Fatal on purpose, since the next check indexes the first message.
        ASSERT_EQ(Texts(), std::vector<std::string>{kWkrFailure});
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(app.gbytUseType, c.expected);
        EXPECT_EQ(app.glngDBVersion, 5);
    }
}

TEST_F(UseTypeTable, MissingFile)
{
    app.gbytUseType.fill(9);
    modMain::LoadUseTypeTable();
    EXPECT_EQ(Texts(), std::vector<std::string>{kWkrFailure});
    EXPECT_EQ(app.gbytUseType, kDefaults);
    EXPECT_EQ(app.glngDBVersion, 0);
}

TEST_F(RingCatalog, TypesFromNamesAndColumns)
{
    // The first row is written out by hand with 99 in the spare columns, so a position read
    // wrongly shows up in the record comparison below.
    Db("DATA.mdb",
       fixture::OldRingSql("(1, '150J', 16, 99, 150, 99, 40, 22, 6, 160, 170, 180, 2.5, 99, 162), " +
                           fixture::OldRing(2, "150CS", 150) + ", " + fixture::OldRing(3, "150M", 150) + ", " +
                           fixture::OldRing(4, "150S", 150) + ", " + fixture::OldRing(5, "150X", 150) + ", " +
                           fixture::OldRing(6, "150JM", 150)));
    // Row 1 is written out because the helper gives tR and T the same 20; here they are 40 and 24,
    // so a mix-up would be seen.
    Db("DATA_new.mdb",
       fixture::NewRingSql("(1, '450A', 450, 4.5, 13.5, 47, 40, 24, 530, 548, 584, 566, 4.6, 40.1, 532), " +
                           fixture::NewRing(2, "450B", 450) + ", " + fixture::NewRing(3, "450XA", 450) + ", " +
                           fixture::NewRing(4, "45A", 450)) +
           kRolled);
    EXPECT_EQ(modMain::LoadRingCatalog(), 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(app.gblnSpecialRing);

    List1<RingRecord> rings;
    ASSERT_EQ(app.gobjWelkor.GetAllData(rings), 10);
    // Old rings come first, then new ones. The letter after the diameter decides, so "150CS" is a
    // C and "150JM" a J, and an unknown letter gives 0. New names give 5 or 6 only for four
    // characters ending in A or B; "450XA" and "45A" fall to 7, the special type.
    const std::pair<const char*, int> expected[] = {{"150J", 1}, {"150CS", 2}, {"150M", 4}, {"150S", 3},
                                                    {"150X", 0}, {"150JM", 1}, {"450A", 5}, {"450B", 6},
                                                    {"450XA", 7}, {"45A", 7}};
    for (int32_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(rings[i].Mark, expected[i - 1].first);
        EXPECT_EQ(rings[i].RingType, expected[i - 1].second) << rings[i].Mark;
    }

    RingRecord old;  // columns by position; spares (99) are not read
    old.Mark = "150J";
    old.RingType = 1;
    old.TwMax = 16;
    old.HoleDia = 150;
    old.Bs = 40;
    old.Bsf = 22;
    old.Col8 = 6;
    old.D1 = 160;
    old.D2 = 170;
    old.D3 = 180;
    old.Weight = 2.5;
    old.PilotHole = 162;
    EXPECT_EQ(rings[1], old);

    RingRecord nw;  // columns by name
    nw.Mark = "450A";
    nw.RingType = 5;
    nw.HoleDia = 450;
    nw.TwMin = 4.5;
    nw.TwMax = 13.5;
    nw.Bs = 47;
    nw.TR = 40;
    nw.Bsf = 24;
    nw.D1 = 530;
    nw.D2 = 548;
    nw.D3 = 584;
    nw.D4 = 566;
    nw.A = 4.6;
    nw.Weight = 40.1;
    nw.PilotHole = 532;
    EXPECT_EQ(rings[7], nw);
}

TEST_F(RingCatalog, NullNumbersBecomeZero)
{
    // Text in a number column, here 'x' for bs, reads as 0 just like the NULL in twmax.
    Db("DATA.mdb", fixture::OldRingSql("(1, '150J', NULL, 0, 150, 0, 'x', 22, 6, 160, 170, 180, 2.5, 0, 162)"));
    Db("DATA_new.mdb", fixture::NewRingSql(fixture::NewRing(1, "450A", 450)) + kRolled);
    EXPECT_EQ(modMain::LoadRingCatalog(), 0);
    RingRecord r;
    ASSERT_EQ(app.gobjWelkor.GetDataByMark("150J", r), 1);
    EXPECT_EQ(r.TwMax, 0);
    EXPECT_EQ(r.Bs, 0);
    EXPECT_FALSE(app.gblnSpecialRing);
}

TEST_F(RingCatalog, MissingNewDatabaseIsNoFailure)
{
    Db("DATA.mdb", fixture::OldRingSql(fixture::OldRing(1, "150J", 150) + ", " + fixture::OldRing(2, "150C", 150)));
    EXPECT_EQ(modMain::LoadRingCatalog(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{kNewMissing});
    List1<RingRecord> rings;
    ASSERT_EQ(app.gobjWelkor.GetAllData(rings), 2);
    for (const auto& r : rings) EXPECT_LT(r.RingType, 5);
    EXPECT_FALSE(app.gblnSpecialRing);
}

TEST_F(RingCatalog, FailuresNameTheDatabaseAndLeaveTheCatalogue)
{
    const std::string goodOld = fixture::OldRingSql(fixture::OldRing(1, "150J", 150));
    const std::string goodNew = fixture::NewRingSql(fixture::NewRing(1, "450A", 450));
    // One failing load: the files to write, the one message expected, and the special-ring flag
    // afterwards.
    struct Case {
        const char* what;
        std::string oldSql;  // empty: no file
        std::string newSql;
        std::string newKey;
        const char* message;
        bool special;
    };
    // A failure in DATA.mdb ends the load before the new file matters: several of these cases have
    // no DATA_new.mdb, yet no missing-file message is expected. The empty ring table is made by
    // deleting its row, as the helper's INSERT needs at least one.
    const Case cases[] = {
        {"no DATA.mdb", "", fixture::NewRingSql(fixture::NewRing(1, "450A", 450)), modMain::kDbPassword,
         kOldFailure, false},
        {"empty ring table", fixture::OldRingSql("(1, '150J', 16, 0, 150, 0, 40, 22, 6, 1, 2, 3, 4, 0, 5)") +
                                 "DELETE FROM \"WK\";",
         "", "", kOldFailure, false},
        {"14 columns only", "CREATE TABLE \"WK\" (a, b, c, d, e, f, g, h, i, j, k, l, m, n);"
                            "INSERT INTO \"WK\" VALUES (1, '150J', 0, 0, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0);",
         "", "", kOldFailure, false},
        {"null model name", fixture::OldRingSql("(1, NULL, 16, 0, 150, 0, 40, 22, 6, 1, 2, 3, 4, 0, 5)"), "", "",
         kOldFailure, false},
        {"wrong key", goodOld, fixture::NewRingSql(fixture::NewRing(1, "450A", 450)), "other", kNewFailure, false},
        {"special ring, then an empty name", goodOld,
         fixture::NewRingSql(fixture::NewRing(1, "TOKU-1", 450) + ", " + fixture::NewRing(2, "", 450)),
         modMain::kDbPassword, kNewFailure, true},
        {"null name", goodOld, fixture::NewRingSql(fixture::NewRing(1, "450A", 450)) +
                                   "UPDATE \"WK\" SET \"WK型式\" = NULL;",
         modMain::kDbPassword, kNewFailure, false},
        {"missing column", goodOld, "CREATE TABLE \"WK\" (\"WK型式\"); INSERT INTO \"WK\" VALUES ('450A');",
         modMain::kDbPassword, kNewFailure, false},
        // Rings all there, but the section look-ups would find nothing.
        {"no rolled tables", goodOld, goodNew, modMain::kDbPassword, kNewFailure, false},
        {"no outer table", goodOld,
         goodNew + "CREATE TABLE \"ロールH内法\" (\"ID\", \"サイズ\", \"A\", \"B\", \"t1\", \"t2\", \"r\");"
                   "INSERT INTO \"ロールH内法\" VALUES (1, '400*200*8*13', 400, 200, 8, 13, 13);",
         modMain::kDbPassword, kNewFailure, false},
        {"empty inner table", goodOld,
         goodNew + fixture::RolledSql("", "(1, '400*200*9*19', 400, 200, 9, 19, 13)"), modMain::kDbPassword,
         kNewFailure, false},
        {"empty outer table", goodOld,
         goodNew + fixture::RolledSql("(1, '400*200*8*13', 400, 200, 8, 13, 13)", ""), modMain::kDbPassword,
         kNewFailure, false},
        {"both tables empty", goodOld, goodNew + fixture::RolledSql("", ""), modMain::kDbPassword, kNewFailure,
         false},
        {"no dimension columns", goodOld,
         goodNew + "CREATE TABLE \"ロールH内法\" (\"ID\", \"サイズ\"); CREATE TABLE \"ロールH外法\" (\"ID\", \"サイズ\");"
                   "INSERT INTO \"ロールH内法\" VALUES (1, '400*200*8*13');"
                   "INSERT INTO \"ロールH外法\" VALUES (1, '400*200*9*19');",
         modMain::kDbPassword, kNewFailure, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty SQL text writes no file, so a database left by the previous case would
        // otherwise be read in its place.
        std::filesystem::remove(dir / "DATA.mdb");
        std::filesystem::remove(dir / "DATA_new.mdb");
        if (!c.oldSql.empty()) Db("DATA.mdb", c.oldSql);
        if (!c.newSql.empty()) Db("DATA_new.mdb", c.newSql, c.newKey);
        // What was there before stays.
        List1<RingRecord> before{RingRecord{}};
        before[1].Mark = "keep";
        app.gobjWelkor.SetAllData(1, before);
        // The case with "TOKU-1" leaves this flag true, which would spill into the cases after it.
        app.gblnSpecialRing = false;
        fake.messages.clear();

        EXPECT_EQ(modMain::LoadRingCatalog(), -1);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
        List1<RingRecord> after;
        ASSERT_EQ(app.gobjWelkor.GetAllData(after), 1);
        // The old rings were read without error in many cases, but they must not be applied on
        // their own when the new database fails.
        EXPECT_EQ(after[1].Mark, "keep");
        // Unlike the ring list, the flag is not held back: it stays true if a special ring was met
        // before the bad row.
        EXPECT_EQ(app.gblnSpecialRing, c.special);
    }
}

} // namespace
