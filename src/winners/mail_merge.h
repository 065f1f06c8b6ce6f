#pragma once

// The files from which a word processor's mail merge prints the certificates: a header line, then
// one line per place that has not been ticked as done. Code page 1252, ";" between fields; the
// header ends in CR alone, and every row begins with CR LF, so the last row ends the file.

#include "winners/knockout_places.h"
#include "winners/place_list.h"

#include <QByteArray>

namespace winners {

inline const QString knockoutMergeFile = "__KO-Plätze_1_3_Urkunden_Daten.csv";
/// "__Top24_Urkunden_Daten.csv"
QString placesMergeFile(const QString& listName);

using MergeRow = QStringList;

/// The rows of the disciplines handed over: every unticked place of a singles discipline, named or
/// not, and two rows for each unticked and complete pair, one with each partner first.
std::vector<MergeRow> knockoutMergeRows(const WinnersList& disciplines);
/// The named and unticked places.
std::vector<MergeRow> placesMergeRows(const PlaceList& list);

/// Samples with which the certificate layout is adjusted in the word processor.
std::vector<MergeRow> knockoutTestRows();
std::vector<MergeRow> placesTestRows();

QByteArray knockoutMergeBytes(const std::vector<MergeRow>& rows);
QByteArray placesMergeBytes(const std::vector<MergeRow>& rows);

/// Spells out the abbreviations of a doubles discipline's caption: "Dopp." becomes "Doppel ".
QString doublesTitle(QString title);

/// The clubs of a pair, each order of the pair with its own text, shortened where the two would
/// not fit a certificate.
struct ClubPair {
    QString playerFirst;
    QString partnerFirst;
};
ClubPair clubPair(const QString& playerClub, const QString& partnerClub);

} // namespace winners
