/*
 * Turns a race's stored values into the figures and texts of a classification list, and finds its
 * stored rows. A race kind passes through claseCarrera and then letraCarrera; the rules that take
 * the letter compare capitals exactly, so a raw kind must not reach them. condicionCarrera builds
 * its query fragment on codigosGuardados, while Designados::leer counts once so that de answers
 * from memory.
 */
#include "races/generalclass/ReglasListado.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace clasifgeneral {

QString claseCarrera(const QVariant& conasofe) {
    return vb::UCase(vb::Trim(conasofe.toString()));
}

QString letraCarrera(const QString& clase) {
    return clase.left(1);
}

bool esNacionalRegional(const QString& clase) {
    return clase == u"N" || clase == u"A";
}

namespace {

// The text laid into a mask of "@" places and literal characters, as Format
// lays it: places filled from the right, a blank where the text runs out,
// the characters of a longer text kept at the left. Every listed row goes
// through it, so the mask is not parsed again each time.
QString enMascara(const QString& texto, QStringView mascara) {
    // Starting from blanks leaves unfilled places blank: "93015" in "@@:@@:@@" gives " 9:30:15".
    QString out(mascara.size(), u' ');
    qsizetype j = texto.size();
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        if (mascara[i] != u'@') {
            out[i] = mascara[i];
        } else if (j > 0) {
            out[i] = texto[--j];
        }
    }
    return j > 0 ? texto.left(j) + out : out;
}

} // namespace

QString horaListado(const QString& comprobacion, MascaraHora mascara) {
    // The size test comes first so that index 2 is never read in a shorter text.
    const bool separada = comprobacion.size() >= 3 && comprobacion[2] == u':';
    if (mascara == MascaraHora::Centesimas) {
        return enMascara(comprobacion, separada ? u"@@@@@@@@@@@" : u"@@:@@:@@.@@");
    }
    return enMascara(comprobacion, separada ? u"@@@@@@@@" : u"@@:@@:@@");
}

qint32 clasificadasListado(double ciento, double palomas) {
    // 25 percent of 50 pigeons is 12.5, which lists 12 places; 35 percent is 17.5, which lists 18.
    return static_cast<qint32>(vb::Round(ciento * palomas / 100.0));
}

double coeficienteListado(const QString& letra, qint32 lugar, double distancia, double palomas) {
    // With "N", place 10, 500000 metres and 800 pigeons, n is 500, the divisor 250000 and the
    // result 0.04.
    const double n = letra == u"N" ? std::min(palomas, 500.0) : palomas;
    const double divisor = distancia * n / 1000.0;
    if (divisor == 0) {
        return 0;
    }
    return lugar * 1000.0 / divisor;
}

double puntosListado(double velocidad, double mejor) {
    if (mejor == 0) {
        return 0;
    }
    // Only the speed is rounded here; mejor is used as passed. A speed of 1200 against a best of
    // 1500 gives 800.
    return vb::Round(velocidad, 4) * 1000.0 / mejor;
}

QString nombreSocioListado(const QString& standen, const QString& snotanden, const QString& snombre,
                           PruebaTandem prueba) {
    const bool tandem =
        prueba == PruebaTandem::Exacto ? standen == u"Si" : vb::UCase(standen) == u"SI";
    return vb::UCase(tandem && !vb::Trim(snotanden).isEmpty() ? snotanden : snombre);
}

QString textoOrden(const QVariant& orsoc, qint32 designados) {
    return textoValor(orsoc) + u'/' + QString::number(designados);
}

// The result is also the index into FilaCarrera::grupo, so the two orders must stay in step.
int columnaGrupoGuardada(const QString& letra) {
    if (letra == u"N") {
        return 0;
    }
    if (letra == u"A" || letra == u"F") {
        return 1;
    }
    return 2;
}

QString claveGrupo(const QString& zona, const QString& valor) {
    return vb::Trim(zona) + vb::Trim(valor);
}

double numeroValor(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

QString textoValor(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        return {};
    }
    return vb::Format(v, QString());
}

QStringList codigosGuardados(db::Database& pal, const QString& codigo) {
    const QString k = flight::claveTexto(vb::Trim(codigo));
    QStringList guardados;
    for (const QString& sql :
         {u"select distinct codigo from coldeta where codigo = ?"_s,
          u"select distinct codigo from coldeta where codigo >= ' ' and codigo < '!'"_s}) {
        // Only the first query has a placeholder, so the second must be given no values.
        db::Reader rd =
            pal.read(sql, sql.contains(u'?') ? db::Params{vb::Trim(codigo)} : db::Params{});
        while (rd.next()) {
            const QString g = rd.text(0);
            // The second query brings in blank-led codes of other races too, so each is compared
            // again here. The stored spelling is kept untrimmed because condicionCarrera matches
            // on it.
            if (flight::claveTexto(vb::Trim(g)) == k && !guardados.contains(g)) {
                guardados.append(g);
            }
        }
    }
    return guardados;
}

CondicionCarrera condicionCarrera(db::Database& pal, const QString& codigo) {
    CondicionCarrera c;
    QStringList marcas;
    for (const QString& g : codigosGuardados(pal, codigo)) {
        c.params.append(g);
        marcas << u"?"_s;
    }
    // Two spellings give "codigo in (?,?)", with params in the same order as the marks. An empty
    // "in ()" is not standard SQL, hence the false condition.
    c.sql = marcas.isEmpty() ? u"1 = 0"_s : u"codigo in ("_s + marcas.join(u',') + u')';
    return c;
}

Designados Designados::leer(db::Database& pal, const QString& codigo) {
    Designados d;
    db::Reader rs =
        pal.read(u"select socio, veinte from coldeta where codigo = ? and veinte = 'S' and "_s +
                     flight::condicionLlegada(),
                 {codigo});
    while (rs.next()) {
        // The query compares without letter case; the count takes "S" only.
        if (rs.text(1) == u"S") {
            d.anadir(rs.text(0));
        }
    }
    return d;
}

qint32 Designados::de(const QString& socio) const {
    // A member without designated rows gets 0, and the lookup adds no entry.
    return cuenta_.value(clave(socio), 0);
}

// Both anadir and de go through this key, so spellings that claveTexto makes equal share one
// count.
QString Designados::clave(const QString& socio) {
    return flight::claveTexto(socio);
}

} // namespace clasifgeneral
