#pragma once

// Qt's own file dialog, for where the system has none of its own, without the looks at the file
// system that it makes on the one thread. On a share over the WLAN each look waits for an answer:
// a check of the typed path at every key froze the program for 42 s over 38 keys, and the display
// windows with it.

#include <QFileDialog>
#include <QSet>

class QFileSystemModel;

namespace desktop {

/// Looks and works as Qt's dialog for one existing file. The name typed is checked once, when the
/// operator asks to open it, and then off the one thread.
class TableFileDialog : public QFileDialog {
public:
    TableFileDialog(QWidget* parent, const QString& caption, const QString& filter);

    /// Goes to the folder, or to the deepest one on the way there that exists, once the model has
    /// listed the way there on its own thread. A name of the way that is not there as written is
    /// found in other letters. The operator who goes elsewhere meanwhile stays there.
    void startIn(const QString& folder);
    /// Forgets the name typed and the file opened before, for the dialog's next use.
    void clear();
    /// The file that the operator opened; empty until then.
    const QString& chosen() const { return m_chosen; }

    void accept() override;
    void done(int result) override;

private:
    /// The typed name, taken from the folder that is shown.
    QString typedFile() const;
    void open(const QString& file);

    /// One step further down the way to m_target, as far as the model has listed it.
    void walkOn();
    /// The name of the folder's child of that name, without regard to case; empty when it has none.
    QString childNamed(const QModelIndex& folder, const QString& name) const;
    /// Shows a folder that the model has listed, without a look of its own at the file system.
    void goTo(const QString& folder);

    QFileSystemModel* m_model = nullptr;
    /// The folders whose listing the model has finished.
    QSet<QString> m_listed;
    /// Where the walk goes, from where, and how far it has come; no target while none goes on.
    QString m_target;
    QString m_from;
    QString m_reached;
    QString m_chosen;
};

} // namespace desktop
