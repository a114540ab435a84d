#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSysInfo>
#include <QVersionNumber>
#include <memory>

#include "platform/zQJGetSys.h"

namespace {

// Fixed figures in place of the screen and the system.
struct Figures {
    SysMetrics metrics;
    OsVersionInfo version;
    PixelRect screen{0, 0, 1920, 1080};
    PixelRect workArea{0, 0, 1920, 1040};
    int32_t appBarState = 0;
    int32_t depth = 24;
    std::optional<int32_t> wheelLines;
    std::string memInfo;
};

class FakeSource final : public zQJGetSysSource {
public:
    explicit FakeSource(std::shared_ptr<Figures> f) : f_(std::move(f)) {}
    SysMetrics Metrics() override { return f_->metrics; }
    OsVersionInfo Version() override { return f_->version; }
    PixelRect ScreenRect() override { return f_->screen; }
    PixelRect WorkArea() override { return f_->workArea; }
    int32_t AppBarState() override { return f_->appBarState; }
    void DoubleClickArea(int32_t& w, int32_t& h) override { w = 4, h = 6; }
    int32_t DoubleClickTime() override { return 500; }
    int32_t DisplayDepth() override { return f_->depth; }
    bool WheelPresent() override { return true; }
    std::optional<int32_t> WheelScrollLines() override { return f_->wheelLines; }
    std::optional<int32_t> SysColor(int32_t index) override { return index == 5 ? 0x00FFFFFF : 0x000000; }
    std::string RegisteredOwner() override { return "山田 太郎"; }
    std::string RegisteredOrganization() override { return ""; }
    bool LocaleIsJapan() override { return true; }
    std::string CountryName() override { return "日本"; }
    std::string LanguageName() override { return "日本語"; }
    std::string MemInfoText() override { return f_->memInfo; }

private:
    std::shared_ptr<Figures> f_;
};

// Caption 18, sizing frame 4, menu 19, thin border 1, 3D edge 2 pixels at
// 15 twips per pixel, on a Linux kernel 6.1.
class GetSys : public ::testing::Test {
protected:
    GetSys()
    {
        SysMetrics& m = f->metrics;
        m.captionY = 18;
        m.frameX = m.frameY = 4;
        m.menuY = 19;
        m.borderX = m.borderY = 1;
        m.edgeX = m.edgeY = 2;
        m.twipsPerPixelX = m.twipsPerPixelY = 15.0F;
        m.screenX = 1920;
        m.screenY = 1080;
        f->version.platformId = OsVersionInfo::NotWindows;
        f->version.major = 6;
        f->version.minor = 1;
        f->memInfo = "MemTotal: 16777216 kB\nMemAvailable: 6291456 kB\nSwapFree: 1048576 kB\n";
    }
    zQJGetSys Make() { return zQJGetSys(std::make_unique<FakeSource>(f)); }

    std::shared_ptr<Figures> f = std::make_shared<Figures>();
};

TEST_F(GetSys, FramesAndPlatformFromInjectedFigures)
{
    const zQJGetSys sys = Make();
    EXPECT_EQ(sys.GetFormNoneClientHeight(2, 1), 750);
    float x = 0, y = 0;
    sys.GetFormBorderWidth(2, x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 60);
    sys.GetFormBorderWidth(5, x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 45);
    // Windows test the name for "Vista": on Linux they take the other branch.
    EXPECT_EQ(sys.GetOSPlatformName(), "");
    EXPECT_EQ(sys.GetOSPlatformID(), OsVersionInfo::NotWindows);
    EXPECT_EQ(sys.GetOSVersion(), "6.01");
}

TEST_F(GetSys, MemoryInKilobytes)
{
    zQJGetSys sys = Make();
    EXPECT_EQ(sys.GetPhysicalFreeMem(), 6291456);  // 6 GiB free
    EXPECT_EQ(sys.GetPhysicalTotalMem(), 16777216);
    EXPECT_EQ(sys.GetVirtualFreeMem(), 6291456 + 1048576);

    f->memInfo.clear();  // /proc/meminfo unreadable
    EXPECT_EQ(sys.GetPhysicalFreeMem(), 0);
    EXPECT_EQ(sys.GetPhysicalTotalMem(), 0);
    EXPECT_EQ(sys.GetVirtualFreeMem(), 0);
}

// Metrics and version are read once; the live members ask every time.
TEST_F(GetSys, CacheHoldsUntilRefreshed)
{
    zQJGetSys sys = Make();
    f->metrics.frameY = 8;
    f->version.platformId = OsVersionInfo::WinNT;
    f->version.major = 6;
    f->version.minor = 0;
    f->workArea = {0, 0, 1920, 1000};

    float x = 0, y = 0;
    sys.GetVarWndBorderWidth(x, y);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(sys.GetOSPlatformName(), "");
    float l = 0, r = 0, t = 0, b = 0;
    sys.GetScreenWorkArea(l, r, t, b);
    EXPECT_EQ(b, 15000);

    sys.RefreshSysInfo();
    sys.GetVarWndBorderWidth(x, y);
    EXPECT_EQ(y, 120);
    EXPECT_EQ(sys.GetOSPlatformName(), "Windows Vista");
}

TEST_F(GetSys, LiveMembers)
{
    zQJGetSys sys = Make();
    float l = 0, r = 0, t = 0, b = 0;
    sys.GetScreenWorkArea(l, r, t, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 28800);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 15600);

    float x = 0, y = 0;
    sys.GetDblClickArea(x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 90);
    EXPECT_EQ(sys.GetDblClickTime(), 500);

    EXPECT_EQ(sys.GetDisplayBitsPerPixel(), 0);  // 24 bits
    f->depth = 32;
    EXPECT_EQ(sys.GetDisplayBitsPerPixel(), 3);

    EXPECT_EQ(sys.GetWheelScrollLines(), 0);  // unknown
    f->wheelLines = 3;
    EXPECT_EQ(sys.GetWheelScrollLines(), 3);

    EXPECT_EQ(sys.TranslateVBSysColor(static_cast<int32_t>(0x80000005U)), 0x00FFFFFF);
    EXPECT_EQ(sys.TranslateVBSysColor(0x0000FF), 0x0000FF);

    EXPECT_EQ(sys.GetLocationName(), "日本 [日本語]");
    EXPECT_TRUE(sys.CheckJapanLocation());
    EXPECT_EQ(sys.GetOSOwnerName(), "山田 太郎");
}

TEST_F(GetSys, TaskBar)
{
    zQJGetSys sys = Make();
    float l = 0, r = 0, t = 0, b = 0;
    int32_t position = 99;
    bool autoHide = true;
    sys.GetTaskBarInfo(&l, &r, &t, &b, &position, &autoHide);
    EXPECT_EQ(l, -30);
    EXPECT_EQ(r, 28830);
    EXPECT_EQ(t, 15600);
    EXPECT_EQ(b, 16230);
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(autoHide);

    // Auto-hide without always-on-top is not auto-hide.
    f->appBarState = 1;
    sys.GetTaskBarInfo(nullptr, nullptr, nullptr, nullptr, nullptr, &autoHide);
    EXPECT_FALSE(autoHide);
    f->appBarState = 3;
    sys.GetTaskBarInfo(nullptr, nullptr, nullptr, nullptr, nullptr, &autoHide);
    EXPECT_TRUE(autoHide);

    // No panel: the position stays as the caller had it.
    f->workArea = f->screen;
    position = 99;
    sys.GetTaskBarInfo(nullptr, nullptr, nullptr, nullptr, &position);
    EXPECT_EQ(position, 99);
}

// The real source on the test's screen.
TEST(GetSysQt, ScreenOfTheRunningApplication)
{
    zQJGetSys sys;
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const float tpp = static_cast<float>(1440.0 / screen->logicalDotsPerInchX());

    float l = 0, r = 0, t = 0, b = 0;
    sys.GetScreenWorkArea(l, r, t, b);
    const QRect avail = screen->availableGeometry();
    EXPECT_EQ(l, static_cast<float>(avail.x()) * tpp);
    EXPECT_EQ(r, static_cast<float>(avail.x() + avail.width()) * tpp);

    float x = 0, y = 0;
    sys.GetFullScreenWndClient(x, y);
    EXPECT_EQ(x, static_cast<float>(avail.width()) * tpp);
    EXPECT_GT(sys.GetFormNoneClientHeight(2, 1), sys.GetFormNoneClientHeight(2, 0));
    EXPECT_GT(sys.GetMenuMargin(), 0);

    EXPECT_EQ(sys.GetOSPlatformName(), "");
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    EXPECT_EQ(sys.GetOSVersion().substr(0, sys.GetOSVersion().find('.')), std::to_string(kernel.majorVersion()));

    EXPECT_GT(sys.GetPhysicalTotalMem(), 0);
    EXPECT_LE(sys.GetPhysicalFreeMem(), sys.GetPhysicalTotalMem());
    EXPECT_FALSE(sys.GetOSOwnerName().empty());
}

TEST(GetSysQt, ScrollBarInUse)
{
    zQJGetSys sys;
    QScrollArea area;
    area.setWidgetResizable(false);
    auto* content = new QLabel(QStringLiteral("x"));
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(300, 200);
    area.show();
    QApplication::processEvents();
    EXPECT_TRUE(sys.GetScrollBarVisible_V(&area));
    EXPECT_FALSE(sys.GetScrollBarVisible_H(&area));

    // A scroll bar itself: range 0 to 99 of the content with a page of 100
    // (Qt's maximum excludes the page) is not in use, with a page of 50 it is.
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 0);
    bar.setPageStep(100);
    EXPECT_FALSE(sys.GetScrollBarVisible_V(&bar));
    bar.setRange(0, 50);
    bar.setPageStep(50);
    EXPECT_TRUE(sys.GetScrollBarVisible_V(&bar));
    EXPECT_FALSE(sys.GetScrollBarVisible_H(&bar));  // wrong orientation

    QLabel plain;
    EXPECT_FALSE(sys.GetScrollBarVisible_V(&plain));
    EXPECT_FALSE(sys.GetScrollBarVisible_V(nullptr));
}

TEST(GetSysQt, CoordinatesRoundTripThroughTheWindow)
{
    zQJGetSys sys;
    const float tpp = static_cast<float>(1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    QWidget window;
    window.setGeometry(100, 200, 300, 300);
    window.show();
    QApplication::processEvents();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));

    float x = 10 * tpp, y = 20 * tpp;
    sys.ConvCoordClientToScreen(&window, x, y);
    EXPECT_EQ(x, static_cast<float>(origin.x() + 10) * tpp);
    EXPECT_EQ(y, static_cast<float>(origin.y() + 20) * tpp);
    sys.ConvCoordScreenToClient(&window, x, y);
    EXPECT_EQ(x, 10 * tpp);
    EXPECT_EQ(y, 20 * tpp);
}

} // namespace
