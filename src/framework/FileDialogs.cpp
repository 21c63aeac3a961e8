#include "framework/FileDialogs.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Shell.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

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
            connect(files, &QFileSystemModel::directoryLoaded, this, &FileDialog::FitColumns);
        FitColumns();
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QFileInfo file(files.value(0));
        if (files.size() == 1 && !file.isDir()) {
            const QString name = file.fileName();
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

private:
    // Grows by what its columns lack, but stays on the screen. The splitter beside the list may take a share of
    // what is added, so it measures again.
    void GrowToFit()
    {
        QTreeView* view = Details();
        if (!view || !view->isVisible())
            return;
        const int widest = screen()->availableSize().width();
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (layout())
                layout()->activate();
            const int lacking = view->header()->length() - view->viewport()->width();
            if (lacking <= 0 || width() >= widest)
                return;
            resize(std::min(width() + lacking, widest), height());
        }
    }

    bool AskToReplace(const QString& name) const
    {
        return ShowMessage(m_console, {.text = m_console.Format(text::AskReplaceFile, name),
                                       .icon = MessageIcon::Exclamation,
                                       .buttons = MessageButtons::YesNo,
                                       .defaultButton = 1,
                                       .title = windowTitle()}) == DialogResult::Yes;
    }

    QTreeView* Details() const { return findChild<QTreeView*>("treeView"); }

    // Columns only ever widen: the widths that the user gave them are kept.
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
            const int wanted =
                std::max(text + Padding(*view), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column));
            if (view->header()->sectionSize(column) < wanted)
                view->header()->resizeSection(column, wanted);
        }
        GrowToFit();
    }

    static int Padding(const QTreeView& view)
    {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        return 2 * margin + view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &view);
    }

    Console& m_console;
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
