#include "championships/nacionales/CampeonatoEspana.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/nacionales/CalculoNacional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "races/flight/TiempoVuelo.h"

#include <QDate>
#include <QHash>
#include <map>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

struct Carrera {
    QVariant ano;
    QString modalidad;
};

QHash<QString, Carrera> leerCarreras(db::Database& pal) {
    QHash<QString, Carrera> c;
    db::Reader r = pal.read(u"select cocodigo, cofecha, comodalidad from concurso"_s);
    while (r.next()) {
        const QString k = clave(r.text(0));
        if (!c.contains(k)) {
            const QVariant f = r.value(1);
            c.insert(k,
                     {f.isNull() ? QVariant() : QVariant(f.toDate().year()), r.text(2).trimmed()});
        }
    }
    return c;
}

} // namespace

qint64 detalleEspana(db::Database& pal, db::Database& campna, const QVariant& anoSinFecha) {
    qint64 escritas = 0;
    campna.execute(u"delete from [naespa\u00f1a]"_s);
    const QHash<QString, Carrera> carreras = leerCarreras(pal);
    db::Reader sel = pal.read(u"select socio, club, codigo, desid, coeficiente, velocidad, "
                              u"distancia from coldeta where veinte = 'S' and nasofe = 'N' and "_s +
                              flight::condicionLlegada() + u" order by socio, codigo"_s);
    const QString alta = u"insert into [naespa\u00f1a] (licencia, club, codigo, modalidad, "
                         u"distancia, punto, coef, veinte, sumavelo, ano) "
                         u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    QString licencia, club, codigo;
    qint64 puntos = 0, premios = 0;
    double coef = 0, velocidad = 0, distancia = 0;
    bool abierto = false;
    const auto cerrar = [&] {
        if (!abierto || puntos == 0) {
            return; // a race without a designated pigeon scores nothing
        }
        const Carrera c = carreras.value(clave(codigo));
        campna.execute(alta, {licencia, club, codigo, c.modalidad, distancia, puntos, coef, premios,
                              velocidad, c.ano.isNull() ? anoSinFecha : c.ano});
        ++escritas;
    };
    while (sel.next()) {
        const QString lic = sel.text(0).trimmed();
        const QString cod = sel.text(2);
        const bool otroSocio = !abierto || lic != licencia;
        if (otroSocio || cod != codigo) {
            cerrar();
            abierto = true;
            if (otroSocio) {
                licencia = lic;
                club = sel.text(1);
            }
            codigo = cod;
            puntos = premios = 0;
            coef = velocidad = 0;
        }
        if (sel.text(3) == u"D"_s) {
            ++puntos;
            coef += sel.number(4);
            velocidad += sel.number(5);
        }
        ++premios;
        distancia = sel.number(6);
    }
    cerrar();
    return escritas;
}

namespace {

void hacerTotalesEspana(db::Database& pal, db::Database& campna, int ano, ResultadoEspana& res) {
    campna.execute(u"delete from [nespa\u00f1a1]"_s);
    struct Suma {
        QString club;
        QVariant ano;
        double puntos = 0, coef = 0;
    };
    std::map<QString, Suma> sumas;
    db::Reader det = campna.read(
        u"select licencia, club, ano, punto, coef from [naespa\u00f1a] order by licencia"_s);
    while (det.next()) {
        auto it = sumas.find(det.text(0));
        if (it == sumas.end()) {
            it = sumas.emplace(det.text(0), Suma{det.text(1), det.value(2)}).first;
        }
        it->second.puntos += det.number(3);
        it->second.coef += det.number(4);
    }
    if (sumas.empty()) {
        return;
    }
    const Miembros m = leerMiembros(pal, ano);
    const QString alta = u"insert into [nespa\u00f1a1] (licencia, club, puntos, ano, Coef, "
                         u"socio, nclub) values (?, ?, ?, ?, ?, ?, ?)"_s;
    for (const auto& [lic, s] : sumas) {
        const SocioCampeonato* socio = m.socio(lic);
        campna.execute(
            alta,
            {lic, s.club, s.puntos, s.ano, s.coef,
             socio ? nombreTotales(socio->standen, socio->snombre, socio->snotanden) : QString(),
             m.club(s.club)});
        ++res.totales;
    }
}

} // namespace

ResultadoEspana calcularEspana(db::Database& pal, db::Database& campna, int ano) {
    ResultadoEspana res;
    db::Transaction t(campna);
    res.detalle = detalleEspana(pal, campna);
    hacerTotalesEspana(pal, campna, ano, res);
    t.commit();
    return res;
}

QString nombreListadoEspana(const QString& confano) {
    return u"cespa\u00f1a"_s + confano.mid(2, 2) + u".txt"_s;
}

QStringList lineasEspana(const QString& fede, const QString& titulo, const QString& confano,
                         const QList<QStringList>& filas) {
    const QString blancos(kAnchoListado, u' ');
    QStringList l = {centrar(fede),
                     raya(),
                     blancos,
                     blancos,
                     centrar(titulo + u' ' + confano),
                     raya(),
                     blancos,
                     blancos,
                     u"  Ord Licencia     Socio                         Club              "
                     u"Puntos      Coef."_s,
                     raya()};
    for (const QStringList& f : filas) {
        l << u"  "_s + columnaTexto(f.value(0), 3) + u"  "_s + columnaTexto(f.value(1), 5) +
                 u"  "_s + columnaTexto(f.value(2), 30) + u"   "_s + columnaTexto(f.value(3), 12) +
                 QString(11, u' ') + columnaNumero(f.value(4), 2) + QString(7, u' ') +
                 columnaTexto(f.value(5), 6);
    }
    return l;
}

} // namespace campeonatos
