// Size limits: the narrowing rule in pixels, and the limits on a window.
#include <cmath>

#include "FormsFixture.h"
#include "controls/FormBase.h"
#include "controls/TrackSizeRule.h"
#include "controls/clsTrackManage.h"
#include "platform/ui/Twips.h"

namespace {

TEST(TrackSizeRule, LimitsOnlyNarrowTheSystemRange)
{
    // System range at 15 twips per pixel: 112 x 32 to 1298 x 1000 pixels.
    const TrackSizeRule::Limits system{1680, 480, 19470, 15000};
    struct Case {
        const char* what;
        TrackSizeRule::Limits limits;
        TrackSizeRule::Pixels expected;
    } cases[] = {
        {"none set", {0, 0, 0, 0}, {112, 32, 1298, 1000}},
        {"minimum width 12700", {12700, 0, 0, 0}, {847, 32, 1298, 1000}},  // 846.67
        {"minimum height 9000", {0, 9000, 0, 0}, {112, 600, 1298, 1000}},
        {"minimum below the system's", {1000, 300, 0, 0}, {112, 32, 1298, 1000}},
        {"minimum equal to the system's", {1680, 480, 0, 0}, {112, 32, 1298, 1000}},
        {"maximum above the system's", {0, 0, 30000, 16000}, {112, 32, 1298, 1000}},
        {"maximum below the system's", {0, 0, 15000, 9000}, {112, 32, 1000, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrackSizeRule::Pixels p = TrackSizeRule::Narrow(c.limits, system, 15.0, 15.0);
        EXPECT_EQ(p.minWidth, c.expected.minWidth);
        EXPECT_EQ(p.minHeight, c.expected.minHeight);
        EXPECT_EQ(p.maxWidth, c.expected.maxWidth);
        EXPECT_EQ(p.maxHeight, c.expected.maxHeight);
    }
}

TEST(TrackSizeRule, QuotientsRoundHalfToEven)
{
    // 10 twips per pixel (144 DPI): 125 -> 12.5 -> 12, 135 -> 13.5 -> 14.
    const TrackSizeRule::Pixels p = TrackSizeRule::Narrow({125, 135, 0, 0}, {0, 0, 1000, 1000}, 10.0, 10.0);
    EXPECT_EQ(p.minWidth, 12);
    EXPECT_EQ(p.minHeight, 14);
    EXPECT_EQ(TrackSizeRule::SystemTwips(112, 15.0), 1680);
}

TEST(TrackManage, LimitsBecomeTheWindowsMinimumAndMaximumOuterSize)
{
    FormBase form("frmMain");
    clsTrackManage track({100, 100, 1500, 1200});
    track.TrackMinWidth(12700);
    track.TrackMinHeight(9000);
    track.TrackMaxWidth(15000);
    track.Apply(form);
    const double tx = Twips::PerPixelX(&form), ty = Twips::PerPixelY(&form);
    const int frameX = Twips::ToPixelsX(form.FrameWidth(), &form);
    const int frameY = Twips::ToPixelsY(form.FrameHeight(), &form);
    // Outer = client + nominal frame.
    EXPECT_EQ(form.minimumWidth() + frameX, static_cast<int>(std::lround(12700 / tx)));
    EXPECT_EQ(form.minimumHeight() + frameY, static_cast<int>(std::lround(9000 / ty)));
    EXPECT_EQ(form.maximumWidth() + frameX, static_cast<int>(std::lround(15000 / tx)));
    EXPECT_EQ(form.maximumHeight() + frameY, 1200);  // not set: the system's
    form.SetWidth(3000);
    EXPECT_GE(form.Width(), 12700 - 15);
}

} // namespace
