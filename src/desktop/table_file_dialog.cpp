#include "desktop/table_file_dialog.h"

#include "desktop/message_box.h"
#include "exchange/awaited.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>

namespace desktop {
namespace {

/// The model asks for icons and kinds on the one thread, where each look at a file would be an
/// access to the share. The dialog shows only folders and tables, so the name tells the kind.
class IconsByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(isTable(info) ? File : Folder);
    }
    QString type(const QFileInfo& info) const override
    {
        if (isTable(info))
            return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
        return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
    }

private:
    static bool isTable(const QFileInfo& info)
    {
        return info.fileName().endsWith(".dbf", Qt::CaseInsensitive);
    }
};

} // namespace

TableFileDialog::TableFileDialog(QWidget* parent, const QString& caption, const QString& filter)
    // It starts in the working folder, on the local disk: the folder visited last may lie on a share.
    : QFileDialog(parent, caption, QDir::currentPath(), filter)
{
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    setFileMode(QFileDialog::ExistingFile);
    // One for all dialogs: the model's thread may still ask it while a dialog goes away.
    static IconsByName icons;
    setIconProvider(&icons);
    if (auto* model = findChild<QFileSystemModel*>()) {
        // Watching a folder on a share asks the share on the one thread; the office's tables are
        // looked for once, not followed.
        model->setOption(QFileSystemModel::DontWatchForChanges);
    }
    // Qt checks the typed name against the file system at every key, to enable "Öffnen" and to
    // select the file in the list; here the name is checked when it is opened.
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    if (name && buttons) {
        disconnect(name, &QLineEdit::textChanged, this, nullptr);
        QPushButton* openButton = buttons->button(QDialogButtonBox::Open);
        connect(name, &QLineEdit::textChanged, this, [openButton](const QString& text) {
            if (openButton)
                openButton->setEnabled(!text.trimmed().isEmpty());
        });
    }
}

void TableFileDialog::startIn(const QString& folder)
{
    setDirectory(folder);
}

void TableFileDialog::clear()
{
    m_chosen.clear();
    exchange::stopWaiting(this, "waitForChosenFile");
    if (auto* name = findChild<QLineEdit*>("fileNameEdit"))
        name->clear();
}

QString TableFileDialog::typedFile() const
{
    const auto* name = findChild<QLineEdit*>("fileNameEdit");
    const QString typed = name ? QDir::fromNativeSeparators(name->text().trimmed()) : QString();
    if (typed.isEmpty())
        return {};
    // The folder shown is the model's: asking the dialog for it is free, asking QDir whether it
    // exists is not.
    return QDir::cleanPath(QDir(directory().path()).absoluteFilePath(typed));
}

void TableFileDialog::accept()
{
    const QString file = typedFile();
    if (file.isEmpty())
        return;
    // Answered by the pollers where the file lies on a share; a second Return meanwhile takes the
    // place of the first.
    exchange::untilKnown(this, "waitForChosenFile", [this, file] {
        exchange::Awaited waits;
        if (waits.look(file) == exchange::Known::Present) {
            open(file);
            return waits;
        }
        if (!waits.isEmpty())
            return waits;
        const exchange::Known folder = waits.lookFolder(file);
        if (folder == exchange::Known::Present) {
            startIn(file);
            if (auto* name = findChild<QLineEdit*>("fileNameEdit"))
                name->clear();
        } else if (folder == exchange::Known::Missing) {
            showMessage(
                {.icon = QMessageBox::Warning,
                 .title = windowTitle(),
                 .text = QCoreApplication::translate("QFileDialog", "%1\nFile not found.\nPlease verify the "
                                                                    "correct file name was given.")
                             .arg(QFileInfo(file).fileName())});
        }
        return waits;
    });
}

void TableFileDialog::open(const QString& file)
{
    m_chosen = file;
    QDialog::accept();
}

} // namespace desktop
