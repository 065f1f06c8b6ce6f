/*
 * Builds the German texts for missing or outdated lists and hands them back as `Message` values or
 * strings; showing them is left to the caller.
 */
#include "desktop/list_warnings.h"

namespace desktop {
namespace {

constexpr std::chrono::milliseconds warningTime{5000};

} // namespace

QString shortDate(QDate date)
{
    return date.toString(u"dd.MM.yy");
}

Message missingListsWarning(const QString& rltPath)
{
    // The comparison is case-sensitive: "C:\Quendrix" gets the local text, while "c:\Quendrix" or
    // a network path gets the LAN text.
    if (rltPath.startsWith("C:")) {
        return {
            QMessageBox::Information, "Datei Fehler",
            "Fehlende Dateien im  'C:\\Quendrix' !\nVermutlich wurde RLT/KO-Programm noch nicht gestartet !",
            warningTime};
    }
    return {QMessageBox::NoIcon, "Datei Fehler",
            "LAN/WLAN Unterbruch, oder RLT/KO-Programm noch nicht gestartet !", warningTime};
}

Message staleDataWarning(const QString& text)
{
    return {QMessageBox::Information, "Daten veraltet.", text, warningTime};
}

QString staleListText(const QString& data, const QString& program, QDate date)
{
    // One `arg` call fills all three places in a single pass, so a "%2" inside `data` would stay
    // as it is.
    return QString("%1 nicht von heute, sondern vom:  %2\n\n"
                   "%3-Programm wurde vermutlich noch nicht gestartet\noder Pfadeingabe falsch !")
        .arg(data, shortDate(date), program);
}

} // namespace desktop
