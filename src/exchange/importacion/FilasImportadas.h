#pragma once

// The rows an import writes: read and checked whole first, then written in
// one transaction, a text too long for its column refusing the file by its
// line.

#include "exchange/importacion/Resultado.h"

#include "platform/db/Database.h"
#include "platform/db/Writer.h"

#include <QVariantList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace text {
class RecordError;
}

namespace importacion {

// One row to write: its columns and values, and the line they came from.
struct Fila {
    qsizetype linea = 0;
    QString clave;
    QStringList campos;
    QVariantList valores;
    void poner(const QString& campo, const QVariant& valor) {
        campos.append(campo);
        valores.append(valor);
    }
    void poner(const QString& campo, QVariant&& valor) {
        campos.append(campo);
        valores.append(std::move(valor));
    }
};

// Keys as the engine compares them: letter case and trailing blanks aside.
template <class V> using PorTexto = std::map<QString, V, db::Database::CollatedLess>;

// The first stored member of one licence, by row, found in the season
// rather than held: an import of a file of any size asks it row by row,
// and sees the members it has added itself. None when the season lacks it.
class SocioGuardado {
public:
    explicit SocioGuardado(db::Database& pal);
    std::optional<qint64> operator()(const QString& licencia) const;

private:
    db::Database& pal_;
};

// Adds the row to `tabla`, or changes the row `rowid`; a too long text is a
// text::RecordError naming the row's line. Returns the row's rowid.
qint64 escribirFila(db::Database& pal, const QString& tabla, const Fila& f,
                    std::optional<qint64> rowid);

// Adds the row to `tabla` when its rowid is not needed.
void anadirFila(db::Database& pal, const QString& tabla, const Fila& f);

// The rows a file writes to `tabla`, as anadirFila and escribirFila write
// them: each statement, by the columns its rows set, read once and run again
// for every row of those columns.
class FilasDeTabla {
public:
    FilasDeTabla(db::Database& pal, QString tabla);
    void anadir(const Fila& f);
    void cambiar(const Fila& f, qint64 rowid);

private:
    db::Writer& escritor(const Fila& f, bool cambio);

    db::Database& pal_;
    QString tabla_;
    // Few: a file's rows set one or two forms of columns.
    struct Escritor {
        bool cambio;
        QStringList campos;
        db::Writer w;
    };
    std::vector<Escritor> escritores_;
};

// Runs `escribir` in one transaction: a text::RecordError rolls it back and
// leaves the refusal naming the file and line in `r`, with nothing counted.
void enTransaccion(db::Database& pal, const QString& ruta, ResultadoSocios& r,
                   const std::function<void()>& escribir);

} // namespace importacion
