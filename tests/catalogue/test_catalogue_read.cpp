// The start-up catalogues read apart from the State (on a worker at start)
// and applied afterwards: the read touches neither the State nor the user,
// the apply sets and reports what the loaders do.
#include <future>

#include "CatalogueFixture.h"

namespace {

// The State before each read: nothing a read may change.
class CatalogueRead : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        app.gbytUseType.fill(9);
        app.glngDBVersion = 5;
        app.gblnSpecialRing = false;
        List1<RingRecord> before{RingRecord{}};
        before[1].Mark = "keep";
        app.gobjWelkor.SetAllData(1, before);
    }

    // A catalogue in a folder of its own, not the application's.
    void Other(const std::string& file, const std::string& sql, const std::string& key = modMain::kDbPassword)
    {
        Dao::CreateDatabase(other / file, key, sql);
    }

    void ExpectStateUntouched()
    {
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(app.gbytUseType, (Family{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
        EXPECT_EQ(app.glngDBVersion, 5);
        EXPECT_FALSE(app.gblnSpecialRing);
        EXPECT_EQ(Marks(), std::vector<std::string>{"keep"});
    }

    std::vector<std::string> Marks() const
    {
        List1<RingRecord> rings;
        app.gobjWelkor.GetAllData(rings);
        std::vector<std::string> marks;
        for (const RingRecord& r : rings) marks.push_back(r.Mark);
        return marks;
    }

    TempDir other;
};

TEST_F(CatalogueRead, ReadsTheNamedFolderAndAppliesLikeTheLoaders)
{
    Other("DataWKR.mdb", fixture::UseTypeSql("(100, 2), (450, 1)", "(7)"));
    Other("DATA.mdb", fixture::OldRingSql(fixture::OldRing(1, "150J", 150) + ", " + fixture::OldRing(2, "150C", 150)));
    Other("DATA_new.mdb", fixture::NewRingSql(fixture::NewRing(1, "450A", 450) + ", " +
                                              fixture::NewRing(2, "450XA", 450)) +
                              kRolled);

    const modMain::UseTypeRead types = modMain::ReadUseTypeTable(other.Path());
    modMain::RingCatalogRead rings = modMain::ReadRingCatalog(other.Path());
    ExpectStateUntouched();
    const Family families{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1};  // type 2 = family 1; 450 gets family 0
    EXPECT_EQ(types.useType, families);
    EXPECT_EQ(types.dbVersion, 7);
    EXPECT_FALSE(types.failed);
    EXPECT_EQ(rings.rings.Count(), 4);
    EXPECT_TRUE(rings.specialRing);  // "450XA": not four characters
    EXPECT_FALSE(rings.newMissing);
    EXPECT_EQ(rings.failedFile, nullptr);

    modMain::ApplyUseTypeTable(types);
    EXPECT_EQ(modMain::ApplyRingCatalog(rings), 0);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.gbytUseType, families);
    EXPECT_EQ(app.glngDBVersion, 7);
    EXPECT_TRUE(app.gblnSpecialRing);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"150J", "150C", "450A", "450XA"}));
}

// Failures wait for the apply to be told, each with the loader's text; what
// a loader left behind on the way (the rows before a bad one, a special
// ring met before the failure) is left the same.
TEST_F(CatalogueRead, FailuresAreToldOnlyWhenApplied)
{
    Other("DataWKR.mdb", fixture::UseTypeSql("(100, 2), (125, 0)"));
    Other("DATA.mdb", fixture::OldRingSql(fixture::OldRing(1, "150J", 150)));
    Other("DATA_new.mdb",
          fixture::NewRingSql(fixture::NewRing(1, "TOKU-1", 450) + ", " + fixture::NewRing(2, "", 450)));

    const modMain::UseTypeRead types = modMain::ReadUseTypeTable(other.Path());
    modMain::RingCatalogRead rings = modMain::ReadRingCatalog(other.Path());
    ExpectStateUntouched();
    EXPECT_TRUE(types.failed);
    EXPECT_FALSE(types.dbVersion.has_value());
    EXPECT_STREQ(rings.failedFile, "DATA_new.mdb");
    EXPECT_TRUE(rings.specialRing);

    modMain::ApplyUseTypeTable(types);
    EXPECT_EQ(modMain::ApplyRingCatalog(rings), -1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kWkrFailure, kNewFailure}));
    for (const auto& m : fake.messages) EXPECT_EQ(m.icon, Services::Icon::Critical);
    EXPECT_EQ(app.gbytUseType, (Family{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));  // the first row only
    EXPECT_EQ(app.glngDBVersion, 5);
    EXPECT_TRUE(app.gblnSpecialRing);
    EXPECT_EQ(Marks(), std::vector<std::string>{"keep"});
}

TEST_F(CatalogueRead, MissingNewFileIsToldAndTheOldRingsApplied)
{
    Other("DATA.mdb", fixture::OldRingSql(fixture::OldRing(1, "150J", 150)));
    modMain::RingCatalogRead rings = modMain::ReadRingCatalog(other.Path());
    ExpectStateUntouched();
    EXPECT_TRUE(rings.newMissing);
    EXPECT_EQ(modMain::ApplyRingCatalog(rings), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{kNewMissing});
    EXPECT_EQ(Marks(), std::vector<std::string>{"150J"});
}

// The start reads on workers: reads of one folder at the same time each
// give the whole catalogue.
TEST_F(CatalogueRead, ReadsAtTheSameTimeEachGetEverything)
{
    Other("DataWKR.mdb", fixture::UseTypeSql("(600, 1)", "(4)"));
    Other("DATA.mdb", fixture::OldRingSql(fixture::OldRing(1, "150J", 150) + ", " + fixture::OldRing(2, "150C", 150)));
    Other("DATA_new.mdb", fixture::NewRingSql(fixture::NewRing(1, "450A", 450)) + kRolled);
    std::vector<std::future<modMain::RingCatalogRead>> rings;
    std::vector<std::future<modMain::UseTypeRead>> types;
    for (int i = 0; i < 4; ++i) {
        rings.push_back(std::async(std::launch::async, [&] { return modMain::ReadRingCatalog(other.Path()); }));
        types.push_back(std::async(std::launch::async, [&] { return modMain::ReadUseTypeTable(other.Path()); }));
    }
    for (auto& f : rings) {
        const modMain::RingCatalogRead r = f.get();
        EXPECT_EQ(r.failedFile, nullptr);
        ASSERT_EQ(r.rings.Count(), 3);
        EXPECT_EQ(r.rings[3].Mark, "450A");
        EXPECT_EQ(r.rings[3].RingType, 5);
    }
    for (auto& f : types) {
        const modMain::UseTypeRead t = f.get();
        EXPECT_FALSE(t.failed);
        EXPECT_EQ(t.dbVersion, 4);
        EXPECT_EQ(t.useType[12], 0);  // 600 mm: type 1 = family 0
    }
    ExpectStateUntouched();
}

} // namespace
