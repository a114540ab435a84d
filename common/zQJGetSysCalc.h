#pragma once
// The arithmetic behind zQJGetSys: screen and frame metrics arrive in pixels,
// sizes leave in twips. Sums are formed in pixels and converted once, with the
// 32-bit float factor of their axis (x for widths, y for heights). Nothing
// here asks the system; platform/zQJGetSys fills the structs below.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Frame and screen metrics in pixels, cached once. The defaults are the
// classic values at 96 dots per inch.
struct SysMetrics {
    int32_t borderX = 1, borderY = 1;        // thin border
    int32_t dlgFrameX = 3, dlgFrameY = 3;    // fixed dialog frame
    int32_t frameX = 4, frameY = 4;          // sizing frame
    int32_t fullScreenX = 0, fullScreenY = 0;  // client of a full-screen window
    int32_t hScrollY = 16;                   // height of a horizontal scroll bar
    int32_t vScrollX = 16;                   // width of a vertical scroll bar
    int32_t menuY = 19;                      // one menu bar row
    int32_t edgeX = 2, edgeY = 2;            // 3D edge
    int32_t captionY = 18;
    int32_t smCaptionY = 15;                 // tool-window caption
    int32_t screenX = 0, screenY = 0;
    float twipsPerPixelX = 15.0F, twipsPerPixelY = 15.0F;
};

// Operating-system version as the Windows version record held it.
struct OsVersionInfo {
    // Platform ids of the version record; anything else names no Windows.
    static constexpr int32_t Win32s = 0;
    static constexpr int32_t Win9x = 1;
    static constexpr int32_t WinNT = 2;
    static constexpr int32_t NotWindows = -1;

    int32_t major = 0, minor = 0, build = 0;
    int32_t platformId = NotWindows;
    std::string servicePack;  // may carry the record's zero padding
    uint16_t servicePackMajor = 0, servicePackMinor = 0;
    uint16_t suiteMask = 0;
    uint8_t productType = 0;
};

// A rectangle in pixels, right and bottom exclusive.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Memory figures in bytes; ok is false when nothing could be read.
struct MemStatus {
    bool ok = false;
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
    uint64_t availPageFile = 0;
};

class zQJGetSysCalc {
public:
    zQJGetSysCalc() = default;
    zQJGetSysCalc(const SysMetrics& metrics, const OsVersionInfo& version);

    const SysMetrics& Metrics() const { return m_; }
    const OsVersionInfo& Version() const { return v_; }

    float TwipsX(int32_t pixels) const;
    float TwipsY(int32_t pixels) const;

    // Border styles of a form: 0 none, 1 fixed single, 2 sizable, 3 fixed
    // dialog, 4 fixed tool window, 5 sizable tool window. Other styles: 0,
    // and GetFormBorderWidth leaves its outputs as they were.
    float GetTitleMargin(int16_t style) const;
    void GetFormBorderWidth(int16_t style, float& x, float& y) const;
    float GetMenuMargin() const;
    void GetScrollBarWidth(float& vScrollX, float& hScrollY) const;
    void GetFullScreenWndClient(float& width, float& height) const;
    void Get3DEdgeWidth(float& x, float& y) const;
    void GetVarWndBorderWidth(float& x, float& y) const;
    void GetDlgWndBorderWidth(float& x, float& y) const;
    void GetWndBorderWidth(float& x, float& y) const;
    void GetTitleBarWidth(float& large, float& small) const;
    // Whole twips, each step rounded half to even.
    int32_t GetFormNoneClientHeight(int32_t winBorder, int16_t menuRows) const;

    int32_t GetOSPlatformID() const { return v_.platformId; }
    std::string GetOSPlatformName() const;
    std::string GetOSVersion() const;
    std::string GetOSExtInfo() const;

    // Left and right in x, top and bottom in y.
    void RectToTwips(const PixelRect& r, float& left, float& right, float& top, float& bottom) const;
    // Where the task bar sits: 1 top, 3 bottom, 0 left, 2 right; position is
    // left as it was when the rectangle (in twips) matches none of them.
    void TaskBarPosition(float left, float right, float top, float bottom, int32_t& position) const;

private:
    SysMetrics m_;
    OsVersionInfo v_;
};

namespace zQJGetSysMath {

// Pixels of a twips coordinate: both rounded to whole numbers, then divided
// with the fraction dropped.
int32_t CoordPixels(float twips, float twipsPerPixel);

// Code of a colour depth: 8 bits 1, 16 bits 2, 32 bits 3, any other 0.
int32_t BitsPerPixelCode(int32_t bits);

// Kilobytes of a byte count, fraction dropped / rounded half to even; both
// stop at the largest 32-bit integer rather than overflow.
int32_t KbFloor(uint64_t bytes);
int32_t KbRound(uint64_t bytes);

// Figures of /proc/meminfo. Free physical memory is what the kernel says is
// available without swapping; free "paging file" adds the free swap to it.
MemStatus ParseMemInfo(std::string_view text);

// The task bar's stand-in where none can be asked: the widest strip between
// the screen and its work area, overhanging the screen by 2 pixels on its
// three outer sides as the task bar did. All zero when there is no strip.
PixelRect TaskBarFromWorkArea(const PixelRect& screen, const PixelRect& workArea);

// True when the app-bar state has auto-hide and always-on-top both set.
bool TaskBarAutoHide(int32_t appBarState);

// A scroll bar in use: range min..max including the page, page not 0 and
// smaller than the range.
bool ScrollBarInUse(int32_t min, int32_t max, int32_t page);

// "country [language]", each trimmed of blanks.
std::string LocationText(std::string_view country, std::string_view language);

// An RGB colour code as it is; a system colour code (0x80000000 + index,
// index 0 to 30) resolved through sysColor; 0 for any other code or when
// sysColor has no answer.
int32_t TranslateColor(int32_t code, const std::function<std::optional<int32_t>(int32_t)>& sysColor);

} // namespace zQJGetSysMath
