#include "FileDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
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

const QString kNameBox = QStringLiteral("fileNameEdit");

// Qt's own dialog, the name typed taken by the one rule of
// FileFilter::WithSuffix before Qt reads it: a save's question about
// replacing a file asks about the name that will be written, and an open
// finds "proj4" as "proj4.WKR". The type chosen names the extension; with
// the patterns hidden, the list of types tells which is chosen.
class Dialog final : public QFileDialog {
public:
    Dialog(QWidget* parent, const QString& title, const std::string& filter, Mode mode)
        : QFileDialog(parent, title), filter_(filter), mode_(mode)
    {
    }

    void accept() override
    {
        if (!TakeTypedName()) return;
        QFileDialog::accept();
    }

private:
    std::string ChosenSuffix() const
    {
        const auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        return FileFilter::SuffixAt(filter_, types != nullptr ? types->currentIndex() : 0);
    }

    // The name box alone names the file: Qt takes a row chosen in the list
    // before it, and a row it chose itself while a name was typed may be
    // the folder. Qt would look a changed name up in the list relative to
    // the program's working folder, not the dialog's: it is put in without
    // telling.
    void Put(QLineEdit& box, const QString& name)
    {
        if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"))) list->clearSelection();
        const QSignalBlocker quiet(&box);
        box.setText(name);
    }

    // Puts the name the rule gives into the name box; false, after telling
    // the user, for an open of a name that is no file either way.
    bool TakeTypedName()
    {
        auto* box = findChild<QLineEdit*>(kNameBox);
        if (box == nullptr) return true;
        const QString typed = box->text();
        if (typed.isEmpty() || typed.startsWith(u'"')) return true;  // Qt's own cases
        const QDir folder = directory();
        const QFileInfo asTyped(folder.absoluteFilePath(typed));
        if (asTyped.isDir()) return true;  // Qt goes into it
        const QString completed = Q(FileFilter::WithSuffix(typed.toStdString(), ChosenSuffix()));
        if (mode_ != Mode::Open) {
            Put(*box, completed);
            return true;
        }
        if (asTyped.exists()) {
            Put(*box, typed);
            return true;
        }
        if (QFileInfo(folder.absoluteFilePath(completed)).isFile()) {
            Put(*box, completed);
            return true;
        }
        // As Qt tells a file an open dialog cannot find, in its words.
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate("QFileDialog", "%1\nFile not found.\nPlease verify the "
                                                                        "correct file name was given.")
                                 .arg(asTyped.fileName()));
        return false;
    }

    const std::string filter_;
    const Mode mode_;
};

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
    Dialog dialog(parent, Q(title), filter, mode);
    dialog.setObjectName(QString::fromLatin1(kObjectName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == Mode::SaveNoAsking);
    dialog.setIconProvider(&types);
    dialog.setAcceptMode(mode == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Any name may be typed into an open dialog too: the dialog looks for
    // it with the type's extension before it says it finds none.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = FileFilter::ToQt(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    Start(dialog, start);
    FirstSize(dialog, entries);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

} // namespace FileDialog
