#include "exchange/importacion/ImportarTablaUnica.h"

#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordReader.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

using formatos::TablaUnica;

struct Leido {
    QList<text::Record> registros;
    QStringList pasadas; // lines that do not read, each with why
    // The lines left out for a control character, each named.
    text::AvisosLineas apartadas;
};

// "No se han grabado estas líneas del fichero X:" and the lines, one a line.
QString noGrabadas(const QString& ruta, const QStringList& lineas) {
    return u"No se han grabado estas l\u00edneas del fichero %1:\n"_s.arg(nativo(ruta)) +
           lineas.join(u'\n');
}

// The closing notice of a race file whose every record read: the lines left
// out for a control character; empty when there are none.
QString avisoApartadas(const QString& ruta, const Leido& x) {
    return x.apartadas.isEmpty() ? QString() : noGrabadas(ruta, x.apartadas.lineas());
}

formatos::ClaseCenso claseDe(TablaUnica tabla) {
    switch (tabla) {
    case TablaUnica::Concurso:
        return formatos::ClaseCenso::ConcursoTir;
    case TablaUnica::Palclub:
        return formatos::ClaseCenso::PalclubTir;
    default:
        return formatos::ClaseCenso::DatConcTir;
    }
}

// Every line after the caption, the last one included. A line that does not
// read refuses the whole file, or is only passed over where `seguir`.
std::optional<Leido> leer(TablaUnica tabla, const QString& ruta, bool seguir,
                          ResultadoTablaUnica& r) {
    formatos::LecturaCenso l = formatos::leerCenso(ruta, claseDe(tabla));
    // An empty file or one of its caption alone: nothing to store.
    if (l.estado == formatos::EstadoLectura::Vacio || (l.ok() && l.registros() == 0)) {
        r.rechazo = u"%1: %2"_s.arg(QString::fromUtf16(kVacio), nativo(ruta));
        return std::nullopt;
    }
    if (!l.ok()) {
        r.rechazo = l.rechazo;
        return std::nullopt;
    }
    const formatos::LineasFichero& lineas = l.lineas;
    Leido x;
    const text::RecordLayout& registro =
        formatos::tablaUnica(tabla, formatos::codigoCincoTablaUnica(tabla, lineas.first()));
    const text::RecordReader lector(registro);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (formatos::apartarDeControl(lineas, i, x.apartadas))
            continue;
        // The file's kind has no layout of its own until its caption names
        // one, so its short lines are told here.
        if (formatos::lineaCorta(lineas[i], registro))
            ++r.cortas;
        try {
            x.registros << lector.read(lineas[i], i + 1);
        } catch (const text::RecordError& e) {
            if (!seguir) {
                r.rechazo = rechazoFichero(ruta) + faltaDeLectura(e);
                return std::nullopt;
            }
            x.pasadas << e.message();
        }
    }
    return x;
}

// A ring as a file may carry it: letters, digits, "-", "/" and blanks, one
// digit at least.
bool esAnilla(const QString& anilla) {
    bool cifra = false;
    for (const QChar c : anilla) {
        if (c.isDigit() && c.unicode() < 128)
            cifra = true;
        else if (!(c.unicode() < 128 && (c.isLetter() || c == u'-' || c == u'/' || c == u' ')))
            return false;
    }
    return cifra;
}

} // namespace

ResultadoTablaUnica ImportarConcursoTir::run(db::Database& pal, const QString& ruta) {
    ResultadoTablaUnica r;
    const auto x = leer(TablaUnica::Concurso, ruta, false, r);
    if (!x)
        return r;
    db::Transaction t(pal);
    for (const text::Record& c : x->registros) {
        const QString codigo = c.text(u"cocodigo"_s);
        if (codigo.isEmpty() ||
            pal.exists(u"select cocodigo from concurso where cocodigo = ?"_s, {codigo}))
            continue;
        pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, codias, coordenada, "
                    u"coabcisa, cosuelta, cohuso, coordenadl, coabcisl, coamanecer, coatardecer, "
                    u"coconcens, cociento, coadujov, conasofe, coef, nsector) "
                    u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, '1')"_s,
                    {codigo, c.text(u"conombre"_s), c.value(u"cofecha"_s), c.value(u"codias"_s),
                     c.value(u"coordenada"_s), c.value(u"coabcisa"_s), c.text(u"cosuelta"_s),
                     c.text(u"cohuso"_s), c.value(u"coordenadl"_s), c.value(u"coabcisl"_s),
                     c.text(u"coamanecer"_s), c.text(u"coatardecer"_s), c.text(u"coconcens"_s),
                     c.value(u"cociento"_s), c.text(u"coadujov"_s), c.text(u"conasofe"_s)});
    }
    t.commit();
    r.aviso = avisoApartadas(ruta, *x);
    return r;
}

ResultadoTablaUnica ImportarPalclubTir::run(db::Database& pal, const QString& ruta,
                                            const AvanceTablaUnica& avance) {
    ResultadoTablaUnica r;
    const auto x = leer(TablaUnica::Palclub, ruta, false, r);
    if (!x)
        return r;
    db::Transaction t(pal);
    for (qsizetype i = 0; i < x->registros.size(); ++i) {
        anadirPalclub(pal, x->registros[i]);
        if (avance)
            avance(i + 1, x->registros.size());
    }
    t.commit();
    r.aviso = avisoApartadas(ruta, *x);
    return r;
}

ResultadoTablaUnica ImportarDatConcTir::run(db::Database& pal, const QString& ruta,
                                            const OpcionesDatConc& o) {
    ResultadoTablaUnica r;
    auto x = leer(o.club ? TablaUnica::DatConcAnillaDiez : TablaUnica::DatConc, ruta, true, r);
    if (!x)
        return r;
    // A row of a race the season does not hold, or whose ring is no ring,
    // tells a file that is not what its name says: nothing is stored. Every
    // other ring takes its normal form here, before any lookup.
    QStringList ajenas = x->pasadas;
    {
        QHash<QString, bool> carreras; // by the code as read
        const auto grabada = [&](const QString& codigo) {
            auto c = carreras.find(codigo);
            if (c == carreras.end())
                c = carreras.insert(
                    codigo,
                    pal.exists(u"select cocodigo from concurso where cocodigo = ?"_s, {codigo}));
            return *c;
        };
        for (text::Record& f : x->registros) {
            const QString codigo = f.text(u"codigo"_s);
            if (!grabada(codigo)) {
                ajenas << u"L\u00ednea %1: el concurso \"%2\" no est\u00e1 grabado"_s
                              .arg(f.lineNumber())
                              .arg(codigo);
            } else if (!esAnilla(f.text(u"anilla"_s))) {
                ajenas << u"L\u00ednea %1: \"%2\" no es una anilla"_s.arg(f.lineNumber())
                              .arg(f.text(u"anilla"_s));
            } else {
                try {
                    f.set(u"anilla"_s,
                          anillaDeFichero(f.text(u"anilla"_s), f.lineNumber(), u"anilla"_s));
                } catch (const text::RecordError& e) {
                    ajenas << e.message();
                }
            }
        }
    }
    if (!ajenas.isEmpty()) {
        r.rechazo =
            u"No se ha importado nada del fichero %1:\n"_s.arg(nativo(ruta)) + ajenas.join(u'\n');
        return r;
    }
    QStringList licencias; // lines whose licence begins with no digit
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    db::Transaction t(pal);
    for (qsizetype i = 0; i < x->registros.size(); ++i) {
        if (o.avance)
            o.avance(i, x->registros.size());
        text::Record& f = x->registros[i];
        bool licenciaComoLeida = false;
        if (o.club) {
            const QString leida = f.text(u"socio"_s);
            qsizetype n = 0;
            while (n < leida.size() && leida[n].isDigit())
                ++n;
            if (n > 0)
                f.set(u"socio"_s, QString::number(leida.left(n).toLongLong()));
            licenciaComoLeida = n == 0;
        }
        const QString codigo = f.text(u"codigo"_s);
        const QString anilla = f.text(u"anilla"_s);
        if (pal.exists(u"select anilla from coldeta where codigo = ? and anilla = ?"_s,
                       {codigo, anilla}))
            continue;
        const LlegadaFichero llegada =
            llegadaFichero(f.text(u"comprobacion"_s), f.text(u"dia"_s), f.number(u"tireal"_s),
                           f.number(u"velocidad"_s), 0);
        // The four-character rows have no rosor: nine blanks.
        const QString rosor = f.has(u"rosor"_s) ? f.text(u"rosor"_s) : QString(9, u' ');
        try {
            db::Params v = valoresFilaAnadida(f, codigo, anilla, llegada);
            v << f.text(u"nasofe"_s) << f.text(u"adujov"_s) << f.text(u"pais"_s)
              << f.value(u"ordenadas"_s) << f.value(u"abcisas"_s) << f.text(u"huso"_s) << rosor;
            pal.execute(u"insert into coldeta ("_s + columnasFilaAnadida() +
                            u", nasofe, adujov, pais, ordenadas, abcisas, huso, rosor) values ("_s +
                            QStringList(v.size(), u"?"_s).join(u", "_s) + u')',
                        v);
            if (licenciaComoLeida)
                licencias << u"L\u00ednea %1: \"%2\""_s.arg(f.lineNumber()).arg(f.text(u"socio"_s));
        } catch (const db::Error& e) {
            // A value the season's column refuses passes the line over.
            if (e.number() != db::Error::FieldTooSmall && e.number() != db::Error::TypeMismatch &&
                e.number() != db::Error::NumericOverflow)
                throw;
            x->pasadas << u"L\u00ednea %1: %2"_s.arg(f.lineNumber()).arg(e.description());
        }
    }
    t.commit();
    if (o.avance && !x->registros.isEmpty())
        o.avance(x->registros.size(), x->registros.size());
    QStringList aviso;
    if (const QStringList pasadas = x->apartadas.lineas() + x->pasadas; !pasadas.isEmpty())
        aviso << noGrabadas(ruta, pasadas);
    if (!licencias.isEmpty())
        aviso << u"Estas l\u00edneas del fichero %1 tienen una licencia que no empieza por "
                 u"un n\u00famero; se ha grabado como se lee:\n"_s.arg(nativo(ruta)) +
                     licencias.join(u'\n');
    r.aviso = aviso.join(u"\n\n"_s);
    return r;
}

} // namespace importacion
