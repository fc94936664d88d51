#include "championships/comun/ClaveGrupo.h"

#include "platform/db/Database.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Texts compare as the database compares them: letter case and trailing
// blanks aside.
QString normal(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') {
        --n;
    }
    return t.left(n).toUpper();
}

std::optional<int> porClase(TablaGrupos tabla, QChar letra) {
    if (letra == u'F') {
        return 1;
    }
    if (letra == u'G') {
        return 2;
    }
    switch (tabla) {
    case TablaGrupos::Adultas:
        if (letra == u'M' || letra == u'V' || letra == u'J' || letra == u'P') {
            return 0;
        }
        break;
    case TablaGrupos::Pichones:
        if (letra == u'M' || letra == u'V' || letra == u'P') {
            return 0;
        }
        break;
    case TablaGrupos::Estandar:
        if (letra == u'M' || letra == u'V') {
            return 0;
        }
        break;
    }
    return std::nullopt;
}

} // namespace

qint32 sectorCampeonato(const QString& nsector) {
    const double v = vb::Val(nsector.trimmed());
    return v >= 1 && v <= 1e6 ? static_cast<qint32>(v) : 0;
}

std::optional<int> conjuntoGrupo(TablaGrupos tabla, const EntradaClave& e) {
    if (e.ano >= 2022) {
        const qint32 sector = sectorCampeonato(e.nsector);
        if (sector >= 1 && sector <= 5) {
            return sector - 1;
        }
        return std::nullopt;
    }
    const QString clase = e.mcampto.trimmed();
    if (clase.isEmpty()) {
        return std::nullopt;
    }
    return porClase(tabla, clase[0]);
}

QString zonaClave(const EntradaClave& e) {
    const bool delClub = e.zczs.isNull() || e.zczs.toString().trimmed() == u"N"_s;
    if (delClub) {
        return e.czona;
    }
    return e.socio ? e.socio->zonas : QString();
}

std::optional<QString> claveGrupo(TablaGrupos tabla, const EntradaClave& e) {
    const std::optional<int> conjunto = conjuntoGrupo(tabla, e);
    if (!conjunto) {
        return std::nullopt;
    }
    const QString campo = e.socio ? e.socio->sets[*conjunto][0].trimmed() : QString();
    return zonaClave(e) + campo;
}

QString claveResultado(TablaGrupos tabla, const EntradaClave& e, const QString& anterior) {
    if (std::optional<QString> clave = claveGrupo(tabla, e)) {
        return *clave;
    }
    if (tabla == TablaGrupos::Adultas) {
        return anterior;
    }
    return zonaClave(e) + (e.socio ? e.socio->sets[0][0].trimmed() : QString());
}

PuntosVelocidad puntosVelocidad(double velocidad, double referencia) {
    PuntosVelocidad p;
    if (!(referencia > 0)) {
        p.sinReferencia = true;
        return p;
    }
    p.velo1 = referencia;
    p.puntos = vb::parseSpanishNumber(vb::Format(velocidad * 1000.0 / referencia, u"0.00"_s));
    return p;
}

VelocidadesReferencia::VelocidadesReferencia(db::Database& pal) : pal_(pal) {
    pal_.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"grupon"_s});
}

double VelocidadesReferencia::referencia(const QString& codigo, const QString& clave) {
    const QString c = normal(codigo.trimmed());
    auto it = porConcurso_.find(c);
    if (it == porConcurso_.end()) {
        QHash<QString, double> grupos;
        db::Reader r =
            pal_.read(u"select grupon, max(velocidad) from coldeta where codigo = ? and "_s +
                          flight::condicionLlegada() + u" group by grupon"_s,
                      {codigo.trimmed()});
        while (r.next()) {
            const QString g = normal(r.text(0));
            const double v = r.number(1);
            auto& mejor = grupos[g];
            mejor = std::max(mejor, v);
        }
        it = porConcurso_.insert(c, grupos);
    }
    return it->value(normal(clave), 0.0);
}

PuntosVelocidad VelocidadesReferencia::puntos(const QString& codigo, const QString& clave,
                                              double velocidad) {
    const PuntosVelocidad p = puntosVelocidad(velocidad, referencia(codigo, clave));
    if (p.sinReferencia) {
        ++sinReferencia_;
    }
    return p;
}

QString avisoSinReferencia(qint64 resultados) {
    if (resultados == 1) {
        return u"1 resultado no tiene en su concurso ninguna llegada de su grupo con velocidad: "
               u"puntúa 0 en velocidad."_s;
    }
    return u"%1 resultados no tienen en su concurso ninguna llegada de su grupo con velocidad: "
           u"puntúan 0 en velocidad."_s.arg(resultados);
}

} // namespace campeonatos
