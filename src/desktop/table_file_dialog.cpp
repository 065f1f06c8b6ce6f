#include "desktop/table_file_dialog.h"

#include "desktop/message_box.h"
#include "exchange/awaited.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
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
    m_model = findChild<QFileSystemModel*>();
    if (m_model) {
        // Watching a folder on a share asks the share on the one thread; the office's tables are
        // looked for once, not followed.
        m_model->setOption(QFileSystemModel::DontWatchForChanges);
        connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
            m_listed.insert(QDir::cleanPath(folder));
            walkOn();
        });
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
    m_target = QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(folder)));
    m_from = directory().path();
    const qsizetype top = m_target.indexOf('/');
    m_reached = m_target.left(top + 1);
    if (!m_model || top < 0 || !m_model->index(m_reached).isValid()) {
        // No way down that the model knows: Qt's own, which asks the file system on the way.
        setDirectory(std::exchange(m_target, {}));
        return;
    }
    walkOn();
}

void TableFileDialog::walkOn()
{
    if (m_target.isEmpty())
        return;
    while (m_reached != m_target) {
        const QModelIndex here = m_model->index(m_reached);
        const qsizetype start = m_reached.endsWith('/') ? m_reached.size() : m_reached.size() + 1;
        const QString wanted = m_target.mid(start).section('/', 0, 0);
        const QString name = childNamed(here, wanted);
        if (!name.isEmpty()) {
            m_reached = QDir::cleanPath(m_reached + '/' + name);
            continue;
        }
        if (!m_listed.contains(m_reached)) {
            // Listed on the model's thread; directoryLoaded() brings the walk back here.
            if (m_model->canFetchMore(here))
                m_model->fetchMore(here);
            return;
        }
        break; // not there: the dialog shows the deepest folder on the way that is
    }
    const QString reached = m_reached;
    m_target.clear();
    // The operator who went elsewhere meanwhile stays there.
    if (directory().path() == m_from && reached != m_from)
        goTo(reached);
}

QString TableFileDialog::childNamed(const QModelIndex& folder, const QString& name) const
{
    // The name as written first, as the share has it, then in other letters, as Windows finds it.
    QString other;
    for (int row = 0; row < m_model->rowCount(folder); ++row) {
        const QString child = m_model->index(row, 0, folder).data(QFileSystemModel::FileNameRole).toString();
        if (child == name)
            return child;
        if (other.isEmpty() && child.compare(name, Qt::CaseInsensitive) == 0)
            other = child;
    }
    return other;
}

void TableFileDialog::goTo(const QString& folder)
{
    // Qt's dialog asks the file system whether the new folder exists, on the one thread, each time
    // it goes elsewhere. The walk has just found it, so the dialog does here without that look what
    // it would do there: the folder in "Suchen in", its full path as the tip, no place of the
    // side bar marked.
    const bool quiet =
        disconnect(m_model, SIGNAL(rootPathChanged(QString)), this, SLOT(_q_pathChanged(QString)));
    setDirectory(folder);
    if (!quiet)
        return;
    connect(m_model, SIGNAL(rootPathChanged(QString)), this, SLOT(_q_pathChanged(QString)));
    setHistory(history());
    if (auto* lookIn = findChild<QComboBox*>("lookInCombo"))
        lookIn->setToolTip(QDir::toNativeSeparators(folder));
    if (auto* places = findChild<QAbstractItemView*>("sidebar"))
        places->selectionModel()->clearSelection();
}

void TableFileDialog::clear()
{
    m_chosen.clear();
    m_target.clear();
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

void TableFileDialog::done(int result)
{
    // The dialog outlives its use, and so would the list of names that the completer shows beside
    // the name field: a file listed only after the last key would bring it up over the windows below.
    m_target.clear();
    if (auto* name = findChild<QLineEdit*>("fileNameEdit"); name && name->completer())
        name->completer()->popup()->hide();
    // A name opened whose answer is still on its way goes with the dialog, and its busy pointer too.
    exchange::stopWaiting(this, "waitForChosenFile");
    QFileDialog::done(result);
}

void TableFileDialog::open(const QString& file)
{
    m_chosen = file;
    QDialog::accept();
}

} // namespace desktop
