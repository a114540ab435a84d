#pragma once
// Screen, window-frame, operating-system, locale and memory information, all
// sizes in twips. Frame and screen metrics and the version are cached when
// the object is made (and by RefreshSysInfo); the members marked live ask
// again on every call. What the system reports comes through a
// zQJGetSysSource, so tests can hand in fixed figures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/zQJGetSysCalc.h"

class QWidget;

// Where the figures come from. Pixels, bytes and milliseconds: the
// conversions to twips and kilobytes are zQJGetSys's.
class zQJGetSysSource {
public:
    virtual ~zQJGetSysSource() = default;

    virtual SysMetrics Metrics() = 0;
    virtual OsVersionInfo Version() = 0;
    virtual PixelRect ScreenRect() = 0;
    virtual PixelRect WorkArea() = 0;
    virtual int32_t AppBarState() = 0;  // 1 auto-hide, 2 always on top
    virtual void DoubleClickArea(int32_t& width, int32_t& height) = 0;
    virtual int32_t DoubleClickTime() = 0;
    virtual int32_t DisplayDepth() = 0;  // bits per pixel
    virtual bool WheelPresent() = 0;
    virtual std::optional<int32_t> WheelScrollLines() = 0;
    // Colour of a system colour index (0 to 30) as 0x00BBGGRR.
    virtual std::optional<int32_t> SysColor(int32_t index) = 0;
    virtual std::string RegisteredOwner() = 0;
    virtual std::string RegisteredOrganization() = 0;
    virtual bool LocaleIsJapan() = 0;
    virtual std::string CountryName() = 0;
    virtual std::string LanguageName() = 0;
    virtual std::string MemInfoText() = 0;  // /proc/meminfo; empty when unreadable
};

// The source of a running Qt application: the primary screen, the
// application style and style hints, the system locale, /proc/meminfo and
// the password database. Without a QApplication the frame metrics keep the
// classic defaults.
std::unique_ptr<zQJGetSysSource> MakeQtSysSource();

class zQJGetSys {
public:
    // Without a source, the figures of the running Qt application.
    explicit zQJGetSys(std::unique_ptr<zQJGetSysSource> source = nullptr);
    ~zQJGetSys();
    zQJGetSys(const zQJGetSys&) = delete;
    zQJGetSys& operator=(const zQJGetSys&) = delete;

    // 格納しているシステム情報の更新
    void RefreshSysInfo();
    // ウィンドウのタイトルバー下端までの高さ(Twip)
    float GetTitleMargin(int16_t vintFormBorderStyle) const;
    // フォームの縦、横の枠部分の幅を返す(Twip)
    void GetFormBorderWidth(int16_t vintFormBorderStyle, float& rsngFrmBorderX, float& rsngFrmBorderY) const;
    // メニュー一行あたりの高さ(Twip)
    float GetMenuMargin() const;
    // スクロールバーの幅(Twip)
    void GetScrollBarWidth(float& rsngVScrollX, float& rsngHScrollY) const;
    // フルスクリーンウィンドウのクライアント領域サイズ(Twip)
    void GetFullScreenWndClient(float& rsngFullClientWidth, float& rsngFullClientHeight) const;
    // 画面の作業領域（タスクバーを除いた部分）を返す(Twip) — live
    void GetScreenWorkArea(float& rsngLeft, float& rsngRight, float& rsngTop, float& rsngBottom);
    // ダブルクリックとして認識される領域サイズを返す。(Twip) — live
    void GetDblClickArea(float& rsngAreaX, float& rsngAreaY);
    // ダブルクリック間隔(ミリ秒)の取得 — live
    int32_t GetDblClickTime();
    // Task bar rectangle (twips), position (1 top, 3 bottom, 0 left, 2 right;
    // untouched when unknown) and auto-hide; any output may be omitted. Live.
    void GetTaskBarInfo(float* rsngLeft = nullptr, float* rsngRight = nullptr, float* rsngTop = nullptr,
                        float* rsngBottom = nullptr, int32_t* rlngTaskBarPos = nullptr, bool* rblnAutoHide = nullptr);
    // ３Ｄ表示枠部分の幅(Twip)
    void Get3DEdgeWidth(float& rsng3DEdgeX, float& rsng3DEdgeY) const;
    // ディスプレイの色の解像度を返す — live: 8 bits 1, 16 bits 2, 32 bits 3, other 0
    int32_t GetDisplayBitsPerPixel();
    // ＯＳの種類を返す
    int32_t GetOSPlatformID() const;
    // ＯＳのオーナーの所属名 — live
    std::string GetOSOrganizationName();
    // ＯＳのオーナー名 — live
    std::string GetOSOwnerName();
    // ＯＳのプラットフォーム名
    std::string GetOSPlatformName() const;
    // ＯＳのバージョン文字列
    std::string GetOSVersion() const;
    // ＯＳの付加情報
    std::string GetOSExtInfo() const;
    // 国別情報が日本に設定されているかどうか — live
    bool CheckJapanLocation();
    // ＯＳの国・言語情報を表す文字列を返す — live
    std::string GetLocationName();
    // 物理メモリの空き(KB)を返す — live
    int32_t GetPhysicalFreeMem();
    // Total physical memory in KB — live
    int32_t GetPhysicalTotalMem();
    // 仮想メモリの空き(KB)を返す — live
    int32_t GetVirtualFreeMem();
    // クライアント座標をスクリーン座標に変換
    void ConvCoordClientToScreen(const QWidget* vlngHWND, float& rsngPtX, float& rsngPtY) const;
    // スクリーン座標をクライアント座標に変換
    void ConvCoordScreenToClient(const QWidget* vlngHWND, float& rsngPtX, float& rsngPtY) const;
    // A mouse wheel is present — live
    bool CheckWheelMouse();
    // An RGB value, or a system colour code resolved to RGB; 0 on failure — live
    int32_t TranslateVBSysColor(int32_t vlngSysColor);
    void GetVarWndBorderWidth(float& rsngX, float& rsngY) const;  // sizing frame
    void GetDlgWndBorderWidth(float& rsngX, float& rsngY) const;  // dialog frame
    void GetWndBorderWidth(float& rsngX, float& rsngY) const;     // thin border
    void GetTitleBarWidth(float& rsngLarge, float& rsngSmall) const;
    // Height of the non-client area in whole twips.
    int32_t GetFormNoneClientHeight(int32_t vlngWinBorder, int16_t vintMenuRows = 0) const;
    // The scroll bar of a scroll area (or a scroll bar itself) is in use — live
    bool GetScrollBarVisible_V(const QWidget* vlngHWND) const;
    bool GetScrollBarVisible_H(const QWidget* vlngHWND) const;
    // Lines per wheel notch; 0 when unknown — live
    int32_t GetWheelScrollLines();

private:
    MemStatus Memory();
    void ConvCoord(const QWidget* window, float& x, float& y, bool toScreen) const;

    std::unique_ptr<zQJGetSysSource> source_;
    zQJGetSysCalc cache_;
};
