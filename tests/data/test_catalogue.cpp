#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/Fault.h"
#include "common/Text.h"
#include "data/clsWelkor.h"
#include "data/modWelkor.h"

namespace {

RingRecord Ring(const std::string& mark, uint8_t type, double dia)
{
    RingRecord r;
    r.Mark = mark;
    r.RingType = type;
    r.HoleDia = dia;
    r.TwMax = 12;
    r.D3 = dia * 1.5;
    return r;
}

clsWelkor Catalogue(std::initializer_list<RingRecord> rings)
{
    List1<RingRecord> list;
    for (const auto& r : rings) list.Add(r);
    clsWelkor c;
    c.SetAllData(list.Count(), list);
    return c;
}

TEST(RingMark, LettersAndMarks)
{
    EXPECT_EQ(modWelkor::GetRingMark(150, 1, ""), "150J");
    EXPECT_EQ(modWelkor::GetRingMark(175, 6, ""), "175B");
    EXPECT_EQ(modWelkor::GetRingMark(150, 7, "TOKU-1"), "TOKU-1");
    EXPECT_EQ(modWelkor::GetRingMark(150, 9, ""), "150");
    EXPECT_EQ(modWelkor::GetRingMark(12.5, 2, ""), "12.5C");
    EXPECT_EQ(modWelkor::GetRingMarkNG(150, 1, "", 1), "NG_150J");
    EXPECT_EQ(modWelkor::GetRingMarkNG(150, 1, "", 0), "150J");
    EXPECT_EQ(modWelkor::GetRingTypeLetter(0), "");
    EXPECT_EQ(modWelkor::GetRingTypeLetter(5), "A");
}

TEST(Catalogue, LookUps)
{
    const clsWelkor c = Catalogue({Ring("200J", 1, 200), Ring("150J", 1, 150), Ring("150A", 5, 150),
                                   Ring("150J", 2, 151), Ring("X", 7, 150.000001)});
    RingRecord r;
    EXPECT_EQ(c.GetDataByMark("150J", r), 2);  // the first of two equal marks
    EXPECT_EQ(r.RingType, 1);
    EXPECT_EQ(c.GetDataByMark("150j", r), 0);  // case counts
    EXPECT_EQ(r, RingRecord{});

    List1<double> sizes;
    EXPECT_EQ(c.Get_SizeList(sizes), 4);
    EXPECT_EQ(sizes, (List1<double>{150, 150.000001, 151, 200}));

    List1<std::string> marks;
    List1<uint8_t> types;
    EXPECT_EQ(c.Get_MarkBySize(150, marks, types), 2);
    EXPECT_EQ(marks, (List1<std::string>{"150J", "150A"}));
    EXPECT_EQ(types, (List1<uint8_t>{1, 5}));
}

TEST(Catalogue, EmptyAnswersNothing)
{
    const clsWelkor c;
    List1<double> sizes{1, 2};
    EXPECT_EQ(c.Get_SizeList(sizes), 0);
    EXPECT_TRUE(sizes.Empty());
    List1<std::string> marks{"x"};
    List1<uint8_t> types{1};
    EXPECT_EQ(c.Get_MarkBySize(150, marks, types), 0);
    EXPECT_TRUE(marks.Empty());
    RingRecord r;
    r.Mark = "old";
    EXPECT_EQ(c.GetDataByMark("150J", r), 0);
    EXPECT_EQ(r.Mark, "");
}

class MasterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("welkor_mst_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        folder = dir.string() + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string folder;
};

TEST_F(MasterFiles, WriteThenReadGivesTypesUpToFourFirst)
{
    RingRecord special = Ring("特殊リングⅡ", 7, 300);
    special.Spare = {1.5, 2.5, 3.5, 4.5};
    special.TwMin = 6;
    RingRecord j = Ring("150J", 1, 150);
    j.PilotHole = 0.1 + 0.2;
    const clsWelkor c = Catalogue({Ring("450A", 5, 450), j, special, Ring("0X", 0, 100)});
    c.WriteData(folder);

    // The first file is CP932 with CR LF and the system's own title.
    std::ifstream in(folder + "RedIZAVU.mst", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind(Text::ToCp932("RSVHH一覧表") + "\r\n1.01\r\n2\r\n150J\r\n1,12,150,", 0), 0u);

    clsWelkor back;
    back.ReadData(folder);
    List1<RingRecord> all;
    ASSERT_EQ(back.GetAllData(all), 4);
    j.PilotHole = 0.3;  // the file holds 15 significant digits
    EXPECT_EQ(all[1], j);
    EXPECT_EQ(all[2], Ring("0X", 0, 100));
    EXPECT_EQ(all[3], Ring("450A", 5, 450));
    EXPECT_EQ(all[4], special);
}

TEST_F(MasterFiles, ExtraLinesBeforeTheSeparatorAreSkipped)
{
    std::ofstream out(folder + "RedIZAVU.mst", std::ios::binary);
    out << "title\r\n1.01\r\n2\r\n150J\r\n1,12,150,3,4,5,6,7,8,9,10\r\nextra\r\nmore\r\n-+-\r\n"
           "200S\r\n3,9,200,0,0,0,0,0,0,0,0\r\n-+-\r\n-+-\r\n";
    out.close();
    clsWelkor c;
    c.ReadData(folder);  // the second file is missing: no records from it
    List1<RingRecord> all;
    ASSERT_EQ(c.GetAllData(all), 2);
    EXPECT_EQ(all[1].Mark, "150J");
    EXPECT_EQ(all[1].PilotHole, 10);
    EXPECT_EQ(all[2].Mark, "200S");
    EXPECT_EQ(all[2].RingType, 3);
    EXPECT_EQ(all[2].TwMax, 9);
}

TEST_F(MasterFiles, ShortFileIsAnError)
{
    std::ofstream out(folder + "RedIZAVU.mst", std::ios::binary);
    out << "title\r\n1.01\r\n3\r\n150J\r\n1,12,150\r\n";
    out.close();
    clsWelkor c;
    EXPECT_THROW(c.ReadData(folder), std::runtime_error);
    // A count no file of this size can hold is refused before allocating.
    std::ofstream(folder + "RedIZAVU.mst", std::ios::binary) << "title\r\n1.01\r\n2000000000\r\n150J\r\n";
    EXPECT_THROW(c.ReadData(folder), std::runtime_error);
    clsWelkor none;
    EXPECT_EQ(none.ReadData(folder + "missing/"), 0);
    EXPECT_EQ(none.Count(), 0);
}

} // namespace
