#include "zQJGetSys.h"

#include <pwd.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionTitleBar>
#include <QSysInfo>
#include <QVersionNumber>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

PixelRect ToPixelRect(const QRect& r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

bool HasGuiApp()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool HasWidgetApp()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QScreen* PrimaryScreen()
{
    return HasGuiApp() ? QGuiApplication::primaryScreen() : nullptr;
}

// The palette colour standing in for each system colour index 0 to 30;
// index 25 has no colour.
struct SysColorRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr auto A = QPalette::Active;
constexpr auto D = QPalette::Disabled;
constexpr auto I = QPalette::Inactive;
constexpr SysColorRole kSysColors[31] = {
    {A, QPalette::Button},           // scroll bar
    {A, QPalette::Dark},             // desktop
    {A, QPalette::Highlight},        // active caption
    {I, QPalette::Mid},              // inactive caption
    {A, QPalette::Window},           // menu
    {A, QPalette::Base},             // window
    {A, QPalette::Shadow},           // window frame
    {A, QPalette::WindowText},       // menu text
    {A, QPalette::Text},             // window text
    {A, QPalette::HighlightedText},  // caption text
    {A, QPalette::Button},           // active border
    {I, QPalette::Button},           // inactive border
    {A, QPalette::Dark},             // application workspace
    {A, QPalette::Highlight},        // highlight
    {A, QPalette::HighlightedText},  // highlight text
    {A, QPalette::Button},           // button face
    {A, QPalette::Dark},             // button shadow
    {D, QPalette::Text},             // grey text
    {A, QPalette::ButtonText},       // button text
    {D, QPalette::WindowText},       // inactive caption text
    {A, QPalette::Light},            // button highlight
    {A, QPalette::Shadow},           // 3D dark shadow
    {A, QPalette::Midlight},         // 3D light
    {A, QPalette::ToolTipText},      // tooltip text
    {A, QPalette::ToolTipBase},      // tooltip background
    {A, QPalette::NoRole},           // unused
    {A, QPalette::Link},             // hot-tracked item
    {A, QPalette::Highlight},        // active caption gradient
    {I, QPalette::Mid},              // inactive caption gradient
    {A, QPalette::Highlight},        // highlighted menu item
    {A, QPalette::Window},           // menu bar
};

class QtSysSource final : public zQJGetSysSource {
public:
    SysMetrics Metrics() override
    {
        SysMetrics m;
        QRect avail;
        if (QScreen* s = PrimaryScreen()) {
            const double dpiX = s->logicalDotsPerInchX();
            const double dpiY = s->logicalDotsPerInchY();
            if (dpiX > 0) m.twipsPerPixelX = static_cast<float>(1440.0 / dpiX);
            if (dpiY > 0) m.twipsPerPixelY = static_cast<float>(1440.0 / dpiY);
            m.screenX = s->geometry().width();
            m.screenY = s->geometry().height();
            avail = s->availableGeometry();
        }
        if (HasWidgetApp()) {
            // The window manager draws the real frames and does not say how
            // wide they are; the style's frames of MDI windows, which Qt draws
            // itself, stand in for them.
            const QStyle* st = QApplication::style();
            m.frameX = m.frameY = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
            m.dlgFrameX = m.dlgFrameY = m.frameX;
            m.edgeX = m.edgeY = st->pixelMetric(QStyle::PM_DefaultFrameWidth);
            m.vScrollX = m.hScrollY = st->pixelMetric(QStyle::PM_ScrollBarExtent);
            QStyleOptionTitleBar opt;
            opt.fontMetrics = QFontMetrics(QApplication::font());
            opt.titleBarFlags = Qt::Window;
            m.captionY = st->pixelMetric(QStyle::PM_TitleBarHeight, &opt);
            opt.titleBarFlags = Qt::Tool;
            m.smCaptionY = st->pixelMetric(QStyle::PM_TitleBarHeight, &opt);
            QMenuBar bar;
            bar.addAction(QStringLiteral("X"));
            m.menuY = bar.sizeHint().height();
        }
        m.fullScreenX = avail.width();
        m.fullScreenY = std::max(0, avail.height() - m.captionY);
        return m;
    }

    OsVersionInfo Version() override
    {
        OsVersionInfo v;
        const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
        v.major = kernel.majorVersion();
        v.minor = kernel.minorVersion();
        v.build = kernel.microVersion();
        v.platformId = OsVersionInfo::NotWindows;
        v.servicePack = QSysInfo::prettyProductName().toStdString();
        return v;
    }

    PixelRect ScreenRect() override
    {
        QScreen* s = PrimaryScreen();
        return s ? ToPixelRect(s->geometry()) : PixelRect{};
    }

    PixelRect WorkArea() override
    {
        QScreen* s = PrimaryScreen();
        return s ? ToPixelRect(s->availableGeometry()) : PixelRect{};
    }

    // Panels of Linux desktops cannot be asked whether they hide.
    int32_t AppBarState() override { return 0; }

    void DoubleClickArea(int32_t& width, int32_t& height) override
    {
        // Qt gives the distance from the first click; the area is centred on it.
        const int32_t d = HasGuiApp() ? QGuiApplication::styleHints()->mouseDoubleClickDistance() : 2;
        width = height = 2 * d;
    }

    int32_t DoubleClickTime() override
    {
        return HasGuiApp() ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 0;
    }

    int32_t DisplayDepth() override
    {
        QScreen* s = PrimaryScreen();
        return s ? s->depth() : 0;
    }

    bool WheelPresent() override
    {
        // X11 and Wayland do not say whether a mouse has a wheel: any mouse
        // or touch pad is taken to scroll.
        if (!HasGuiApp()) return false;
        const auto devices = QInputDevice::devices();
        return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* d) {
            return d->type() == QInputDevice::DeviceType::Mouse || d->type() == QInputDevice::DeviceType::TouchPad ||
                   d->capabilities().testFlag(QInputDevice::Capability::Scroll);
        });
    }

    std::optional<int32_t> WheelScrollLines() override
    {
        if (!HasGuiApp()) return std::nullopt;
        return QGuiApplication::styleHints()->wheelScrollLines();
    }

    std::optional<int32_t> SysColor(int32_t index) override
    {
        if (!HasGuiApp() || index < 0 || index > 30) return std::nullopt;
        const SysColorRole& sc = kSysColors[index];
        if (sc.role == QPalette::NoRole) return std::nullopt;
        const QColor c = QGuiApplication::palette().color(sc.group, sc.role);
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }

    // The user's full name from the password database, else the login name.
    std::string RegisteredOwner() override
    {
        const passwd* pw = getpwuid(getuid());
        if (!pw) return {};
        std::string gecos = pw->pw_gecos ? pw->pw_gecos : "";
        gecos = gecos.substr(0, gecos.find(','));
        return gecos.empty() ? std::string(pw->pw_name) : gecos;
    }

    // The password database holds no organisation.
    std::string RegisteredOrganization() override { return {}; }

    bool LocaleIsJapan() override
    {
        const QLocale l = QLocale::system();
        return l.language() == QLocale::Japanese && l.territory() == QLocale::Japan;
    }

    std::string CountryName() override { return QLocale::system().nativeTerritoryName().toStdString(); }
    std::string LanguageName() override { return QLocale::system().nativeLanguageName().toStdString(); }

    std::string MemInfoText() override
    {
        std::ifstream in("/proc/meminfo");
        if (!in) return {};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

const QScrollBar* BarOf(const QWidget* w, Qt::Orientation o)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        return o == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    }
    const auto* bar = qobject_cast<const QScrollBar*>(w);
    return bar && bar->orientation() == o ? bar : nullptr;
}

// Qt's maximum excludes the page; the range it is compared with includes it.
bool BarInUse(const QWidget* w, Qt::Orientation o)
{
    const QScrollBar* bar = BarOf(w, o);
    if (!bar) return false;
    const int64_t max = static_cast<int64_t>(bar->maximum()) + bar->pageStep() - 1;
    return zQJGetSysMath::ScrollBarInUse(
        bar->minimum(), static_cast<int32_t>(std::min<int64_t>(max, std::numeric_limits<int32_t>::max())),
        bar->pageStep());
}

} // namespace

std::unique_ptr<zQJGetSysSource> MakeQtSysSource()
{
    return std::make_unique<QtSysSource>();
}

zQJGetSys::zQJGetSys(std::unique_ptr<zQJGetSysSource> source)
    : source_(source ? std::move(source) : MakeQtSysSource())
{
    RefreshSysInfo();
}

zQJGetSys::~zQJGetSys() = default;

void zQJGetSys::RefreshSysInfo()
{
    cache_ = zQJGetSysCalc(source_->Metrics(), source_->Version());
}

float zQJGetSys::GetTitleMargin(int16_t vintFormBorderStyle) const
{
    return cache_.GetTitleMargin(vintFormBorderStyle);
}

void zQJGetSys::GetFormBorderWidth(int16_t vintFormBorderStyle, float& rsngFrmBorderX, float& rsngFrmBorderY) const
{
    cache_.GetFormBorderWidth(vintFormBorderStyle, rsngFrmBorderX, rsngFrmBorderY);
}

float zQJGetSys::GetMenuMargin() const
{
    return cache_.GetMenuMargin();
}

void zQJGetSys::GetScrollBarWidth(float& rsngVScrollX, float& rsngHScrollY) const
{
    cache_.GetScrollBarWidth(rsngVScrollX, rsngHScrollY);
}

void zQJGetSys::GetFullScreenWndClient(float& rsngFullClientWidth, float& rsngFullClientHeight) const
{
    cache_.GetFullScreenWndClient(rsngFullClientWidth, rsngFullClientHeight);
}

void zQJGetSys::GetScreenWorkArea(float& rsngLeft, float& rsngRight, float& rsngTop, float& rsngBottom)
{
    cache_.RectToTwips(source_->WorkArea(), rsngLeft, rsngRight, rsngTop, rsngBottom);
}

void zQJGetSys::GetDblClickArea(float& rsngAreaX, float& rsngAreaY)
{
    int32_t w = 0, h = 0;
    source_->DoubleClickArea(w, h);
    rsngAreaX = cache_.TwipsX(w);
    rsngAreaY = cache_.TwipsY(h);
}

int32_t zQJGetSys::GetDblClickTime()
{
    return source_->DoubleClickTime();
}

void zQJGetSys::GetTaskBarInfo(float* rsngLeft, float* rsngRight, float* rsngTop, float* rsngBottom,
                               int32_t* rlngTaskBarPos, bool* rblnAutoHide)
{
    const PixelRect bar = zQJGetSysMath::TaskBarFromWorkArea(source_->ScreenRect(), source_->WorkArea());
    float l = 0.0F, r = 0.0F, t = 0.0F, b = 0.0F;
    cache_.RectToTwips(bar, l, r, t, b);
    if (rsngLeft) *rsngLeft = l;
    if (rsngRight) *rsngRight = r;
    if (rsngTop) *rsngTop = t;
    if (rsngBottom) *rsngBottom = b;
    if (rlngTaskBarPos) cache_.TaskBarPosition(l, r, t, b, *rlngTaskBarPos);
    if (rblnAutoHide) *rblnAutoHide = zQJGetSysMath::TaskBarAutoHide(source_->AppBarState());
}

void zQJGetSys::Get3DEdgeWidth(float& rsng3DEdgeX, float& rsng3DEdgeY) const
{
    cache_.Get3DEdgeWidth(rsng3DEdgeX, rsng3DEdgeY);
}

int32_t zQJGetSys::GetDisplayBitsPerPixel()
{
    return zQJGetSysMath::BitsPerPixelCode(source_->DisplayDepth());
}

int32_t zQJGetSys::GetOSPlatformID() const
{
    return cache_.GetOSPlatformID();
}

std::string zQJGetSys::GetOSOrganizationName()
{
    return source_->RegisteredOrganization();
}

std::string zQJGetSys::GetOSOwnerName()
{
    return source_->RegisteredOwner();
}

std::string zQJGetSys::GetOSPlatformName() const
{
    return cache_.GetOSPlatformName();
}

std::string zQJGetSys::GetOSVersion() const
{
    return cache_.GetOSVersion();
}

std::string zQJGetSys::GetOSExtInfo() const
{
    return cache_.GetOSExtInfo();
}

bool zQJGetSys::CheckJapanLocation()
{
    return source_->LocaleIsJapan();
}

std::string zQJGetSys::GetLocationName()
{
    return zQJGetSysMath::LocationText(source_->CountryName(), source_->LanguageName());
}

MemStatus zQJGetSys::Memory()
{
    return zQJGetSysMath::ParseMemInfo(source_->MemInfoText());
}

int32_t zQJGetSys::GetPhysicalFreeMem()
{
    const MemStatus m = Memory();
    return m.ok ? zQJGetSysMath::KbFloor(m.availPhys) : 0;
}

int32_t zQJGetSys::GetPhysicalTotalMem()
{
    const MemStatus m = Memory();
    return m.ok ? zQJGetSysMath::KbRound(m.totalPhys) : 0;
}

int32_t zQJGetSys::GetVirtualFreeMem()
{
    const MemStatus m = Memory();
    return m.ok ? zQJGetSysMath::KbFloor(m.availPageFile) : 0;
}

void zQJGetSys::ConvCoord(const QWidget* window, float& x, float& y, bool toScreen) const
{
    const float fx = cache_.Metrics().twipsPerPixelX;
    const float fy = cache_.Metrics().twipsPerPixelY;
    QPoint p(zQJGetSysMath::CoordPixels(x, fx), zQJGetSysMath::CoordPixels(y, fy));
    // Without a window the point stays as it was, in whole pixels.
    if (window) p = toScreen ? window->mapToGlobal(p) : window->mapFromGlobal(p);
    x = cache_.TwipsX(p.x());
    y = cache_.TwipsY(p.y());
}

void zQJGetSys::ConvCoordClientToScreen(const QWidget* vlngHWND, float& rsngPtX, float& rsngPtY) const
{
    ConvCoord(vlngHWND, rsngPtX, rsngPtY, true);
}

void zQJGetSys::ConvCoordScreenToClient(const QWidget* vlngHWND, float& rsngPtX, float& rsngPtY) const
{
    ConvCoord(vlngHWND, rsngPtX, rsngPtY, false);
}

bool zQJGetSys::CheckWheelMouse()
{
    return source_->WheelPresent();
}

int32_t zQJGetSys::TranslateVBSysColor(int32_t vlngSysColor)
{
    return zQJGetSysMath::TranslateColor(vlngSysColor, [this](int32_t index) { return source_->SysColor(index); });
}

void zQJGetSys::GetVarWndBorderWidth(float& rsngX, float& rsngY) const
{
    cache_.GetVarWndBorderWidth(rsngX, rsngY);
}

void zQJGetSys::GetDlgWndBorderWidth(float& rsngX, float& rsngY) const
{
    cache_.GetDlgWndBorderWidth(rsngX, rsngY);
}

void zQJGetSys::GetWndBorderWidth(float& rsngX, float& rsngY) const
{
    cache_.GetWndBorderWidth(rsngX, rsngY);
}

void zQJGetSys::GetTitleBarWidth(float& rsngLarge, float& rsngSmall) const
{
    cache_.GetTitleBarWidth(rsngLarge, rsngSmall);
}

int32_t zQJGetSys::GetFormNoneClientHeight(int32_t vlngWinBorder, int16_t vintMenuRows) const
{
    return cache_.GetFormNoneClientHeight(vlngWinBorder, vintMenuRows);
}

bool zQJGetSys::GetScrollBarVisible_V(const QWidget* vlngHWND) const
{
    return BarInUse(vlngHWND, Qt::Vertical);
}

bool zQJGetSys::GetScrollBarVisible_H(const QWidget* vlngHWND) const
{
    return BarInUse(vlngHWND, Qt::Horizontal);
}

int32_t zQJGetSys::GetWheelScrollLines()
{
    return source_->WheelScrollLines().value_or(0);
}
