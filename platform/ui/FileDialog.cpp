#include "FileDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "platform/widgets/FileFilter.h"

namespace FileDialog {
namespace {

using Entries = std::vector<FileFilter::Entry>;

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QString kFolder = QStringLiteral("フォルダー");
const QString kFile = QStringLiteral("ファイル");

QString TypeIn(const Entries& entries, const QFileInfo& info)
{
    if (info.isDir()) return kFolder;
    const std::string name = info.fileName().toStdString();
    for (const FileFilter::Entry& e : entries) {
        if (FileFilter::Suffix(e).empty()) continue;  // "*.*" names no type
        for (const std::string& p : e.patterns)
            if (FileFilter::MatchPattern(p, name)) return Q(FileFilter::TypeName(e));
    }
    // As Windows names a type it does not know: "TXT ファイル".
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? kFile : suffix.toUpper() + QLatin1Char(' ') + kFile;
}

// The list's type column. The dialog's loading thread asks it too, so it
// reads only what it was made with.
class FileTypes final : public QFileIconProvider {
public:
    explicit FileTypes(Entries entries) : entries_(std::move(entries)) {}
    QString type(const QFileInfo& info) const override { return TypeIn(entries_, info); }

private:
    const Entries entries_;
};

// The type chosen names the extension a name without one gets. The list of
// types tells which is chosen: with the patterns hidden, Qt answers the
// chosen filter by its shown text.
void FollowType(QFileDialog& dialog, const Entries& entries)
{
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    const int index = types != nullptr ? types->currentIndex() : -1;
    const bool known = index >= 0 && index < static_cast<int>(entries.size());
    dialog.setDefaultSuffix(known ? Q(FileFilter::Suffix(entries[static_cast<std::size_t>(index)])) : QString());
}

// A proposed path starts in its folder with its name typed; a folder
// (ending in "/" or existing) is started in.
void Start(QFileDialog& dialog, const std::string& start)
{
    if (start.empty()) return;
    const QFileInfo info(Q(start));
    if (start.back() == '/' || info.isDir()) {
        dialog.setDirectory(Q(start));
        return;
    }
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

int Widest(const QFontMetrics& fm, const QStringList& texts)
{
    int w = 0;
    for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
    return w;
}

// Qt sizes the columns for short English texts ("mp3Folder", "10/29/81
// 02:02PM"): the type names and the date as the list shows them are wider.
// The name takes what room is left, within limits. Returns the width the
// list needs.
int FitColumns(QTreeView& tree, const Entries& entries, int room)
{
    QHeaderView& header = *tree.header();
    if (header.count() < 4) return tree.sizeHint().width();
    const QFontMetrics fm(tree.font());
    const int pad = 3 * fm.averageCharWidth();
    QStringList types{kFolder, kFile, QStringLiteral("WWWW ") + kFile};
    for (const FileFilter::Entry& e : entries) types << Q(FileFilter::TypeName(e));
    // Digits 0 and 8 are the widest in most faces.
    const QString date =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)), QLocale::ShortFormat);
    const int contents[] = {fm.horizontalAdvance(QStringLiteral("888.88 KiB")), Widest(fm, types),
                            fm.horizontalAdvance(date)};
    const int frame = tree.verticalScrollBar()->sizeHint().width() + 2 * tree.frameWidth();
    int others = 0;
    for (int i = 1; i < 4; ++i) {
        const int w = std::max({header.sectionSize(i), header.sectionSizeHint(i), contents[i - 1] + pad});
        header.resizeSection(i, w);
        others += w;
    }
    const int least = std::max(header.sectionSizeHint(0), 16 * fm.averageCharWidth());
    const int name = std::max(least, std::min(std::max(header.sectionSize(0), least), room - others - frame));
    header.resizeSection(0, name);
    return name + others + frame;
}

// Wide enough at its first size for the places and every column whole,
// within the screen.
void FirstSize(QFileDialog& dialog, const Entries& entries)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (tree == nullptr || splitter == nullptr || splitter->count() < 2) return;
    const QMargins m = dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
    const int places =
        std::max(splitter->widget(0)->sizeHint().width(), 8 * QFontMetrics(dialog.font()).averageCharWidth() + 100);
    const int besides = places + splitter->handleWidth() + m.left() + m.right();
    const QScreen* screen = dialog.screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1 << 16;
    const int list = FitColumns(*tree, entries, screenWidth - besides);
    splitter->setSizes({places, list});
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::min(std::max(besides + list, hint.width()), screenWidth), std::max(hint.height(), dialog.height()));
}

} // namespace

QString TypeOf(const std::string& filter, const QFileInfo& file) { return TypeIn(FileFilter::Parse(filter), file); }

std::optional<std::string> Run(QWidget* parent, Mode mode, const std::string& title, const std::string& filter,
                               const std::string& start)
{
    const Entries entries = FileFilter::Parse(filter);
    FileTypes types(entries);  // made first: it outlives the dialog's loading thread
    QFileDialog dialog(parent, Q(title));
    dialog.setObjectName(QString::fromLatin1(kObjectName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == Mode::SaveNoAsking);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FileFilter::ToQt(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (mode != Mode::Open) {
        FollowType(dialog, entries);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &entries](const QString&) { FollowType(dialog, entries); });
    }
    Start(dialog, start);
    FirstSize(dialog, entries);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

} // namespace FileDialog
