#include "TabStrip.h"
#include "QtText.h"

#include <QTabBar>
#include <QVBoxLayout>

namespace {

using QtText::Q;

// Marks a change made by code for the length of a scope.
struct ByCode {
    explicit ByCode(int& depth) : d(depth) { ++d; }
    ~ByCode() { --d; }
    int& d;
};

template <class F>
void Raise(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // A handler's failure ends that one event.
    }
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)), client_(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(client_, 1);
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    client_->setAutoFillBackground(true);
    connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
        if (codeDepth_ > 0 || i < 0) return;
        Raise([&] { emit Click(i + 1); });
    });
}

int32_t TabStrip::Count() const
{
    return bar_->count();
}

std::string TabStrip::Key(int32_t index) const
{
    if (index < 1 || index > Count()) return {};
    return bar_->tabData(index - 1).toString().toStdString();
}

void TabStrip::SetKey(int32_t index, const std::string& key)
{
    if (index >= 1 && index <= Count()) bar_->setTabData(index - 1, Q(key));
}

std::string TabStrip::Caption(int32_t index) const
{
    if (index < 1 || index > Count()) return {};
    return bar_->tabText(index - 1).toStdString();
}

void TabStrip::SetCaption(int32_t index, const std::string& caption)
{
    if (index >= 1 && index <= Count()) bar_->setTabText(index - 1, Q(caption));
}

int32_t TabStrip::IndexOf(const std::string& key) const
{
    for (int32_t i = 1; i <= Count(); ++i)
        if (Key(i) == key) return i;
    return 0;
}

int32_t TabStrip::Add(int32_t index, const std::string& key, const std::string& caption)
{
    ByCode code(codeDepth_);
    if (index < 1 || index > Count() + 1) index = Count() + 1;
    const int at = bar_->insertTab(index - 1, Q(caption));
    bar_->setTabData(at, Q(key));
    return at + 1;
}

void TabStrip::Remove(int32_t index)
{
    if (index < 1 || index > Count()) return;
    ByCode code(codeDepth_);
    bar_->removeTab(index - 1);
}

void TabStrip::Move(int32_t from, int32_t to)
{
    if (from < 1 || from > Count() || to < 1 || to > Count() || from == to) return;
    ByCode code(codeDepth_);
    bar_->moveTab(from - 1, to - 1);
}

int32_t TabStrip::SelectedTab() const
{
    return bar_->currentIndex() + 1;
}

void TabStrip::SetSelectedTab(int32_t index)
{
    if (index < 1 || index > Count()) return;
    ByCode code(codeDepth_);
    bar_->setCurrentIndex(index - 1);
}

void TabStrip::SetRedraw(bool on)
{
    setUpdatesEnabled(on);
}

InputTabs::InputTabs(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int i) {
        if (codeDepth_ > 0 || i < 0) return;
        Raise([&] { emit Click(i + 1); });
    });
}

int32_t InputTabs::AddPage(QWidget* page, const std::string& caption)
{
    ByCode code(codeDepth_);
    return addTab(page, Q(caption)) + 1;
}

QWidget* InputTabs::Page(int32_t index) const
{
    return widget(index - 1);
}

int32_t InputTabs::SelectedTab() const
{
    return currentIndex() + 1;
}

void InputTabs::SetSelectedTab(int32_t index)
{
    if (index < 1 || index > count()) return;
    ByCode code(codeDepth_);
    setCurrentIndex(index - 1);
}
