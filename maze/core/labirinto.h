#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

class RandomSource;

namespace trivanti {

// The grid of one maze window: cells (r, c) from (1, 1) at the top left, sides 0 up,
// 1 right, 2 down, 3 left. An inner wall is stored on both cells it separates and every
// change here sets both copies. Rows and columns 0 exist and read as open.
class Labirinto
{
public:
    // Arrays for rows 0..righe and columns 0..colonne, emptied: ids 0, all flags false.
    // A size below 1 is taken as 1.
    Labirinto(int righe, int colonne);

    int Righe() const { return m_righe; }
    int Colonne() const { return m_colonne; }
    int NumeroCaselle() const { return m_righe * m_colonne; }
    int NumeroRegioni() const { return m_numeroRegioni; }
    int MuriRimasti() const { return m_muriRimasti; }

    // Outside rows 0..Righe or columns 0..Colonne: false (open).
    bool Muri(int r, int c, int k) const;
    bool NonEliminare(int r, int c, int k) const;
    int Griglia(int r, int c) const;

    // Side 0 of row 1, side 2 of the last row, side 3 of column 1, side 1 of the last column.
    // 1 <= r <= Righe, 1 <= c <= Colonne
    bool latoDiBordo(int r, int c, int k) const;
    // Sets the wall on side k of (r, c) and, for an inner side, its copy on the neighbour.
    // 1 <= r <= Righe, 1 <= c <= Colonne, 0 <= k <= 3
    void impostaMuro(int r, int c, int k, bool inPiedi);
    // Inner walls standing, each counted once.
    int muriInterniInPiedi() const;

    // Every wall standing, nothing fixed, cell ids 1..NumeroCaselle row by row.
    void CreaNuovaGriglia();
    // Fixes the border sides; `rialzaBordo` also stands them up again (after NessunMuro).
    void NonEliminareMuriEsterni(bool rialzaBordo);
    // Removes one wall between two regions and joins them.
    // Precondition: the border is fixed and NumeroRegioni() > 1.
    void SelezionaMuroDaAbbattere(RandomSource &random);
    // SelezionaMuroDaAbbattere until one region is left: a spanning tree of the cells.
    void labirintoPerfetto(RandomSource &random);
    // Clears every wall, the border included.
    void NessunMuro();
    // Counts sides 1 to 3 of every cell, halved (see MuriRimasti()).
    void ContaMuriRimasti();
    // Removes `quanti` further inner walls at random; stops early when none is left.
    void AbbattiAltriMuri(int quanti, RandomSource &random);

private:
    struct Lato
    {
        int r;
        int c;
        int k;
    };
    using Lati = std::array<bool, 4>;

    // Three draws in this order: row, column, side.
    Lato scegliLato(RandomSource &random) const;
    Lato opposto(Lato lato) const;
    qsizetype indice(int r, int c) const { return qsizetype(r) * (m_colonne + 1) + c; }
    bool dentro(int r, int c) const;
    // The region of a cell's first id: joined regions point to the smaller id, so the root
    // is the id every cell of the region would carry after relabelling.
    int regione(int id) const;
    int regioneAccorciando(int id);

    int m_righe;
    int m_colonne;
    std::vector<int> m_griglia; // each cell's first id; its region is regione(id)
    std::vector<Lati> m_muri;
    std::vector<Lati> m_nonEliminare;
    std::vector<int> m_unita; // by id: the id of the region it joined, itself when none
    int m_numeroRegioni = 0;
    int m_muriRimasti = 0;
};

} // namespace trivanti
