#pragma once
// Qt's own texts in Japanese: the standard buttons of message and input
// boxes (はい, いいえ, キャンセル), the file dialogs, the printer and page
// set-up. The catalogues come with Qt (Debian qt6-translations-l10n).
#include <QString>
#include <vector>

class QTranslator;

namespace Translations {

// Installs Qt's Japanese catalogue from folder (Qt's translations folder
// when empty): "qtbase_ja", or "qt_ja" where only that one is present. A
// missing or unreadable file is skipped and the texts stay English; nothing
// fails. Answers the translators installed; the application owns them.
std::vector<QTranslator*> InstallJapanese(const QString& folder = {});

} // namespace Translations
