/*
 * Refills a combo box with its signals blocked and leaves index -1, so that a Choose following it
 * on a non-empty list is sure to change the index and be signalled.
 */
#include "RingChoice.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace RingChoice {

void Fill(QComboBox* combo, const std::vector<std::string>& items)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(-1);
}

void Choose(QComboBox* combo, const std::string& text)
{
    if (combo->count() == 0) return;
    int i = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
    if (i < 0) i = 0;
    combo->setCurrentIndex(i);
}

} // namespace RingChoice
