#include "framework/FileDialogs.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/DialogBase.h"
#include "framework/Messages.h"
#include "texts/Shell.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <map>

namespace qvhr {

namespace {

enum Column { Size = 1, Type, Modified };

// The desktop's file dialog, which asks its questions in the console's own message box and language, and opens wide
// enough for the size and date of a file.
class FileDialog : public QFileDialog
{
public:
    FileDialog(Console& console, const FileQuestion& question, AcceptMode mode)
        : QFileDialog(console.GetOwnerWindow(), question.caption, question.folder, question.filter), m_console(console)
    {
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        setOption(DontConfirmOverwrite);
        setDefaultSuffix(question.suffix);
        selectFile(question.fileName);
        if (auto* files = findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::directoryLoaded, this, &FileDialog::Loaded);
        // The list of completions reads a folder as its name is typed, and the folder is then not read again when
        // the dialog enters it. Queued, so that the view shows that folder first.
        connect(this, &QFileDialog::directoryEntered, this, &FileDialog::FitColumns, Qt::QueuedConnection);
        // Another choice of the files' type shows other files, whose type may be longer. The list is sorted anew
        // once it holds them.
        if (auto* files = findChild<QFileSystemModel*>())
            connect(this, &QFileDialog::filterSelected, this, [this, files] {
                connect(files, &QAbstractItemModel::layoutChanged, this, &FileDialog::FitColumns,
                        Qt::SingleShotConnection);
            });
        FitColumns();
    }

    void accept() override
    {
        // The dialog adds its suffix to the name before it looks whether that names a folder, so a folder typed into
        // the name box would be taken for a file.
        const QString typed = TypedName();
        // Nor does the suffix alone make a name of blanks, or of quotes around nothing.
        if (typed.trimmed().isEmpty() && NameBox() && !NameBox()->text().isEmpty())
            return;
        if (!typed.isEmpty() && !typed.startsWith('"')) {
            if (const QFileInfo folder(directory().absoluteFilePath(typed)); folder.isDir())
                return OpenFolder(folder.absoluteFilePath());
        }
        const QStringList files = selectedFiles();
        const QFileInfo file(files.value(0));
        // A folder named in quotes, from the home folder or by a variable.
        if (files.size() == 1 && file.isDir())
            return OpenFolder(file.absoluteFilePath());
        if (files.size() == 1) {
            // A name that ends in a separator names a folder, which the suffix does not make a file.
            const bool namesFolder = typed.endsWith('/') || typed.endsWith(QDir::separator());
            const QString name = namesFolder ? QDir::toNativeSeparators(typed) : file.fileName();
            // Saving there could only fail later, with the data already read from the PBX.
            if (acceptMode() == AcceptSave && !file.absoluteDir().exists()) {
                const QString folder = QDir::toNativeSeparators(file.absolutePath());
                return ShowWarning(m_console, m_console.Format(text::FolderNotFound, folder), std::nullopt,
                                   windowTitle());
            }
            if (acceptMode() == AcceptSave && file.exists() && !AskToReplace(name))
                return;
            if (acceptMode() == AcceptOpen && !file.exists())
                return ShowWarning(m_console, m_console.Format(text::FileNotFound, name), std::nullopt, windowTitle());
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        GrowToFit();
    }

    // The desktop's dialog asks and reports some things itself, such as deleting a file or a name that it cannot find,
    // in plain message boxes, most of them under its own title.
    void childEvent(QChildEvent* event) override
    {
        QFileDialog::childEvent(event);
        if (auto* box = qobject_cast<QMessageBox*>(event->child()); box && event->type() == QEvent::ChildPolished)
            box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
            HoldWideEnoughForTitle(*box);
        return QFileDialog::eventFilter(watched, event);
    }

private:
    // Grows by what its columns lack, but stays on the screen. The splitter beside the list may take a share of
    // what is added, so it measures again.
    void GrowToFit()
    {
        QTreeView* view = Details();
        if (!view || !view->isVisible())
            return;
        const int widest = Widest();
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (layout())
                layout()->activate();
            const int lacking = view->header()->length() - view->viewport()->width();
            if (lacking <= 0 || width() >= widest)
                return;
            resize(std::min(width() + lacking, widest), height());
        }
    }

    // The width that the dialog may take with its frame on the screen where it opens: over its owner until the
    // desktop has placed it, and with the frame of the owner until its own is known.
    int Widest() const
    {
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const bool placed = testAttribute(Qt::WA_Mapped) || !owner;
        int frame = frameGeometry().width() - width();
        if (frame <= 0 && owner)
            frame = owner->frameGeometry().width() - owner->width();
        return (placed ? screen() : owner->screen())->availableGeometry().width() - frame;
    }

    // A message box sizes itself to its texts as it is shown; a row of its own holds it as wide as its title.
    static void HoldWideEnoughForTitle(QMessageBox& box)
    {
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        if (!grid || grid->property(TitleHeld).toBool())
            return;
        grid->setProperty(TitleHeld, true);
        const QMargins margins = grid->contentsMargins();
        const int room = CaptionWidth(box) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }

    bool AskToReplace(const QString& name) const
    {
        return ShowMessage(m_console, {.text = m_console.Format(text::AskReplaceFile, name),
                                       .icon = MessageIcon::Exclamation,
                                       .buttons = MessageButtons::YesNo,
                                       .defaultButton = 1,
                                       .title = windowTitle()}) == DialogResult::Yes;
    }

    void OpenFolder(const QString& folder)
    {
        setDirectory(folder);
        // Unlike the dialog's own ways into a folder, this one does not tell that it has entered it.
        QMetaObject::invokeMethod(this, &FileDialog::FitColumns, Qt::QueuedConnection);
        QLineEdit* box = NameBox();
        if (!box)
            return;
        box->clear();
        // The button that opened it is disabled now, and would hand the focus to Cancel, which the next Enter presses.
        box->setFocus();
        // The list of completions was of the folder that the name was typed in, and would stay up with nothing in it.
        // Opening a folder also sets the completer's prefix to that folder, and once the folder or one above it has
        // been read, that prefix would bring the list back, so it is forgotten too.
        if (QCompleter* completer = box->completer()) {
            completer->setCompletionPrefix({});
            completer->popup()->hide();
        }
    }

    QTreeView* Details() const { return findChild<QTreeView*>("treeView"); }
    QLineEdit* NameBox() const { return findChild<QLineEdit*>("fileNameEdit"); }

    // Quotes keep the names of a list apart, so a single name in them is the same name. The box is left as it is:
    // a name put into it while it has no focus is completed from the files of the folder, as "site" to "site.qvd".
    QString TypedName() const
    {
        const QLineEdit* box = NameBox();
        const QString typed = box ? box->text() : QString();
        const QString trimmed = typed.trimmed();
        if (trimmed.size() >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"') && trimmed.count('"') == 2)
            return trimmed.mid(1, trimmed.size() - 2);
        return typed;
    }

    // The columns are fitted to each folder that the dialog shows, but a width that the user has given a column
    // stays in the next folder.
    void Loaded(const QString& folder)
    {
        if (QDir(folder) == directory())
            FitColumns();
    }

    // Columns only widen: a width that suits the files is kept.
    void FitColumns()
    {
        QTreeView* view = Details();
        if (!view)
            return;
        const QFontMetrics font = view->fontMetrics();
        const QLocale locale = QLocale::system();
        // The widest size has four digits before the point.
        const int size = font.horizontalAdvance(locale.formattedDataSize((Q_INT64_C(2047) << 29)));
        int modified = 0;
        for (int month = 1; month <= 12; ++month) {
            const QDateTime latest(QDate(2000, month, 28), QTime(23, 59, 59));
            modified = std::max(modified, font.horizontalAdvance(locale.toString(latest, QLocale::ShortFormat)));
        }
        for (const auto& [column, text] : {std::pair(Size, size), std::pair(Type, 0), std::pair(Modified, modified)}) {
            QHeaderView& header = *view->header();
            // Not as it was fitted last: the user has dragged it.
            if (const auto fitted = m_fitted.find(column);
                fitted != m_fitted.end() && fitted->second != header.sectionSize(column))
                continue;
            const int wanted =
                std::max(text + Padding(*view), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column));
            if (header.sectionSize(column) < wanted)
                header.resizeSection(column, wanted);
            m_fitted[column] = header.sectionSize(column);
        }
        GrowToFit();
    }

    static int Padding(const QTreeView& view)
    {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        return 2 * margin + view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &view);
    }

    static constexpr const char* TitleHeld = "holdsTitle";

    Console& m_console;
    std::map<int, int> m_fitted; // by column, the width that fitting gave it last
};

std::optional<QString> AskFile(Console& console, const FileQuestion& question, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(console, question, mode);
    if (!console.Registry().RunRegistered(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> AskFileToOpen(Console& console, const FileQuestion& question)
{
    return AskFile(console, question, QFileDialog::AcceptOpen);
}

std::optional<QString> AskFileToSave(Console& console, const FileQuestion& question)
{
    return AskFile(console, question, QFileDialog::AcceptSave);
}

} // namespace qvhr
