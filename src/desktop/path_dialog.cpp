#include "desktop/path_dialog.h"

#include "desktop/table_file_dialog.h"
#include "exchange/awaited.h"
#include "exchange/files.h"
#include "exchange/paths.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include <memory>

namespace desktop {
namespace {

/// Room for the office's table names with their size, kind and date, on a laptop's screen.
constexpr QSize pathDialogSize(860, 500);

} // namespace

std::optional<QString> askForTableFolder(QWidget* parent, const QString& currentFolder)
{
    const QString hint = "Pfadsuche: Ext_...";
    const QString filter = "dBASE-Tabellen (*.dbf *.DBF)";
#ifdef Q_OS_WIN
    // The system's own dialog, which keeps its looks at the share off the program's thread.
    const bool systemDialog = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
#else
    const bool systemDialog = false;
#endif
    if (systemDialog) {
        const QString start =
            exchange::folderExists(currentFolder) ? exchange::nativePath(currentFolder) : QString();
        const QString file = QFileDialog::getOpenFileName(
            parent, hint, start, filter, nullptr, QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
        if (file.isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(file.section('/', 0, -2));
    }
    // Each window keeps its dialog: closing one waits for the model's thread, which may just be
    // waiting for the share itself.
    auto* dialog =
        parent ? parent->findChild<TableFileDialog*>("Pfadsuche", Qt::FindDirectChildrenOnly) : nullptr;
    std::unique_ptr<TableFileDialog> ownDialog;
    if (!dialog) {
        dialog = new TableFileDialog(parent, hint, filter);
        if (!parent)
            ownDialog.reset(dialog);
        dialog->setObjectName("Pfadsuche");
        // Tavlora's display keeps scrolling behind it, and each window that comes back into view
        // would be stacked above it.
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        // The operator looks for any of the office's tables: the hint stands where the name is typed.
        dialog->setLabelText(QFileDialog::FileName, hint);
        dialog->resize(pathDialogSize);
        // Qt's own dialog gives its detail columns a fixed width, which cuts size, kind and date short.
        if (auto* details = dialog->findChild<QTreeView*>("treeView")) {
            details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
    }
    dialog->clear();
    // Whether the folder is there the pollers have said; its spelling as the share has it is the
    // model's to find, on its own thread.
    if (exchange::folderExists(currentFolder))
        dialog->startIn(QDir::fromNativeSeparators(exchange::nativeSpelling(currentFolder)));
    if (dialog->exec() != QDialog::Accepted || dialog->chosen().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog->chosen().section('/', 0, -2));
}

void askForTableFolderOnceKnown(QWidget* parent, const QString& currentFolder,
                                std::function<void(const std::optional<QString>&)> then)
{
    exchange::untilKnown(parent, "waitForPathDialog", [parent, currentFolder, then] {
        exchange::Awaited waits;
        if (!currentFolder.isEmpty())
            waits.lookFolder(currentFolder);
        if (waits.isEmpty())
            then(askForTableFolder(parent, currentFolder));
        return waits;
    });
}

Message wrongFolderMessage(const QString& program)
{
    return {
        QMessageBox::Critical, "Pfad-Fehler:",
        QString("Falsches Verzeichnis gewählt !\n\n"
                "Verzeichnispfad endet immer mit:  'Quendrix'\n"
                "(Pfad ist ein SubDir direkt im C:\\  auf dem das %1 läuft, und wurde von ihm erstellt !\n\n"
                " Wichtig:  SubDir 'C:\\Quendrix' muß für die Rechner lesend freigegeben werden !)")
            .arg(program)};
}

Message pathMessage(const QString& kind, const QString& path, const QString& note)
{
    return {QMessageBox::Information, "Pfad zu den externen Ergebnissen",
            QString("Der eingegebene Pfad zu den externen %1-Ergebnissen lautet:\n\n").arg(kind)
                + (path.isEmpty() ? "-- leer ---,  Pfadeingabe fehlt noch !\n\n" + note : path)};
}

Message badPathMessage(const QString& path, const QString& unreachable, const QString& note)
{
    const QString problem = path.isEmpty() ? "Pfad Eingabe fehlt !" : path + "\n\n" + unreachable;
    return {QMessageBox::Critical, "Fehlerhafter Pfad", problem + "\n\n" + note};
}

QString sharingNote(const QString& folder, const QString& creator)
{
    return QString("(SubDir: '%1' wird vom %2 erstellt,"
                   "und wird dann über das Netzwerk ausgewählt. Ordner muß lesend freigeschaltet sein !)")
        .arg(folder, creator);
}

} // namespace desktop
