#include "StatusBar.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/ui/Twips.h"

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

int32_t StatusBar::AddPanel(const std::string& key, const std::string& text, int stretch)
{
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    // Clicks on a panel are clicks on the bar.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    addPermanentWidget(label, stretch);
    panels_.push_back({key, label});
    return PanelCount();
}

int32_t StatusBar::PanelIndex(const std::string& key) const
{
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i].key == key) return static_cast<int32_t>(i) + 1;
    return 0;
}

QLabel* StatusBar::Panel(int32_t index) const
{
    if (index < 1 || index > PanelCount()) return nullptr;
    return panels_[static_cast<std::size_t>(index - 1)].label;
}

std::string StatusBar::PanelText(int32_t index) const
{
    const QLabel* l = Panel(index);
    return l ? l->text().toStdString() : std::string();
}

void StatusBar::SetPanelText(int32_t index, const std::string& text)
{
    if (QLabel* l = Panel(index)) l->setText(QString::fromStdString(text));
}

bool StatusBar::PanelVisible(const std::string& key) const
{
    const QLabel* l = Panel(PanelIndex(key));
    return l && !l->isHidden();
}

void StatusBar::SetPanelVisible(const std::string& key, bool on)
{
    if (QLabel* l = Panel(PanelIndex(key))) l->setVisible(on);
}

int32_t StatusBar::HeightTwips() const
{
    const int h = isVisible() ? height() : sizeHint().height();
    return static_cast<int32_t>(Twips::FromPixels(h, logicalDpiY()) + 0.5);
}

StatusBar* StatusBar::MakeMain(QWidget* parent)
{
    auto* bar = new StatusBar(parent);
    bar->AddPanel("Status", "", 1);
    bar->AddPanel("Special", "特形品あり");
    return bar;
}

void StatusBar::mouseReleaseEvent(QMouseEvent* e)
{
    QStatusBar::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    try {
        emit Click();
    } catch (...) {
        // A handler's failure ends that one event.
    }
}
