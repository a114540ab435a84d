#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

std::vector<QTranslator*> InstallJapanese(const QString& folder)
{
    std::vector<QTranslator*> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return installed;
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // qt_ja gathers the modules' catalogues; qtbase_ja alone holds the
    // widgets' texts.
    for (const char* name : {"qtbase_ja", "qt_ja"}) {
        auto* t = new QTranslator(app);
        if (t->load(QString::fromLatin1(name), from) && QCoreApplication::installTranslator(t)) {
            installed.push_back(t);
            break;
        }
        delete t;
    }
    return installed;
}

} // namespace Translations
