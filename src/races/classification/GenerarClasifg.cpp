#include "races/classification/GenerarClasifg.h"

#include "platform/db/Database.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/flight/Recalculo.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace clasificacion {

QString modalidadClasifg(qint64 media) {
    // The mean is whole, so everything below 700000 is still "Fondo".
    return modalidad(static_cast<double>(media), 699999.5);
}

QString textoAnilla(const QString& anilla, const QString& asterisco) {
    const QString a = vb::Trim(anilla);
    if (asterisco != u"S"_s || a.size() - 3 <= 2) {
        return a;
    }
    return a.left(a.size() - 3) + u"***"_s;
}

QString textoComprobacion(const QString& comprobacion) {
    if (vb::Mid(comprobacion, 3, 1) == u":"_s) {
        return vb::Format(comprobacion, u"@@@@@@@@@@@"_s);
    }
    return vb::Format(comprobacion, u"@@:@@:@@.@@"_s);
}

bool primeraForma(const QString& nasofe, int ano) {
    const QString k = nasofe.left(1);
    return (k == u"N"_s || k == u"A"_s || k == u"F"_s) && ano > 2012;
}

qint32 clasificadasCarrera(qint32 ciento, qint32 palomas) {
    return static_cast<qint32>(
        vb::Round(static_cast<double>(ciento) * static_cast<double>(palomas) / 100.0));
}

qint32 cientoCarrera(const QString& nasofe, qint32 cociento) {
    return (nasofe == u"N"_s || nasofe == u"F"_s || nasofe == u"A"_s) ? 100 : cociento;
}

double coeficienteClasifg(const QString& nasofe, qint32 r, double d, qint32 n) {
    if (d <= 0 || n <= 0) {
        return 0;
    }
    const double cuenta = nasofe.left(1) == u"N"_s ? std::min(n, 500) : n;
    return (r * 1000.0) / ((d * cuenta) / 1000.0);
}

QString tituloCarrera(const QString& nombre, const QString& codigo, const QDate& fecha) {
    return vb::Trim(nombre) + u"   "_s + codigo + u"   "_s + vb::Format(fecha, u"Short Date"_s);
}

void resumenCarrera(CabeceraClasifg& c, const std::vector<double>& distancias) {
    c.wpalomasr = 0;
    c.wdistancia = 0;
    c.wcercana = 0;
    c.wmedia = 0;
    c.wmodalidad.clear();
    for (double d : distancias) {
        ++c.wpalomasr;
        c.wdistancia += d;
        if (d > 0 && (c.wcercana == 0 || static_cast<double>(c.wcercana) > d)) {
            c.wcercana = static_cast<qint64>(vb::Fix(d));
        }
    }
    if (c.wpalomasr > 0) {
        c.wmedia = static_cast<qint64>(vb::Round(c.wdistancia / c.wpalomasr));
        c.wmodalidad = modalidadClasifg(c.wmedia);
    }
}

void valoresLlegada(FilaClasifg& f, const CabeceraClasifg& c, const QVariant& dia, double distancia,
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
    return orsoc.toString() + u"/"_s + QString::number(premios);
}

double puntosGrupo(double velocidad, double lider) {
    if (lider <= 0) {
        return 0;
    }
    return vb::Round(velocidad, 4) * 1000.0 / lider;
}

QString columnaGrupo(const QString& nasofe, int ano, int sector) {
    static const char* const nacional[] = {"grupon", "gruponF", "gruponGF", "grupons4", "grupons5"};
    static const char* const regional[] = {"grupor", "gruporF", "gruporGF", "grupors4", "grupors5"};
    const bool n = nasofe.left(1) == u"N"_s;
    const bool porSector = n ? ano >= 2018 : ano >= 2017;
    if (!porSector) {
        return n ? u"grupon"_s : u"grupor"_s;
    }
    if (sector < 1 || sector > 5) {
        return {};
    }
    return QString::fromLatin1((n ? nacional : regional)[sector - 1]);
}

QString zonaClasifg(const QString& zczs, const QString& nasofe, const QString& czona,
                    const QString& zonas) {
    if (zczs.isEmpty() || zczs == u"N"_s) {
        return czona;
    }
    return (nasofe == u"N"_s || nasofe == u"A"_s) ? zonas : czona;
}

QString marcaDesignado(const QVariant& desid, const QString& comunidad, const QString& nasofe) {
    if (comunidad == u"Brezalia"_s && nasofe != u"N"_s) {
        return {};
    }
    return desid.toString();
}

ColumnasClasifg columnasClasifg(const CabeceraClasifg& c, const FilaClasifg& f, int ano,
                                const QString& fede, double distanciaEntera) {
    const bool primera = primeraForma(c.wnasofe, ano);
    if (primera && f.dia.isEmpty()) {
        return {};
    }
    ColumnasClasifg cols{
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
        {u"puntosv"_s, vb::CStr(0)},
        {u"coef"_s, f.coef},
        {u"nasofe"_s, c.wnasofe.left(1)},
        {u"nclub"_s, c.nombclub},
        {u"pcoef"_s, u"P"_s},
    };
    if (primera) {
        cols.append({u"puntos"_s, vb::CStr(f.puntos)});
    } else {
        cols.append({u"s"_s, u" "_s});
        cols.append({u"s1"_s, u" "_s});
    }
    return cols;
}

QString escribirClasifg(db::Database& informe, const std::vector<ColumnasClasifg>& filas,
                        bool vaciar) {
    informe.begin();
    try {
        if (vaciar) {
            informe.execute(u"delete from clasifg"_s);
        }
        for (const ColumnasClasifg& fila : filas) {
            if (fila.isEmpty()) {
                continue;
            }
            QStringList nombres, marcas;
            db::Params valores;
            for (const auto& [nombre, valor] : fila) {
                nombres << nombre;
                marcas << u"?"_s;
                valores << valor;
            }
            informe.execute(u"insert into clasifg ("_s + nombres.join(u", "_s) + u") values ("_s +
                                marcas.join(u", "_s) + u")"_s,
                            valores);
        }
        informe.commit();
        return {};
    } catch (const std::exception& e) {
        informe.rollback();
        return flight::textoDeError(e);
    }
}

} // namespace clasificacion
