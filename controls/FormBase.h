#pragma once
// The thin base of every window of the program. It adapts a Qt window to
// what the forms expect of one:
//   - a name, which is also the INI section of its placement;
//   - geometry in twips, outer size = client + the nominal frame of its
//     border style, so that layouts computed from Width and Height give the
//     designed client area whatever the window manager draws;
//   - border style (0 none, 1 fixed single, 2 sizable, 3 fixed dialog,
//     4 fixed tool window, 5 sizable tool window) and window state (0 normal,
//     1 minimised, 2 maximised);
//   - load and unload: Form_Load runs once per load, Form_Unload may cancel;
//     the close box unloads;
//   - key preview: Form_KeyDown sees every key of the window's controls
//     first. Enter on a focused push or picture button presses it; Enter
//     never goes to a default button (there is none: forms are plain
//     windows, not QDialog);
//   - Escape: a key no control of the window takes presses the cancel
//     button (the original's Cancel property) or, in a window that has
//     none, closes it as its close box does.
// The loaded forms, in load order, are Forms::Loaded().
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;
class zQJGetSys;

class FormBase : public QWidget {
    Q_OBJECT
public:
    // parent: owns the form, which stays in front of it (may be null).
    explicit FormBase(const std::string& name, QWidget* parent = nullptr);
    ~FormBase() override;
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    std::string Name() const;

    // Outer geometry in twips. Values set by code read back unchanged as long
    // as the window keeps the pixels they became.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void SetLeft(int32_t twips);
    void SetTop(int32_t twips);
    void SetWidth(int32_t twips);
    void SetHeight(int32_t twips);
    void Move(int32_t left, int32_t top);
    // Client area in twips.
    int32_t ScaleWidth() const;
    int32_t ScaleHeight() const;
    // The nominal frame: outer minus client, in twips.
    float FrameWidth() const;
    int32_t FrameHeight() const;

    // Set before the window is first shown.
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t style);
    int16_t WindowState() const;
    // 0, 1 or 2; anything else is refused with std::invalid_argument.
    void SetWindowState(int16_t state);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    bool IsLoaded() const { return loaded_; }
    // Order of the last load; later loads have larger numbers.
    uint64_t LoadOrder() const { return loadOrder_; }
    // Runs Form_Load unless the form is loaded.
    void Load();
    // Loads and shows, in front of owner when one is given. modal 1 shows
    // the window application-modal and returns when it is unloaded (a local
    // event loop runs meanwhile); 0 shows it and returns.
    void Show(int16_t modal = 0, QWidget* owner = nullptr);
    // Runs Form_Unload; false when it cancelled. An unloaded form is hidden
    // and may be loaded again.
    bool Unload();

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // Escape presses the button while it is enabled and shown.
    void SetCancelButton(QAbstractButton* button);
    // Escape closes a window without a cancel button (its close box).
    void SetEscapeCloses(bool on) { escapeCloses_ = on; }

    // The system figures the forms share (frames, work area).
    static zQJGetSys& Sys();

signals:
    void Unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift)
    {
        (void)keyCode;
        (void)shift;
    }

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TwipsRect {
        int32_t left = 0, top = 0, width = 0, height = 0;
    };
    void OnPreviewKey(int& keyCode, int shift);
    TwipsRect Current() const;
    void Apply(const TwipsRect& r);
    QRect ToPixels(const TwipsRect& r) const;
    void ApplyFlags();

    int16_t borderStyle_ = 2;
    bool loaded_ = false;
    bool unloading_ = false;
    bool keyPreview_ = false;
    bool escapeCloses_ = false;
    QPointer<QAbstractButton> cancelButton_;
    uint64_t loadOrder_ = 0;
    mutable TwipsRect twips_;  // the last geometry set or seen
    mutable QRect pixels_;     // what twips_ became
};

namespace Forms {

// The loaded forms in load order.
std::vector<FormBase*> Loaded();

} // namespace Forms
