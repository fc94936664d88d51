#pragma once

// The TipesCom clock program's database as the program writes into it: its
// fanciers (Zuechter) and its pigeons (Tauben). The program reads a
// fancier's pigeons and adds the ones he lacks; it never changes or deletes
// a row there.

#include <QList>
#include <QString>
#include <memory>

namespace vendor {

// A fancier: his key and his clock licence, as stored.
struct ColombofiloTipesCom {
    QString id;
    QString znr;
};

// The owner and ring key of a pigeon row, as stored.
struct ClaveTipesCom {
    QString zuechterid;
    QString verbandint;
};

// A pigeon row to add; the fields the program leaves unnamed take what the
// database gives a new row, those it fixes (no electronic ring, colour,
// qualified...) are set by the writer.
struct PalomaTipesCom {
    double zuechterid = 0;
    QString land;        // the country in two letters
    double jahrgang = 0; // the ring's year as a number
    QString verbandint;  // the 12-character ring key
    QString geschlecht;  // "h" or "m"
};

class BaseTipesCom {
public:
    virtual ~BaseTipesCom() = default;

    // False for a file this program can only read (the Access files the
    // TipesCom program keeps): nothing is ever written into it.
    virtual bool escribible() const = 0;
    // Every fancier, in id order.
    virtual QList<ColombofiloTipesCom> colombofilos() = 0;
    // The owner and ring key of every pigeon.
    virtual QList<ClaveTipesCom> claves() = 0;
    // Adds the rows, all of them or none (db::Error).
    virtual void anadir(const QList<PalomaTipesCom>& filas) = 0;
};

// The database at `rutaLocal` through the program's database layer: an
// SQLite file is written, an Access file only read. db::Error when it does
// not open.
std::unique_ptr<BaseTipesCom> abrirBaseTipesCom(const QString& rutaLocal);

} // namespace vendor
