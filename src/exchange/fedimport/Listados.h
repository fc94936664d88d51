#pragma once

// What the listings of the import window and their stores share: the
// season's clubs and members read once and found by a text as the engine
// compares texts, and the one transaction of a store.

#include "exchange/fedimport/ListadosSocios.h"
#include "platform/db/Collation.h"

#include <QByteArray>
#include <QHash>

#include <functional>

namespace fedimport::listados {

// Texts found as the engine finds them: letter case and trailing blanks aside.
template <class V> class PorTexto {
public:
    void poner(const QString& texto, V valor) {
        const QByteArray k = db::collation::key(texto);
        if (!h_.contains(k))
            h_.insert(k, std::move(valor));
    }
    const V* buscar(const QString& texto) const {
        const auto f = h_.constFind(db::collation::key(texto));
        return f == h_.constEnd() ? nullptr : &*f;
    }
    bool contiene(const QString& texto) const { return h_.contains(db::collation::key(texto)); }
    void reservar(qsizetype n) { h_.reserve(n); }

private:
    // The first value put for a text stays.
    QHash<QByteArray, V> h_;
};

struct ClubGuardado {
    QString tipo, nombre; // ntipo, cnombrea
};

// The rows of `tabla`, to make room for them at once.
qsizetype filasDe(db::Database& pal, const QString& tabla);

// Every club by its code.
PorTexto<ClubGuardado> clubesGuardados(db::Database& pal);

// The first member of every licence, by row.
PorTexto<qint64> primerSocio(db::Database& pal);

// Runs `grabar` over each row's index in one transaction: a database error
// rolls it back and is told naming the row's number, with nothing counted.
// The progress follows the rows.
void grabarFilas(db::Database& pal, qsizetype filas, const std::function<qint64(qsizetype)>& numero,
                 ResultadoGrabar& r, const AvanceImportacion& avance,
                 const std::function<void(qsizetype)>& grabar);

void avanzar(const AvanceImportacion& avance, qint64 valor, qint64 maximo);

} // namespace fedimport::listados
