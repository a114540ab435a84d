#include "PanelColor.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/widgets/VbColor.h"

namespace PanelColor {
namespace {

constexpr const char* kBackProperty = "welkorBackColor";
constexpr const char* kForeProperty = "welkorForeColor";

bool HasField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractScrollArea*>(w);
}

// In every colour group, so that a locked or disabled box shows it too.
void Paint(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, role, colour);
    w->setPalette(p);
}

int32_t Code(const QWidget* w, const char* property)
{
    const QVariant v = w ? w->property(property) : QVariant();
    return v.isValid() ? v.toInt() : kNone;
}

} // namespace

void SetBack(QWidget* control, int32_t code)
{
    if (!control) return;
    control->setProperty(kBackProperty, code);
    const QColor colour = VbColor::ToQColor(code);
    if (HasField(control)) {
        Paint(control, QPalette::Base, colour);
    } else {
        control->setAutoFillBackground(true);
        Paint(control, QPalette::Window, colour);
        Paint(control, QPalette::Button, colour);
    }
}

void SetFore(QWidget* control, int32_t code)
{
    if (!control) return;
    control->setProperty(kForeProperty, code);
    const QColor colour = VbColor::ToQColor(code);
    Paint(control, QPalette::Text, colour);
    Paint(control, QPalette::WindowText, colour);
    Paint(control, QPalette::ButtonText, colour);
}

int32_t Back(const QWidget* control) { return Code(control, kBackProperty); }
int32_t Fore(const QWidget* control) { return Code(control, kForeProperty); }

} // namespace PanelColor
