#pragma once

// What the listings of the import window and their stores share: the
// season's clubs and members read once and found by a text as the engine
// compares texts, and the one transaction of a store.

#include "exchange/fedimport/ListadosSocios.h"
#include "platform/db/Collation.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>
#include <initializer_list>

namespace fedimport::listados {

// A text's key as the engine compares texts, made once for a text that is
// sought and then put.
struct ClaveTexto {
    explicit ClaveTexto(const QString& texto) : bytes(db::collation::key(texto)) {}
    QByteArray bytes;
};

// Texts found as the engine finds them: letter case and trailing blanks aside.
template <class V> class PorTexto {
public:
    // The first value put for a text stays.
    void poner(const QString& texto, V valor) { ponerNuevo(ClaveTexto(texto), std::move(valor)); }
    const V* buscar(const QString& texto) const {
        const auto f = h_.constFind(db::collation::key(texto));
        return f == h_.constEnd() ? nullptr : &*f;
    }
    bool contiene(const QString& texto) const { return contiene(ClaveTexto(texto)); }
    bool contiene(const ClaveTexto& clave) const { return h_.contains(clave.bytes); }
    // Puts a text not there yet, in one lookup (a text not there comes in
    // with a value made anew); whether it was not there.
    bool ponerNuevo(const ClaveTexto& clave, V valor) {
        const qsizetype antes = h_.size();
        V& v = h_[clave.bytes];
        if (h_.size() == antes)
            return false;
        v = std::move(valor);
        return true;
    }
    void quitar(const ClaveTexto& clave) { h_.remove(clave.bytes); }
    void reservar(qsizetype n) { h_.reserve(n); }

private:
    // The first value put for a text stays.
    QHash<QByteArray, V> h_;
};

// The texts of a listing's rows shared with the row before: a file lists a
// member's pigeons one after another, and the blank fields of one row are
// the next one's, so each row keeps the earlier row's copy of a text they
// share instead of its own. The row's texts are given in the same order
// every time.
class Compartidos {
public:
    void operator()(std::initializer_list<QString*> textos) {
        qsizetype i = 0;
        for (QString* t : textos)
            compartir(i++, *t);
    }
    void operator()(QStringList& textos, qsizetype desde = 0) {
        for (qsizetype i = desde; i < textos.size(); ++i)
            compartir(i, textos[i]);
    }

private:
    QList<QString> antes_;

    void compartir(qsizetype i, QString& t) {
        if (i >= antes_.size())
            antes_.resize(i + 1);
        if (antes_[i] == t)
            t = antes_[i];
        else
            antes_[i] = t;
    }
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

// `grabar` run over a preview's rows, each read from the file again as it is
// stored: a file that can no longer be read stores nothing and is told.
ResultadoGrabar releyendo(const std::function<ResultadoGrabar()>& grabar);

} // namespace fedimport::listados
