/*
 * Lists the rows of a file without holding the file: data() turns a list row into a line number,
 * reads that line through the text index and has celdas_ split it into cells. Cells already shown
 * stay in a small cache, which holds good because the line numbers do not change after
 * construction.
 */
#include "exchange/formatos/FilasConcurso.h"

#include "platform/text/TextFile.h"

namespace formatos {

FilasConcurso::FilasConcurso(std::shared_ptr<const text::TextIndex> texto, QList<qsizetype> lineas,
                             int columnas, Celdas celdas)
    : texto_(std::move(texto)), lineas_(std::move(lineas)), columnas_(columnas),
      celdas_(std::move(celdas)) {}

void FilasConcurso::setCabeceras(const QStringList& titulos,
                                 const QList<Qt::Alignment>& alineacion) {
    titulos_ = titulos;
    alineacion_ = alineacion;
    emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
}

int FilasConcurso::rowCount(const QModelIndex& padre) const {
    // A valid parent is a cell, and a table's cells have no children.
    return padre.isValid() ? 0 : int(lineas_.size());
}

int FilasConcurso::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : columnas_;
}

QStringList FilasConcurso::leerFila(int i) const {
    return celdas_(leerLinea(i), i);
}

QString FilasConcurso::leerLinea(int i) const {
    // Line numbers count from 1, the index from 0. `i` is not checked and must be below
    // rowCount().
    return texto_->line(lineas_[i] - 1);
}

QStringList FilasConcurso::fila(int i) const {
    try {
        // The error stops here, so a view drawing the row gets blank cells instead of an
        // exception; a caller that has to know uses leerFila.
        return leerFila(i);
    } catch (const text::FileError&) {
        return {};
    }
}

QVariant FilasConcurso::data(const QModelIndex& i, int role) const {
    if (!i.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alineacion_.value(i.column(), Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    auto hay = vistas_.constFind(i.row());
    if (hay == vistas_.cend()) {
        // Emptied whole at 512 rows, and rows still in view are read again when asked for. The
        // clear ends the iterator `hay`, which the insert below sets anew.
        if (vistas_.size() >= 512)
            vistas_.clear();
        hay = vistas_.insert(i.row(), fila(i.row()));
    }
    return hay->value(i.column());
}

QVariant FilasConcurso::headerData(int seccion, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return titulos_.value(seccion);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alineacion_.value(seccion, Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

} // namespace formatos
