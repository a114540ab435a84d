#include "PanelColor.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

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

// In every colour group, so that a locked or disabled box shows it too. The
// palette is set once for all the roles, and not at all where the same code
// was set last and the palette still holds its colour in each: the check
// panel gives its boxes the same colours each time it shows, and every
// setting tells the box and its children of a new palette.
void Paint(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour, bool again)
{
    QPalette p = w->palette();
    const auto holds = [&](QPalette::ColorRole role) {
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            if (!p.isBrushSet(g, role) || p.brush(g, role) != QBrush(colour)) return false;
        return true;
    };
    if (again && std::all_of(roles.begin(), roles.end(), holds)) return;
    for (const QPalette::ColorRole role : roles) p.setColor(QPalette::All, role, colour);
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
    const bool again = Back(control) == code;
    if (!again) control->setProperty(kBackProperty, code);
    const QColor colour = VbColor::ToQColor(code);
    if (HasField(control)) {
        Paint(control, {QPalette::Base}, colour, again);
    } else {
        control->setAutoFillBackground(true);
        Paint(control, {QPalette::Window, QPalette::Button}, colour, again);
    }
}

void SetFore(QWidget* control, int32_t code)
{
    if (!control) return;
    const bool again = Fore(control) == code;
    if (!again) control->setProperty(kForeProperty, code);
    const QColor colour = VbColor::ToQColor(code);
    Paint(control, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, colour, again);
}

int32_t Back(const QWidget* control) { return Code(control, kBackProperty); }
int32_t Fore(const QWidget* control) { return Code(control, kForeProperty); }

} // namespace PanelColor
