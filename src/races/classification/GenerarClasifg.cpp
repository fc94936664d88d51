/*
 * Turns a race and its arrivals into named column values and inserts them as report rows.
 * resumenCarrera and valoresLlegada fill the race and row structures, columnasCabecera and
 * columnasPropias turn these into name and value lists, and EscritorClasifg builds its insert
 * statement from the names. The summary must be worked out before the header columns, which copy
 * its values. The writer keeps the last statement and header between rows, and its work lasts only
 * if terminar is reached.
 */
#include "races/classification/GenerarClasifg.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/generalclass/ReglasListado.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace clasificacion {

// Half a metre below 700000 no whole mean can equal the limit, so 699999 and 700000 fall on
// different sides however modalidad treats equality.
QString modalidadClasifg(qint64 media) {
    // The mean is whole, so everything below 700000 is still "Fondo".
    return modalidad(static_cast<double>(media), 699999.5);
}

QString textoAnilla(const QString& anilla, const QString& asterisco) {
    const QString a = vb::Trim(anilla);
    // At least three characters must stay readable: a ring of five gives 2 and is shown whole,
    // while "AB1234" gives 3 and becomes "AB1***".
    if (asterisco != u"S"_s || a.size() - 3 <= 2) {
        return a;
    }
    return a.left(a.size() - 3) + u"***"_s;
}

QString textoComprobacion(const QString& comprobacion) {
    return clasifgeneral::horaListado(comprobacion, clasifgeneral::MascaraHora::Centesimas);
}

bool primeraForma(const QString& nasofe, int ano) {
    const QString k = nasofe.left(1);
    return (k == u"N"_s || k == u"A"_s || k == u"F"_s) && ano > 2012;
}

qint32 clasificadasCarrera(qint32 ciento, qint32 palomas) {
    return clasifgeneral::clasificadasListado(ciento, palomas);
}

// The whole text is compared here, while primeraForma looks only at the first letter.
qint32 cientoCarrera(const QString& nasofe, qint32 cociento) {
    return (nasofe == u"N"_s || nasofe == u"F"_s || nasofe == u"A"_s) ? 100 : cociento;
}

double coeficienteClasifg(const QString& nasofe, qint32 r, double d, qint32 n) {
    if (d <= 0 || n <= 0) {
        return 0;
    }
    return clasifgeneral::coeficienteListado(nasofe.left(1), r, d, n);
}

QString tituloCarrera(const QString& nombre, const QString& codigo, const QDate& fecha) {
    return vb::Trim(nombre) + u"   "_s + codigo + u"   "_s + vb::Format(fecha, u"Short Date"_s);
}

// Starts from zero, so a second call does not add to the first. Distances of 0 count towards the
// number and the mean but not the nearest: 0, 500000.7 and 500200 give 3 rows, nearest 500000 and
// mean 333400.
void resumenCarrera(CabeceraCarrera& c, const std::vector<double>& distancias) {
    c.wpalomasr = 0;
    c.wdistancia = 0;
    c.wcercana = 0;
    c.wmedia = 0;
    c.wmodalidad.clear();
    for (double d : distancias) {
        ++c.wpalomasr;
        c.wdistancia += d;
        // The held value is already cut to whole metres, which does no harm: once 500000.7 has
        // stored 500000, a later 500000.2 is not lower, and would be cut to the same figure.
        if (d > 0 && (c.wcercana == 0 || static_cast<double>(c.wcercana) > d)) {
            c.wcercana = static_cast<qint64>(vb::Fix(d));
        }
    }
    if (c.wpalomasr > 0) {
        c.wmedia = static_cast<qint64>(vb::Round(c.wdistancia / c.wpalomasr));
        c.wmodalidad = modalidadClasifg(c.wmedia);
    }
}

// f.puntos must be set before this call, which rounds it in place to two decimals (98.126 becomes
// 98.13). The distance text comes from distancia, but the coefficient uses distanciaEntera.
void valoresLlegada(FilaClasifg& f, const CabeceraCarrera& c, const QVariant& dia, double distancia,
                    double velocidad, qint32 r, double distanciaEntera) {
    f.dia = vb::Format(dia, u"0"_s);
    f.distancia = vb::Format(distancia, u"0"_s);
    f.velocidad = vb::Format(velocidad, u"0.0000"_s);
    f.coef = vb::Format(coeficienteClasifg(c.wnasofe, r, distanciaEntera, c.wpalomas), u"0.0000"_s);
    f.puntos = std::round(f.puntos * 100.0) / 100.0; // halves away from zero
}

QString nombreClubClasifg(int ano, const QVariant& cnombre, const QVariant& cnombrea) {
    if (ano >= 2004) {
        return vb::Trim(cnombrea.toString());
    }
    return vb::Mid(cnombre.toString(), 18);
}

QString textoOrsoc(const QVariant& orsoc, qint32 premios) {
    return clasifgeneral::textoOrden(orsoc, premios);
}

double puntosGrupo(double velocidad, double lider) {
    return lider > 0 ? clasifgeneral::puntosListado(velocidad, lider) : 0;
}

QString marcaDesignado(const QVariant& desid, const QString& comunidad, const QString& nasofe) {
    if (comunidad == u"Brezalia"_s && nasofe != u"N"_s) {
        return {};
    }
    return desid.toString();
}

ColumnasClasifg columnasCabecera(const CabeceraCarrera& c, const QString& fede) {
    return {
        {u"fede"_s, fede},
        {u"conc"_s, vb::Trim(c.wnombrec)},
        {u"tipo"_s, vb::Trim(c.wtipo)},
        {u"fecha"_s, vb::Format(c.wfecha, u"Short Date"_s)},
        {u"modalidad"_s, c.wmodalidad},
        {u"cercano"_s, vb::CStr(static_cast<double>(c.wcercana))},
        {u"clubpar"_s, c.wclub},
        {u"Pal"_s, vb::CStr(c.wpalomas)},
        {u"socp"_s, vb::CStr(c.wsocios)},
        {u"ciento"_s, vb::CStr(c.wciento)},
        {u"codigo"_s, c.wcodig},
        {u"hsuelta"_s, c.wsuelta.isValid() ? c.wsuelta.toString(u"hh:mm"_s) : QString()},
        {u"ordenada"_s, vb::CStr(c.wcordenada)},
        {u"abcisa"_s, vb::CStr(c.wabcisa)},
        {u"huso"_s, c.whuso},
        {u"ciento1"_s, vb::CStr(c.wciento)},
        {u"titulo"_s, c.titulo.left(50)},
        {u"puntosv"_s, vb::CStr(0)},
        {u"nasofe"_s, c.wnasofe.left(1)},
        {u"pcoef"_s, u"P"_s},
    };
}

ColumnasClasifg columnasPropias(const CabeceraCarrera& c, const FilaClasifg& f, int ano,
                                double distanciaEntera) {
    const bool primera = primeraForma(c.wnasofe, ano);
    // Only the first form drops a row without a day; the other form saves it with dia empty.
    if (primera && f.dia.isEmpty()) {
        return {};
    }
    // The first form takes d, club and distancia from the row and blanks a speed text that starts
    // with a minus. The other form leaves d empty, uses the race's wclub and shows the whole-metre
    // distance.
    ColumnasClasifg cols{
        {u"anilla"_s, textoAnilla(f.anilla, c.Asterisco)},
        {u"pais"_s, f.pais},
        {u"orsoc"_s, f.orsoc},
        {u"d"_s, primera ? f.d : QString()},
        {u"socio"_s, f.socio},
        {u"club"_s, primera ? f.club : c.wclub},
        {u"comprob"_s, f.comprob},
        {u"dia"_s, f.dia},
        {u"distancia"_s, primera ? f.distancia : vb::CStr(distanciaEntera)},
        {u"velocidad"_s, primera && f.velocidad.startsWith(u'-') ? u" "_s : f.velocidad},
        {u"coef"_s, f.coef},
        {u"nclub"_s, c.nombclub},
    };
    // The forms differ in their column names, so a writer given both kinds of row in turn rebuilds
    // its statement at each change.
    if (primera) {
        cols.append({u"puntos"_s, vb::CStr(f.puntos)});
    } else {
        cols.append({u"s"_s, u" "_s});
        cols.append({u"s1"_s, u" "_s});
    }
    return cols;
}

ColumnasClasifg columnasFila(const ColumnasClasifg& cabecera, const CabeceraCarrera& c,
                             const FilaClasifg& f, int ano, double distanciaEntera) {
    const ColumnasClasifg propias = columnasPropias(c, f, ano, distanciaEntera);
    // Without this test a row that must not be saved would come back as a list of header columns
    // alone and be inserted.
    if (propias.isEmpty()) {
        return {};
    }
    return cabecera + propias;
}

ColumnasClasifg columnasClasifg(const CabeceraCarrera& c, const FilaClasifg& f, int ano,
                                const QString& fede, double distanciaEntera) {
    return columnasFila(columnasCabecera(c, fede), c, f, ano, distanciaEntera);
}

namespace {

// The staging table's errors name its file: they read beside the season's.
[[noreturn]] void enInforme(const db::Error& e) {
    throw db::Error(e.number(),
                    u"No se pueden escribir las filas de la clasificación en Informe.mdb: "_s +
                        e.description());
}

} // namespace

EscritorClasifg::EscritorClasifg(db::Database& informe, bool vaciar)
    : informe_(informe), t_(informe) {
    // t_ is already constructed when the body runs, so the delete belongs to the transaction: a
    // run that fails later gets the earlier rows back.
    if (vaciar) {
        try {
            informe_.execute(u"delete from clasifg"_s);
        } catch (const db::Error& e) {
            enInforme(e);
        }
    }
}

void EscritorClasifg::escribir(const ColumnasClasifg& fila) {
    escribir({}, fila);
}

void EscritorClasifg::escribir(const ColumnasClasifg& cabecera, const ColumnasClasifg& propias) {
    if (propias.isEmpty()) {
        return;
    }
    auto mismosNombres = [this](const ColumnasClasifg& cols, qsizetype desde) {
        return std::equal(cols.begin(), cols.end(), nombres_.begin() + desde,
                          [](const auto& c, const QString& n) { return c.first == n; });
    };
    const qsizetype n = cabecera.size();
    // The header held is shared with the caller's, so the same data means the same values.
    const bool mismaCabecera =
        cabecera.constData() == cabecera_.constData() && n == cabecera_.size();
    // The size test has to come first, because mismosNombres reads nombres_ without checking its
    // length.
    const bool mismaForma = n + propias.size() == nombres_.size() &&
                            (mismaCabecera || mismosNombres(cabecera, 0)) &&
                            mismosNombres(propias, n);
    // The names go into the SQL text itself, so they must be column names and not data; the values
    // are bound. A first-form row has 20 header and 13 own columns, hence 33 marks.
    if (!mismaForma) {
        nombres_.clear();
        QStringList marcas;
        for (const ColumnasClasifg* cols : {&cabecera, &propias}) {
            for (const auto& c : *cols) {
                nombres_ << c.first;
                marcas << u"?"_s;
            }
        }
        sql_ = u"insert into clasifg ("_s + nombres_.join(u", "_s) + u") values ("_s +
               marcas.join(u", "_s) + u")"_s;
        valores_.resize(nombres_.size());
    }
    if (!mismaForma || !mismaCabecera) {
        // This copy holds a reference to the caller's list, so its data block cannot be reused for
        // another header, and a caller that changes its list detaches from it. The pointer
        // comparison above depends on that.
        cabecera_ = cabecera;
        for (qsizetype i = 0; i < n; ++i) {
            valores_[i] = cabecera[i].second;
        }
    }
    // The row's own values follow the header's n slots and are replaced on each call, even when
    // the statement is reused.
    for (qsizetype i = 0; i < propias.size(); ++i) {
        valores_[n + i] = propias[i].second;
    }
    try {
        informe_.execute(sql_, valores_);
    } catch (const db::Error& e) {
        enInforme(e);
    }
}

// Call it once, after the last row: it commits the constructor's delete and the inserted rows
// together.
void EscritorClasifg::terminar() {
    try {
        t_.commit();
    } catch (const db::Error& e) {
        enInforme(e);
    }
}

} // namespace clasificacion
