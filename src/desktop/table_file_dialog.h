#pragma once

// Qt's own file dialog, for where the system has none of its own, without the looks at the file
// system that it makes on the one thread. On a share over the WLAN each look waits for an answer:
// a check of the typed path at every key froze the program for 42 s over 38 keys, and the display
// windows with it.

#include <QFileDialog>

namespace desktop {

/// Looks and works as Qt's dialog for one existing file. The name typed is checked once, when the
/// operator asks to open it, and then off the one thread.
class TableFileDialog : public QFileDialog {
public:
    TableFileDialog(QWidget* parent, const QString& caption, const QString& filter);

    /// Goes to the folder without asking the file system whether the way there exists: the caller
    /// has asked the share.
    void startIn(const QString& folder);
    /// Forgets the name typed and the file opened before, for the dialog's next use.
    void clear();
    /// The file that the operator opened; empty until then.
    const QString& chosen() const { return m_chosen; }

    void accept() override;

private:
    /// The typed name, taken from the folder that is shown.
    QString typedFile() const;
    void open(const QString& file);

    QString m_chosen;
};

} // namespace desktop
