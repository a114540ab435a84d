#include "zKTForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

#include "FormBase.h"
#include "common/Fp.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"

namespace zKTForm {
namespace {

std::string FileName(const std::string& file)
{
    if (!file.empty()) return file;
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return exe.toStdString() + ".ini";
}

std::string SectionName(const FormBase& form, const std::string& section)
{
    return section.empty() ? form.Name() : section;
}

QSize ScreenPixels()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize();
}

int32_t Long(double v) { return static_cast<int32_t>(Fp::RoundHalfEven(v)); }

zQJIni& Ini(const FormBase& form, const std::string& file, const std::string& section)
{
    zQJIni& ini = modMain::App().gobjIni;
    ini.prpFileName(FileName(file));
    ini.prpSecName(SectionName(form, section));
    return ini;
}

} // namespace

int32_t ScreenWidth() { return Long(ScreenPixels().width() * Twips::PerPixelX(nullptr)); }
int32_t ScreenHeight() { return Long(ScreenPixels().height() * Twips::PerPixelY(nullptr)); }

void RestoreFormPos(FormBase& form, const std::string& file, const std::string& section, int32_t defaultHeight,
                    int32_t defaultWidth, int32_t defaultTop, int32_t defaultLeft)
{
    const int32_t screenH = ScreenHeight();
    const int32_t screenW = ScreenWidth();
    try {
        if (defaultHeight == 0) defaultHeight = form.Height();
        if (defaultWidth == 0) defaultWidth = form.Width();
        zQJIni& ini = Ini(form, file, section);
        const int32_t savedH = ini.Read_Int("ScreenHeight", screenH);
        const int32_t savedW = ini.Read_Int("ScreenWidth", screenW);
        const int16_t style = form.BorderStyle();
        if (style == 0 || style == 2 || style == 5) {
            form.SetHeight(ini.Read_Int("Height", defaultHeight));
            form.SetWidth(ini.Read_Int("Width", defaultWidth));
        }
        if (defaultTop == -1) defaultTop = Long(screenH / 2.0 - form.Height() / 2.0);
        if (defaultLeft == -1) defaultLeft = Long(screenW / 2.0 - form.Width() / 2.0);
        int32_t top = defaultTop, left = defaultLeft;
        if (savedH == screenH && savedW == screenW) {
            top = ini.Read_Int("Top", defaultTop);
            left = ini.Read_Int("Left", defaultLeft);
        }
        if (top < 0 || top > screenH) top = 0;
        if (left < 0 || left > screenW) left = 0;
        form.Move(left, top);
        const int32_t state = ini.Read_Int("WindowState", form.WindowState());
        if (state < 0 || state > 2) throw std::invalid_argument("window state");
        form.SetWindowState(state == 1 ? int16_t{0} : static_cast<int16_t>(state));
    } catch (...) {
        try {
            form.Move(static_cast<int32_t>(screenW / 2.0 - form.Width() / 2.0),
                      static_cast<int32_t>(screenH / 2.0 - form.Height() / 2.0));
            form.SetWindowState(0);
        } catch (...) {
            // Nothing more to do: the form stays where it is.
        }
    }
}

void SaveFormPos(const FormBase& form, const std::string& file, const std::string& section)
{
    zQJIni& ini = Ini(form, file, section);
    ini.Write_Value("ScreenHeight", ScreenHeight());
    ini.Write_Value("ScreenWidth", ScreenWidth());
    const int16_t state = form.WindowState();
    if (state == 0) {
        ini.Write_Value("Top", form.Top());
        ini.Write_Value("Left", form.Left());
        ini.Write_Value("Height", form.Height());
        ini.Write_Value("Width", form.Width());
    }
    ini.Write_Value("WindowState", state == 1 ? int32_t{0} : static_cast<int32_t>(state));
}

} // namespace zKTForm
