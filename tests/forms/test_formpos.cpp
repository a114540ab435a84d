// Remembered placement in "Welkor3.ini": what is written, and what comes
// back on another start.
#include <QGuiApplication>
#include <QScreen>

#include "FormsFixture.h"
#include "controls/FormBase.h"
#include "controls/zKTForm.h"
#include "platform/ui/Twips.h"

namespace {

constexpr const char* kIni = "Welkor3.ini";

class FormPos : public FormsFixture {
protected:
    FormPos()
    {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        screenW = static_cast<int32_t>(std::lround(s.width() * Twips::PerPixelX(nullptr)));
        screenH = static_cast<int32_t>(std::lround(s.height() * Twips::PerPixelY(nullptr)));
    }

    // A sizable form of the design size 6000 x 4500 twips.
    std::unique_ptr<FormBase> NewForm(int16_t style = 2)
    {
        auto f = std::make_unique<FormBase>("dlg設計条件");
        f->SetBorderStyle(style);
        f->SetWidth(6000);
        f->SetHeight(4500);
        return f;
    }

    void WriteSection(std::initializer_list<std::pair<const char*, int32_t>> keys)
    {
        zQJIni& ini = state->gobjIni;
        ini.prpFileName(kIni);
        ini.prpSecName("dlg設計条件");
        for (auto [k, v] : keys) ini.Write_Value(k, v);
    }

    std::string Key(const char* key)
    {
        zQJIni ini((dir.path() + QStringLiteral("/")).toStdString());
        ini.prpFileName(kIni);
        ini.prpSecName("dlg設計条件");
        return ini.Read_Str(key, "(none)");
    }

    int32_t CentredTop(int32_t h) const { return static_cast<int32_t>(std::lround(screenH / 2.0 - h / 2.0)); }
    int32_t CentredLeft(int32_t w) const { return static_cast<int32_t>(std::lround(screenW / 2.0 - w / 2.0)); }

    int32_t screenW = 0, screenH = 0;
};

TEST_F(FormPos, FirstStartKeepsTheDesignSizeCentred)
{
    auto f = NewForm();
    zKTForm::RestoreFormPos(*f, kIni, "", 0, 0, -1, -1);
    EXPECT_EQ(f->Width(), 6000);
    EXPECT_EQ(f->Height(), 4500);
    EXPECT_EQ(f->Top(), CentredTop(4500));
    EXPECT_EQ(f->Left(), CentredLeft(6000));
    EXPECT_EQ(f->WindowState(), 0);
    // The shared INI object is left on the form's section.
    EXPECT_EQ(state->gobjIni.prpSecName(), "dlg設計条件");
}

TEST_F(FormPos, SaveInTheNormalStateWritesEveryKey)
{
    auto f = NewForm();
    f->Move(1200, 900);
    zKTForm::SaveFormPos(*f, kIni, "");
    EXPECT_EQ(Key("ScreenHeight"), std::to_string(screenH));
    EXPECT_EQ(Key("ScreenWidth"), std::to_string(screenW));
    EXPECT_EQ(Key("Top"), "900");
    EXPECT_EQ(Key("Left"), "1200");
    EXPECT_EQ(Key("Height"), "4500");
    EXPECT_EQ(Key("Width"), "6000");
    EXPECT_EQ(Key("WindowState"), "0");
}

TEST_F(FormPos, SavedLayoutComesBack)
{
    struct Case {
        const char* what;
        int32_t screenDelta;  // saved screen height minus the current one
        int32_t top, left;
        int16_t style;
        int32_t state;
        int32_t expTop, expLeft;  // -1: centred
        int32_t expW, expH;
        int16_t expState;
    } cases[] = {
        {"same screen", 0, 600, 750, 2, 0, 600, 750, 7000, 5000, 0},
        {"another screen: size kept, centred", 15, 600, 750, 2, 0, -1, -1, 7000, 5000, 0},
        {"top above the screen", 0, -120, 750, 2, 0, 0, 750, 7000, 5000, 0},
        {"left beyond the screen", 0, 600, 1 << 24, 2, 0, 600, 0, 7000, 5000, 0},
        {"fixed border keeps the design size", 0, 600, 750, 3, 0, 600, 750, 6000, 4500, 0},
        {"saved maximised", 0, 600, 750, 2, 2, 600, 750, 7000, 5000, 2},
        {"a minimised state comes back normal", 0, 600, 750, 2, 1, 600, 750, 7000, 5000, 0},
        {"an unknown state centres the form", 0, 600, 750, 2, 7, -1, -1, 7000, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSection({{"ScreenHeight", screenH + c.screenDelta},
                      {"ScreenWidth", screenW},
                      {"Top", c.top},
                      {"Left", c.left},
                      {"Height", 5000},
                      {"Width", 7000},
                      {"WindowState", c.state}});
        auto f = NewForm(c.style);
        zKTForm::RestoreFormPos(*f, kIni, "", 0, 0, -1, -1);
        EXPECT_EQ(f->Width(), c.expW);
        EXPECT_EQ(f->Height(), c.expH);
        // The error path centres without rounding; a twip either way.
        EXPECT_NEAR(f->Top(), c.expTop == -1 ? CentredTop(c.expH) : c.expTop, 1);
        EXPECT_NEAR(f->Left(), c.expLeft == -1 ? CentredLeft(c.expW) : c.expLeft, 1);
        EXPECT_EQ(f->WindowState(), c.expState);
    }
}

TEST_F(FormPos, ClosedMinimisedReopensNormalWhereItLastStoodNormal)
{
    auto f = NewForm();
    f->Move(1500, 1050);
    f->Load();
    ShowActive(f.get());
    zKTForm::SaveFormPos(*f, kIni, "");
    f->Move(3000, 3000);
    f->SetWindowState(1);
    zKTForm::SaveFormPos(*f, kIni, "");
    EXPECT_EQ(Key("WindowState"), "0");
    EXPECT_EQ(Key("Top"), "1050");  // not written while minimised
    f->Unload();

    auto again = NewForm();
    zKTForm::RestoreFormPos(*again, kIni, "", 0, 0, -1, -1);
    EXPECT_EQ(again->WindowState(), 0);
    EXPECT_EQ(again->Top(), 1050);
    EXPECT_EQ(again->Left(), 1500);
}

TEST_F(FormPos, WithoutAnApplicationStateTheFormIsCentred)
{
    modMain::Install(nullptr);
    auto f = NewForm();
    f->Move(0, 0);
    zKTForm::RestoreFormPos(*f, kIni, "", 0, 0, -1, -1);
    modMain::Install(state);
    EXPECT_NEAR(f->Top(), CentredTop(4500), 1);
    EXPECT_NEAR(f->Left(), CentredLeft(6000), 1);
}

} // namespace
