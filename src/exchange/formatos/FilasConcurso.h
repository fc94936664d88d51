#pragma once

// The rows of an exchange file as an import's preview lists them, read from
// the file by its line index as the list shows them.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace text {
class TextIndex;
}

namespace formatos {

// A file's rows as its preview lists them (a race file's pigeon rows in
// ring order, the loft registry's in file order), read from the file as the
// list shows them: only each row's place in the file is held (a season's
// file of a million rows costs a few megabytes), and the cells of the rows
// last shown.
class FilasConcurso : public QAbstractTableModel {
public:
    // The columns of a race file's pigeon rows.
    static constexpr int kColumnas = 14;
    // The cells of row `fila` (from 0) of the line's text; `lineas`: the
    // rows' line numbers (from 1) in list order.
    using Celdas = std::function<QStringList(const QString& linea, int fila)>;
    FilasConcurso(std::shared_ptr<const text::TextIndex> texto, QList<qsizetype> lineas,
                  int columnas, Celdas celdas);

    // The list's captions and alignments, from the first column.
    void setCabeceras(const QStringList& titulos, const QList<Qt::Alignment>& alineacion);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int role = Qt::DisplayRole) const override;

    // Row i as the list shows it (its key, the ring, first); empty when the
    // file can no longer be read.
    QStringList fila(int i) const;
    // The same, text::FileError when the file can no longer be read.
    QStringList leerFila(int i) const;
    // The file's line of row i as it stands, for a store that takes the
    // record's fields by name; text::FileError as leerFila.
    QString leerLinea(int i) const;

private:
    std::shared_ptr<const text::TextIndex> texto_;
    QList<qsizetype> lineas_;
    int columnas_;
    Celdas celdas_;
    QStringList titulos_;
    QList<Qt::Alignment> alineacion_;
    mutable QHash<int, QStringList> vistas_; // the rows last shown
};

} // namespace formatos
