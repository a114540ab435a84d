#include "zQJCtlProc.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "common/NumText.h"
#include "platform/ui/ControlEvents.h"

namespace zQJCtlProc {
namespace {

// The lists were searched with a 16-bit index.
constexpr int kMaxItems = 32767;

bool HasIntegerData(const QVariant& d)
{
    switch (d.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

} // namespace

std::string NumberedItem(const std::string& text, int32_t number)
{
    return NumText::FromDouble(number) + " - " + text;
}

void SetEnabledColor(QWidget* control, bool enabled)
{
    if (!control) return;
    control->setEnabled(enabled);
    const QPalette system = QApplication::palette(control);
    QPalette p = control->palette();
    const QColor colour = system.color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button);
    p.setColor(QPalette::All, QPalette::Base, colour);
    control->setPalette(p);
}

void SafeSetFocus(QWidget* control)
{
    try {
        if (!control || !control->isVisible() || !control->isEnabled()) return;
        UiEvents::MoveFocus(control);
    } catch (...) {
        // A focus change that cannot happen is skipped.
    }
}

void SelectAllText(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setSelection(0, static_cast<int>(edit->text().size()));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
    }
}

int16_t FindComboItemData(const QComboBox* combo, int32_t value)
{
    if (!combo) return -1;
    const int n = std::min(combo->count(), kMaxItems);
    for (int i = 0; i < n; ++i) {
        const QVariant d = combo->itemData(i, Qt::UserRole);
        if (HasIntegerData(d) && d.toLongLong() == value) return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t FindComboText(const QComboBox* combo, const std::string& text)
{
    if (!combo) return -1;
    const QString q = QString::fromStdString(text);
    const int n = std::min(combo->count(), kMaxItems);
    for (int i = 0; i < n; ++i)
        if (combo->itemText(i) == q) return static_cast<int16_t>(i);
    return -1;
}

void FillCombo(QComboBox* combo, const List1<std::string>& names, const List1<int32_t>& values, int32_t count,
               int16_t mode)
{
    if (!combo) return;
    const QSignalBlocker block(combo);
    combo->clear();
    if (mode < 0 || mode > 3) return;
    // More items than the lists hold would read past them.
    const int32_t n = std::min({count, names.Count(), values.Count()});
    for (int32_t i = 1; i <= n; ++i) {
        std::string text;
        switch (mode) {
        case 0: text = names[i]; break;
        case 1: text = NumberedItem(names[i], i - 1); break;
        case 2: text = NumberedItem(names[i], i); break;
        default: text = NumberedItem(names[i], values[i]); break;
        }
        combo->addItem(QString::fromStdString(text), QVariant(values[i]));
    }
    combo->setCurrentIndex(-1);
}

} // namespace zQJCtlProc
