#pragma once

#include "display/open_displays.h"
#include "display/shared_state.h"
#include "exchange/awaited.h"
#include "exchange/local_copy.h"
#include "exchange/selection_lists.h"

namespace display {

/// Everything that Tavlora's windows have in common. The control window owns it and hands it to the
/// windows that it opens; they reach the control window only by the signals.
class Hall : public QObject {
    Q_OBJECT

public:
    SharedState state;
    /// The groups in every group table's drop-down list, as of the last opening of one.
    std::vector<exchange::GroupEntry> mArray_Ausw;
    OpenDisplays displays;

    /// The base place of a final-round group; 0 for any other group and after any failure.
    int platzierung_aendern(const QString& group);
    /// Notes in `waits` what platzierung_aendern() needs from the share and does not have yet: a
    /// group table opened before it has come would show the wrong places for good.
    void awaitBasePlaces(exchange::Awaited& waits) const;

signals:
    void arrangerRequested();
    void groupPickerRequested();
    void quitRequested();

private:
    exchange::LocalCopy m_basePlaces{"tt_Platz_neu.dbf"};
};

} // namespace display
