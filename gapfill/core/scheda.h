#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace lacunetto {

// What the worksheet shows, as the exercise and the program hold it when it is built. The
// body is the exercise text as shown, without the word list; positions in it are 1-based
// and count CR LF as two characters.
struct DatiScheda
{
    bool TestMode = false;
    bool ButtonsMode = false;
    bool ListMode = false;
    bool FullTextShown = false;
    QString ChildName;
    QString tempo; // the elapsed time as text
    QString titolo;
    QString corpo;
    int RightCount = 0;
    int HoleCount = 0;
    std::vector<int> WrongPositions; // by hole; 0 for none
    // The word buttons in index order: caption, and whether it is visible and enabled.
    std::vector<std::pair<QString, bool>> bottoni;
    int ButtonHoleLimit = -1;
    int ButtonBreakPosition = -1;
    int ListBreakPosition = -1;
    QString WordList;
    std::function<QString(const QString &id)> GetLangString;
};

class Esercizio;

// Opening the worksheet leaves no hole marked and the first open hole current, and takes the
// word list out of the text; closing it puts the list back and marks the current hole.
void apriScheda(Esercizio &esercizio);
void chiudiScheda(Esercizio &esercizio);

// The worksheet's data from the exercise as it stands (its word list taken out of the text).
DatiScheda datiScheda(const Esercizio &esercizio, const QString &ChildName, const QString &tempo,
                      std::function<QString(const QString &id)> GetLangString);

// The worksheet: in test mode the name and the time (with the score when `Definitivo`), the
// title, the body (with "****" before each wrong answer when `Definitivo`) and the words
// still to place, at the separator or at the end.
QString FaiScheda1(const DatiScheda &dati, bool Definitivo);

// `testo` broken into lines of `larghezza` characters at blanks, each line ending in CR LF;
// a word longer than a line is cut, after the words already waiting. A width below 1 counts
// as 1.
QString WrapText(const QString &testo, int larghezza);

// The printed line width for a text font of `dimensione` points: 78 at 12 pt, 94 at 10 pt;
// a size below 1 prints as 12 pt.
int larghezzaRiga(int dimensione);

} // namespace lacunetto
