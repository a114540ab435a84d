#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/zQJGetSysCalc.h"

namespace {

using zQJGetSysMath::BitsPerPixelCode;
using zQJGetSysMath::CoordPixels;
using zQJGetSysMath::KbFloor;
using zQJGetSysMath::KbRound;
using zQJGetSysMath::LocationText;
using zQJGetSysMath::ParseMemInfo;
using zQJGetSysMath::ScrollBarInUse;
using zQJGetSysMath::TaskBarAutoHide;
using zQJGetSysMath::TaskBarFromWorkArea;
using zQJGetSysMath::TranslateColor;

// 96 dpi (15 twips per pixel), caption 18, sizing frame 4, menu 19, thin
// border 1, 3D edge 2, dialog frame 3, small caption 15 pixels.
SysMetrics Classic()
{
    SysMetrics m;
    m.captionY = 18;
    m.smCaptionY = 15;
    m.frameX = m.frameY = 4;
    m.dlgFrameX = m.dlgFrameY = 3;
    m.menuY = 19;
    m.borderX = m.borderY = 1;
    m.edgeX = m.edgeY = 2;
    m.twipsPerPixelX = m.twipsPerPixelY = 15.0F;
    return m;
}

TEST(GetSysCalc, FramesByBorderStyle)
{
    const zQJGetSysCalc calc(Classic(), {});
    struct Case {
        int16_t style;
        float title, x, y;  // -1: outputs left as they were
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, (18 + 2 + 1) * 15, (2 + 1) * 15, (2 + 1) * 15},
        {2, (18 + 4) * 15, 60, 60},
        {3, (18 + 3) * 15, 45, 45},
        {4, (15 + 3) * 15, 45, 45},
        {5, (15 + 4) * 15, 60, 45},  // sizing frame less the thin border
        {6, 0, -1, -1},
        {7, 0, -1, -1},
        {-1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(calc.GetTitleMargin(c.style), c.title);
        float x = -1, y = -1;
        calc.GetFormBorderWidth(c.style, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST(GetSysCalc, NonClientHeight)
{
    const zQJGetSysCalc calc(Classic(), {});
    struct Case {
        int32_t style;
        int16_t rows;
        int32_t height;
    };
    const Case cases[] = {
        {2, 1, 750},           // 120 + 270, then 60 + (300 + 390)
        {2, 0, 390},
        {2, -1, 390},          // no menu for negative rows
        {0, 0, 0},
        {0, 1, 60 + 300},      // a menu below no frame
        {1, 0, 90 + 270},
        {3, 2, 60 + 600 + 360},
        {4, 0, 90 + 225},
        {5, 1, 60 + 300 + 315},
        {7, 1, 360},           // unknown style: frame and caption 0
        {70000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.rows));
        EXPECT_EQ(calc.GetFormNoneClientHeight(c.style, c.rows), c.height);
    }
}

// At 12.25 twips per pixel every step lands on a half: each rounds to even,
// neither truncated nor away from zero.
TEST(GetSysCalc, NonClientHeightRoundsEachStepHalfToEven)
{
    SysMetrics m = Classic();
    m.twipsPerPixelY = 12.25F;
    m.frameY = 1;       // 24.5 twips twice
    m.dlgFrameY = 1;
    m.captionY = 2;     // 24.5
    m.smCaptionY = 6;   // 73.5
    m.edgeY = 0;
    m.menuY = 1;        // menu row with the border: 24.5
    m.borderY = 1;
    const zQJGetSysCalc calc(m, {});
    EXPECT_EQ(calc.GetFormNoneClientHeight(2, 0), 48);  // 24.5 -> 24; 48.5 -> 48
    EXPECT_EQ(calc.GetFormNoneClientHeight(2, 1), 72);  // 72.5 -> 72
    EXPECT_EQ(calc.GetFormNoneClientHeight(4, 0), 98);  // 24 + 73.5 = 97.5 -> 98
}

// Widths use the x factor, heights the y factor; sums are taken in pixels.
TEST(GetSysCalc, EachSizeUsesItsAxis)
{
    SysMetrics m = Classic();
    m.twipsPerPixelY = 12.0F;
    m.edgeY = 3;
    m.vScrollX = 16;
    m.hScrollY = 17;
    m.fullScreenX = 1920;
    m.fullScreenY = 1017;
    const zQJGetSysCalc calc(m, {});

    float x = 0, y = 0;
    calc.GetScrollBarWidth(x, y);
    EXPECT_EQ(x, (16 + 2) * 15);
    EXPECT_EQ(y, (17 + 3) * 12);
    calc.GetFullScreenWndClient(x, y);
    EXPECT_EQ(x, 28800);
    EXPECT_EQ(y, 12204);
    calc.Get3DEdgeWidth(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 36);
    calc.GetTitleBarWidth(x, y);
    EXPECT_EQ(x, 18 * 12);
    EXPECT_EQ(y, 15 * 12);
    EXPECT_EQ(calc.GetMenuMargin(), (19 + 1) * 12);
    calc.GetVarWndBorderWidth(x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 48);
    calc.GetDlgWndBorderWidth(x, y);
    EXPECT_EQ(x, 45);
    EXPECT_EQ(y, 36);
    calc.GetWndBorderWidth(x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 12);
    float l = 0, r = 0, t = 0, b = 0;
    calc.RectToTwips({10, 20, 30, 40}, l, r, t, b);
    EXPECT_EQ(l, 150);
    EXPECT_EQ(r, 450);
    EXPECT_EQ(t, 240);
    EXPECT_EQ(b, 480);
}

OsVersionInfo Os(int32_t id, int32_t major, int32_t minor, int32_t build = 0, uint16_t suite = 0)
{
    OsVersionInfo v;
    v.platformId = id;
    v.major = major;
    v.minor = minor;
    v.build = build;
    v.suiteMask = suite;
    return v;
}

TEST(GetSysCalc, PlatformName)
{
    struct Case {
        OsVersionInfo v;
        const char* name;
    };
    const Case cases[] = {
        {Os(0, 3, 10), "Win32s"},
        {Os(1, 4, 0), "Windows 95"},
        {Os(1, 4, 9), "Windows 95"},
        {Os(1, 4, 10), "Windows 98"},
        {Os(1, 4, 88), "Windows 98"},
        {Os(1, 4, 89), "Windows ME"},
        {Os(2, 3, 51), "Windows NT"},
        {Os(2, 4, 0), "Windows NT"},
        {Os(2, 5, 0), "Windows 2000"},
        {Os(2, 5, 1), "Windows XP Professional"},
        {Os(2, 5, 1, 2600, 0x200), "Windows XP Home"},
        {Os(2, 5, 2, 3790, 0x100), "Windows XP Professional"},
        {Os(2, 6, 0), "Windows Vista"},
        {Os(2, 6, 1), "Windows 7"},
        {Os(2, 6, 2), "Windows 7"},
        {Os(2, 10, 0), "New Windows OS"},
        {Os(3, 6, 1), ""},
        {Os(OsVersionInfo::NotWindows, 6, 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zQJGetSysCalc({}, c.v).GetOSPlatformName(), c.name);
    }
}

TEST(GetSysCalc, VersionText)
{
    struct Case {
        OsVersionInfo v;
        const char* text;
    };
    const Case cases[] = {
        {Os(2, 5, 1, 2600), "5.01.2600"},
        {Os(2, 6, 1, 7601), "6.01.7601"},
        {Os(1, 4, 10, 0x040A08AE), "4.10.2222"},  // upper word ignored
        {Os(1, 4, 0, 0x0000FFFF), "4.00.-1"},     // lower word is signed
        {Os(0, 3, 10, 55), "3.10"},
        {Os(OsVersionInfo::NotWindows, 6, 1, 0), "6.01"},
        {Os(2, 4, 100, 1), "4.100.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(zQJGetSysCalc({}, c.v).GetOSVersion(), c.text);
    }
}

TEST(GetSysCalc, ExtInfoEndsAtTheFirstZero)
{
    OsVersionInfo v;
    v.servicePack = std::string("Service Pack 3\0\0junk", 20);
    EXPECT_EQ(zQJGetSysCalc({}, v).GetOSExtInfo(), "Service Pack 3");
    v.servicePack = "  Debian GNU/Linux 12  ";
    EXPECT_EQ(zQJGetSysCalc({}, v).GetOSExtInfo(), "Debian GNU/Linux 12");
}

TEST(GetSysCalc, Kilobytes)
{
    struct Case {
        uint64_t bytes;
        int32_t floor, round;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1023, 0, 1},
        {1536, 1, 2},   // 1.5 -> 2
        {2560, 2, 2},   // 2.5 -> 2
        {2561, 2, 3},
        {6ULL << 30, 6 * 1024 * 1024, 6 * 1024 * 1024},     // beyond 32 bits in bytes
        {3ULL << 40, 2147483647, 2147483647},               // beyond 32 bits in KB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(KbFloor(c.bytes), c.floor);
        EXPECT_EQ(KbRound(c.bytes), c.round);
    }
}

TEST(GetSysCalc, MemInfo)
{
    const MemStatus s = ParseMemInfo(
        "MemTotal:       16318412 kB\n"
        "MemFree:         1000000 kB\n"
        "MemAvailable:    6291456 kB\n"
        "Buffers:          123456 kB\n"
        "SwapTotal:       2097148 kB\n"
        "SwapFree:        2000000 kB\n"
        "HugePages_Total:       0\n");
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.totalPhys, 16318412ULL * 1024);
    EXPECT_EQ(s.availPhys, 6291456ULL * 1024);
    EXPECT_EQ(s.availPageFile, (6291456ULL + 2000000) * 1024);

    // Older kernels have no MemAvailable; the last line may lack its end.
    const MemStatus old = ParseMemInfo("MemTotal: 4096 kB\nMemFree: 1024 kB\nSwapFree: 0 kB");
    ASSERT_TRUE(old.ok);
    EXPECT_EQ(old.availPhys, 1024ULL * 1024);
    EXPECT_EQ(old.availPageFile, 1024ULL * 1024);

    EXPECT_FALSE(ParseMemInfo("").ok);
    EXPECT_FALSE(ParseMemInfo("MemFree: 1024 kB\n").ok);
    EXPECT_FALSE(ParseMemInfo("MemTotal: lots\n").ok);
}

TEST(GetSysCalc, CoordPixels)
{
    struct Case {
        float twips, factor;
        int32_t pixels;
    };
    const Case cases[] = {
        {150, 15, 10},
        {29, 15, 1},      // fraction dropped
        {7.5F, 15, 0},    // 8 / 15
        {-20, 15, -1},    // toward zero
        {28, 13.5F, 2},   // factor 14 (half to even)
        {25, 12.5F, 2},   // factor 12
        {20, 0.3F, 20},   // factor rounding to 0 divides by 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(CoordPixels(c.twips, c.factor), c.pixels);
    }
}

TEST(GetSysCalc, TaskBarStandInAndPosition)
{
    SysMetrics m = Classic();
    m.screenX = 1920;
    m.screenY = 1080;
    const zQJGetSysCalc calc(m, {});
    const PixelRect screen{0, 0, 1920, 1080};
    struct Case {
        const char* where;
        PixelRect work, bar;
        int32_t position;  // 99: left as it was
    };
    const Case cases[] = {
        {"bottom", {0, 0, 1920, 1040}, {-2, 1040, 1922, 1082}, 3},
        {"top", {0, 28, 1920, 1080}, {-2, -2, 1922, 28}, 1},
        {"left", {64, 0, 1920, 1080}, {-2, -2, 64, 1082}, 0},
        {"right", {0, 0, 1856, 1080}, {1856, -2, 1922, 1082}, 2},
        {"top and a narrower bottom", {0, 30, 1920, 1070}, {-2, -2, 1922, 30}, 1},
        {"none", {0, 0, 1920, 1080}, {0, 0, 0, 0}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const PixelRect bar = TaskBarFromWorkArea(screen, c.work);
        EXPECT_EQ(bar.left, c.bar.left);
        EXPECT_EQ(bar.top, c.bar.top);
        EXPECT_EQ(bar.right, c.bar.right);
        EXPECT_EQ(bar.bottom, c.bar.bottom);
        float l = 0, r = 0, t = 0, b = 0;
        calc.RectToTwips(bar, l, r, t, b);
        int32_t position = 99;
        calc.TaskBarPosition(l, r, t, b, position);
        EXPECT_EQ(position, c.position);
    }
}

TEST(GetSysCalc, SmallRules)
{
    // Auto-hide only together with always-on-top.
    EXPECT_FALSE(TaskBarAutoHide(1));
    EXPECT_FALSE(TaskBarAutoHide(2));
    EXPECT_TRUE(TaskBarAutoHide(3));

    EXPECT_FALSE(ScrollBarInUse(0, 99, 100));
    EXPECT_TRUE(ScrollBarInUse(0, 99, 50));
    EXPECT_TRUE(ScrollBarInUse(0, 99, 99));
    EXPECT_FALSE(ScrollBarInUse(0, 99, 0));
    EXPECT_FALSE(ScrollBarInUse(-2147483647 - 1, 2147483647, 0));
    EXPECT_TRUE(ScrollBarInUse(-2147483647 - 1, 2147483647, 100));  // range beyond 32 bits

    EXPECT_EQ(BitsPerPixelCode(8), 1);
    EXPECT_EQ(BitsPerPixelCode(16), 2);
    EXPECT_EQ(BitsPerPixelCode(24), 0);
    EXPECT_EQ(BitsPerPixelCode(32), 3);

    EXPECT_EQ(LocationText(" 日本 ", "日本語 "), "日本 [日本語]");
}

TEST(GetSysCalc, TranslateColor)
{
    const auto sys = [](int32_t index) -> std::optional<int32_t> {
        if (index == 25) return std::nullopt;
        return 0x010101 * index;
    };
    struct Case {
        int32_t code, colour;
    };
    const Case cases[] = {
        {0x00FF8040, 0x00FF8040},
        {0, 0},
        {static_cast<int32_t>(0x80000005U), 0x050505},
        {static_cast<int32_t>(0x8000001EU), 0x1E1E1E},  // index 30, the last
        {static_cast<int32_t>(0x8000001FU), 0},
        {static_cast<int32_t>(0x80000019U), 0},         // no such colour
        {static_cast<int32_t>(0x80000105U), 0},
        {0x01000003, 0},
        {-1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TranslateColor(c.code, sys), c.colour);
    }
}

} // namespace
