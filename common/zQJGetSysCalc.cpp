#include "zQJGetSysCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Fp.h"
#include "NumText.h"
#include "Text.h"

namespace {

constexpr uint64_t kInt32Max = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());

// Whole twips, half to even; beyond the 32-bit range the nearest end.
int32_t RoundLong(double v)
{
    const double r = Fp::RoundHalfEven(v);
    if (!(r > -2147483648.0)) return std::numeric_limits<int32_t>::min();
    if (!(r < 2147483647.0)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// At least two digits, as the format "00".
std::string TwoDigits(int32_t n)
{
    const int64_t a = n < 0 ? -static_cast<int64_t>(n) : n;
    std::string t = NumText::FromDouble(static_cast<double>(a));
    if (t.size() < 2) t.insert(0, "0");
    return n < 0 ? "-" + t : t;
}

std::string Decimal(int64_t n)
{
    return NumText::FromDouble(static_cast<double>(n));
}

} // namespace

zQJGetSysCalc::zQJGetSysCalc(const SysMetrics& metrics, const OsVersionInfo& version) : m_(metrics), v_(version)
{
}

float zQJGetSysCalc::TwipsX(int32_t pixels) const
{
    return static_cast<float>(pixels) * m_.twipsPerPixelX;
}

float zQJGetSysCalc::TwipsY(int32_t pixels) const
{
    return static_cast<float>(pixels) * m_.twipsPerPixelY;
}

float zQJGetSysCalc::GetTitleMargin(int16_t style) const
{
    switch (style) {
    case 1: return TwipsY(m_.captionY + m_.edgeY + m_.borderY);
    case 2: return TwipsY(m_.captionY + m_.frameY);
    case 3: return TwipsY(m_.captionY + m_.dlgFrameY);
    case 4: return TwipsY(m_.smCaptionY + m_.dlgFrameY);
    case 5: return TwipsY(m_.smCaptionY + m_.frameY);
    default: return 0.0F;
    }
}

void zQJGetSysCalc::GetFormBorderWidth(int16_t style, float& x, float& y) const
{
    switch (style) {
    case 0:
        x = 0.0F;
        y = 0.0F;
        break;
    case 1:
        x = TwipsX(m_.edgeX + m_.borderX);
        y = TwipsY(m_.edgeY + m_.borderY);
        break;
    case 2:
        x = TwipsX(m_.frameX);
        y = TwipsY(m_.frameY);
        break;
    case 3:
    case 4:
        x = TwipsX(m_.dlgFrameX);
        y = TwipsY(m_.dlgFrameY);
        break;
    case 5:
        // A difference, not a sum, as the original had it.
        x = TwipsX(m_.frameX);
        y = TwipsY(m_.frameY - m_.borderY);
        break;
    default: break;
    }
}

float zQJGetSysCalc::GetMenuMargin() const
{
    return TwipsY(m_.menuY + m_.borderY);
}

void zQJGetSysCalc::GetScrollBarWidth(float& vScrollX, float& hScrollY) const
{
    vScrollX = TwipsX(m_.vScrollX + m_.edgeX);
    hScrollY = TwipsY(m_.hScrollY + m_.edgeY);
}

void zQJGetSysCalc::GetFullScreenWndClient(float& width, float& height) const
{
    width = TwipsX(m_.fullScreenX);
    height = TwipsY(m_.fullScreenY);
}

void zQJGetSysCalc::Get3DEdgeWidth(float& x, float& y) const
{
    x = TwipsX(m_.edgeX);
    y = TwipsY(m_.edgeY);
}

void zQJGetSysCalc::GetVarWndBorderWidth(float& x, float& y) const
{
    x = TwipsX(m_.frameX);
    y = TwipsY(m_.frameY);
}

void zQJGetSysCalc::GetDlgWndBorderWidth(float& x, float& y) const
{
    x = TwipsX(m_.dlgFrameX);
    y = TwipsY(m_.dlgFrameY);
}

void zQJGetSysCalc::GetWndBorderWidth(float& x, float& y) const
{
    x = TwipsX(m_.borderX);
    y = TwipsY(m_.borderY);
}

void zQJGetSysCalc::GetTitleBarWidth(float& large, float& small) const
{
    large = TwipsY(m_.captionY);
    small = TwipsY(m_.smCaptionY);
}

int32_t zQJGetSysCalc::GetFormNoneClientHeight(int32_t winBorder, int16_t menuRows) const
{
    // A style beyond the 16-bit range is no style: no frame, no caption.
    const bool known = winBorder >= 0 && winBorder <= 5;
    const auto style = static_cast<int16_t>(known ? winBorder : -1);

    float edgeX = 0.0F, edgeY = 0.0F;
    Get3DEdgeWidth(edgeX, edgeY);
    float frameX = 0.0F, frameY = 0.0F;
    GetFormBorderWidth(style, frameX, frameY);
    float large = 0.0F, small = 0.0F;
    GetTitleBarWidth(large, small);

    int32_t h = RoundLong(static_cast<double>(frameY) * 2.0);
    switch (style) {
    case 0: h = 0; break;
    case 1:
    case 2:
    case 3: h = RoundLong(static_cast<double>(h) + static_cast<double>(large)); break;
    case 4:
    case 5: h = RoundLong(static_cast<double>(h) + static_cast<double>(small)); break;
    default: break;
    }
    if (menuRows > 0) {
        h = RoundLong(2.0 * static_cast<double>(edgeY) +
                      static_cast<double>(menuRows) * static_cast<double>(GetMenuMargin()) + static_cast<double>(h));
    }
    return h;
}

std::string zQJGetSysCalc::GetOSPlatformName() const
{
    const int32_t major = v_.major;
    const int32_t minor = v_.minor;
    switch (v_.platformId) {
    case OsVersionInfo::Win32s: return "Win32s";
    case OsVersionInfo::Win9x:
        if (minor < 10) return "Windows 95";
        if (minor < 89) return "Windows 98";
        return "Windows ME";
    case OsVersionInfo::WinNT:
        if (major <= 4) return "Windows NT";
        if (major == 5) {
            if (minor == 0) return "Windows 2000";
            return (v_.suiteMask & 0x200) != 0 ? "Windows XP Home" : "Windows XP Professional";
        }
        if (major == 6) return minor == 0 ? "Windows Vista" : "Windows 7";
        return "New Windows OS";
    default: return "";
    }
}

std::string zQJGetSysCalc::GetOSVersion() const
{
    std::string t = Decimal(v_.major) + "." + TwoDigits(v_.minor);
    if (v_.platformId == OsVersionInfo::Win9x) {
        // The 9x build number carries the version in its upper word.
        t += "." + Decimal(static_cast<int16_t>(static_cast<uint32_t>(v_.build) & 0xFFFFU));
    } else if (v_.platformId == OsVersionInfo::WinNT) {
        t += "." + Decimal(v_.build);
    }
    return t;
}

std::string zQJGetSysCalc::GetOSExtInfo() const
{
    std::string_view s = v_.servicePack;
    const size_t zero = s.find('\0');
    if (zero != std::string_view::npos) s = s.substr(0, zero);
    return Text::Trim(s);
}

void zQJGetSysCalc::RectToTwips(const PixelRect& r, float& left, float& right, float& top, float& bottom) const
{
    left = TwipsX(r.left);
    right = TwipsX(r.right);
    top = TwipsY(r.top);
    bottom = TwipsY(r.bottom);
}

void zQJGetSysCalc::TaskBarPosition(float left, float right, float top, float bottom, int32_t& position) const
{
    const float width = TwipsX(m_.screenX);
    const float height = TwipsY(m_.screenY);
    if (top < 0 && left < 0 && right > width) {
        position = 1;
    } else if (bottom > height && left < 0 && right > width) {
        position = 3;
    } else if (bottom > height && left < 0 && top < 0) {
        position = 0;
    } else if (bottom > height && top < 0 && right > width) {
        position = 2;
    }
}

namespace zQJGetSysMath {

int32_t CoordPixels(float twips, float twipsPerPixel)
{
    const int32_t t = RoundLong(static_cast<double>(twips));
    int32_t f = RoundLong(static_cast<double>(twipsPerPixel));
    // Below half a twip per pixel (beyond 2880 dpi) count pixels as twips
    // rather than divide by zero.
    if (f == 0) f = 1;
    return static_cast<int32_t>(static_cast<int64_t>(t) / f);
}

int32_t BitsPerPixelCode(int32_t bits)
{
    switch (bits) {
    case 8: return 1;
    case 16: return 2;
    case 32: return 3;
    default: return 0;
    }
}

int32_t KbFloor(uint64_t bytes)
{
    return static_cast<int32_t>(std::min(bytes / 1024U, kInt32Max));
}

int32_t KbRound(uint64_t bytes)
{
    uint64_t kb = bytes / 1024U;
    const uint64_t rest = bytes % 1024U;
    if (rest > 512U || (rest == 512U && kb % 2U == 1U)) ++kb;
    return static_cast<int32_t>(std::min(kb, kInt32Max));
}

MemStatus ParseMemInfo(std::string_view text)
{
    std::optional<uint64_t> total, available, free, swapFree;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;

        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        std::string value = Text::Trim(line.substr(colon + 1));
        if (value.size() >= 2 && value.compare(value.size() - 2, 2, "kB") == 0) value.resize(value.size() - 2);
        const std::optional<double> kb = NumText::Parse(value);
        if (!kb || *kb < 0 || *kb > 9.0e15) continue;
        const uint64_t bytes = static_cast<uint64_t>(*kb) * 1024U;

        if (key == "MemTotal") total = bytes;
        else if (key == "MemAvailable") available = bytes;
        else if (key == "MemFree") free = bytes;
        else if (key == "SwapFree") swapFree = bytes;
    }

    MemStatus s;
    if (!total) return s;
    s.ok = true;
    s.totalPhys = *total;
    // Kernels before 3.14 have no MemAvailable.
    s.availPhys = available ? *available : free.value_or(0);
    s.availPageFile = s.availPhys + swapFree.value_or(0);
    return s;
}

PixelRect TaskBarFromWorkArea(const PixelRect& screen, const PixelRect& workArea)
{
    constexpr int32_t over = 2;
    const int32_t gapBottom = screen.bottom - workArea.bottom;
    const int32_t gapTop = workArea.top - screen.top;
    const int32_t gapLeft = workArea.left - screen.left;
    const int32_t gapRight = screen.right - workArea.right;
    const int32_t widest = std::max({gapBottom, gapTop, gapLeft, gapRight});
    if (widest <= 0) return {};

    const int32_t l = screen.left - over, t = screen.top - over;
    const int32_t r = screen.right + over, b = screen.bottom + over;
    if (gapBottom == widest) return {l, workArea.bottom, r, b};
    if (gapTop == widest) return {l, t, r, workArea.top};
    if (gapLeft == widest) return {l, t, workArea.left, b};
    return {workArea.right, t, r, b};
}

bool TaskBarAutoHide(int32_t appBarState)
{
    return appBarState == 3;
}

bool ScrollBarInUse(int32_t min, int32_t max, int32_t page)
{
    const int64_t range = static_cast<int64_t>(max) - min + 1;
    return page != 0 && page < range;
}

std::string LocationText(std::string_view country, std::string_view language)
{
    return Text::Trim(country) + " [" + Text::Trim(language) + "]";
}

int32_t TranslateColor(int32_t code, const std::function<std::optional<int32_t>(int32_t)>& sysColor)
{
    const auto u = static_cast<uint32_t>(code);
    if ((u & 0xFF000000U) == 0U) return code;
    if ((u & 0xFFFFFF00U) == 0x80000000U) {
        const auto index = static_cast<int32_t>(u & 0xFFU);
        if (index > 30 || !sysColor) return 0;
        return sysColor(index).value_or(0);
    }
    return 0;
}

} // namespace zQJGetSysMath
