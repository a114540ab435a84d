#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/ProgramCore.h"
#include "data/modMain.h"
#include "support/FakeServices.h"

namespace {

TEST(ModMain, StateIsReachedThroughOneAccessor)
{
    EXPECT_THROW(modMain::App(), std::logic_error);
    modMain::State outer;
    modMain::ScopedState a(outer);
    EXPECT_EQ(&modMain::App(), &outer);
    {
        modMain::State inner;
        modMain::ScopedState b(inner);
        EXPECT_EQ(&modMain::App(), &inner);
    }
    EXPECT_EQ(&modMain::App(), &outer);
    EXPECT_EQ(outer.gbytUseType[8], 0);  // 400 mm: types 1 to 4
    EXPECT_EQ(outer.gbytUseType[9], 1);  // 450 mm: types 5 to 7
    EXPECT_EQ(outer.glngDBVersion, 0);
    EXPECT_EQ(outer.gobjWelkorData->GetFloorCount(), 0);
}

TEST(ModMain, MessagesGoThroughTheServices)
{
    FakeServices fake;
    const ProgramCore program{&fake};
    modMain::MsgError("読めません");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "読めません");
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::Ok);
    EXPECT_EQ(fake.messages[0].title, "ウェルコルⅡ工法検討システム4");

    GirderRecord g;
    g.Name = "G1";
    SleeveRecord s;
    double n = 3;
    List1<double> l1{1}, l2;
    std::string label = "x";
    bool f1 = true, f2 = false;
    EXPECT_EQ(modMain::pmtd_GetWelkorInfo(g, s, n, l1, l2, label, f1, f2), 0);
    EXPECT_EQ(fake.messages.back().text, "pmtd_GetWelkorInfo");
    EXPECT_EQ(g.Name, "G1");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(label, "x");
    EXPECT_TRUE(f1);
}

TEST(ModMain, QuestionsOfferYesAndNoOnly)
{
    FakeServices fake;
    ProgramCore program{&fake};
    modMain::State& app = program.app;
    fake.answers = {Services::Answer::Yes, Services::Answer::No, Services::Answer::Yes};
    EXPECT_EQ(modMain::MsgQuestion("終了しますか？"), 6);
    EXPECT_EQ(modMain::MsgQuestion("終了しますか？"), 7);
    EXPECT_EQ(modMain::MsgQuestionInt("続けますか？"), int16_t{6});
    ASSERT_EQ(fake.messages.size(), 3u);
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.buttons, Services::Buttons::YesNo);
        EXPECT_EQ(m.icon, Services::Icon::Question);
        EXPECT_EQ(m.title, "ウェルコルⅡ工法検討システム4");
    }
    EXPECT_EQ(fake.messages[2].text, "続けますか？");
    EXPECT_FALSE(app.gblnKiyakuOK);
}

TEST(ModMain, FormatNum3AndTheSmallAnswers)
{
    const std::pair<double, const char*> cases[] = {
        {1.0005, "1.001"}, {2.0, "2"}, {-1.23456, "-1.235"}, {0.0004, "0"}, {1234.5, "1234.5"}, {-0.0005, "-0.001"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(modMain::FormatNum3(v), text) << v;
    EXPECT_FALSE(modMain::ReturnFalse(1, 2));
    Variant v = 5;
    modMain::EmptyVariant(v);
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(modMain::ZeroValue(7.5), 0.0);
    GirderRecord cantilever;
    cantilever.GirType = 2;
    const Variant kind = modMain::ByteToVariant(cantilever);
    ASSERT_EQ(kind.GetKind(), Variant::Kind::Integer);
    EXPECT_EQ(kind.AsInteger(), 2);
}

} // namespace
