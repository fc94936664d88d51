/*
 * Turns race data already in memory into the zone listing: column captions and, for the same
 * layout, rows of display text. listarClasificacionZona keeps the arrivals whose stored group
 * matches the typed code, looks up their member and club in the maps of the race data, and formats
 * the cells until the quota is reached. Nothing is kept between calls. Column order and cell
 * positions belong together: moving a column in columnasZona means moving its cell in
 * listarClasificacionZona and in the printing code that reads the rows by position.
 */
#include "races/clubclass/ClasificacionZona.h"

#include "platform/db/Collation.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/classification/GenerarClasifg.h"
#include "races/generalclass/ReglasListado.h"

using namespace Qt::StringLiterals;
using clasifgeneral::FilaCarrera;
using clasifgeneral::numeroValor;

namespace clasifclub {

namespace {

// The member's group shown: grupon in a national race, grupor in a
// regional one, grupos in the others.
size_t familiaMostrada(const QString& letra) {
    // The result indexes the member's groups in sets[0]; a letter other than N or A, or no letter,
    // gives 2.
    if (letra == u"N") {
        return 0;
    }
    return letra == u"A" ? 1 : 2;
}

} // namespace

// An empty kind has no first letter and so takes the 15-column layout.
bool zonaNacionalRegional(const QString& wnasofe) {
    const QString l = wnasofe.left(1);
    return l == u"N" || l == u"A";
}

std::vector<Columna> columnasZona(bool nacionalRegional, bool puntos) {
    constexpr int L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    const Columna ultima{puntos ? u"Puntos"_s : u"Coef"_s, 1000, R};
    std::vector<Columna> c{{u"OZ"_s, 500, L},
                           {QString(), 150, L},
                           {u"Pais"_s, 600, C},
                           {u"Anilla"_s, 1200, L},
                           {u"O/T"_s, 600, L}};
    // Five columns come before this choice and six after it, so three here make 14 and four make
    // 15.
    if (nacionalRegional) {
        c.insert(c.end(), {{u"N"_s, 300, C}, {u"ZInf"_s, 550, C}, {u"Socio"_s, 3300, L}});
    } else {
        c.insert(c.end(),
                 {{u"Z"_s, 550, C}, {u"S"_s, 300, C}, {u"S"_s, 300, C}, {u"Socio"_s, 3100, L}});
    }
    c.insert(c.end(), {{u"Club"_s, 1800, L},
                       {u"Hora"_s, 900, C},
                       {u"Dia"_s, 400, R},
                       {u"Distancia"_s, 950, R},
                       {u"Mts/Min"_s, 1100, R},
                       ultima});
    return c;
}

std::vector<QStringList> listarClasificacionZona(const EntradaZona& e,
                                                 const clasifgeneral::DatosCarrera& d) {
    using namespace clasifgeneral;
    // Pointers into d.filas, which must stay unchanged while the rows are built; the order of the
    // race data is kept.
    std::vector<const FilaCarrera*> llegadas;
    for (const FilaCarrera& f : d.filas) {
        // The code is compared with the stored grupon whatever the kind.
        if (db::collation::equal(f.grupo[0], e.grupo)) {
            llegadas.push_back(&f);
        }
    }
    std::vector<QStringList> filas;
    if (llegadas.empty()) {
        return filas;
    }
    const QString letra = e.wnasofe.left(1);
    const bool nr = zonaNacionalRegional(e.wnasofe);
    const bool marcas = letra == u"S" || letra == u"P";
    // Points are measured against the fastest arrival of this group, not of the whole race.
    const double mejor = numeroValor(llegadas.front()->velocidad);
    const qint32 cupo = clasificadasListado(e.wciento, e.wpalomas);
    // The other kinds' columns sit one further from the marks on.
    const int x = nr ? 0 : 1;
    qint32 n = 0;
    for (const FilaCarrera* f : llegadas) {
        const double dist = vb::Round(numeroValor(f->distancia));
        ++n;
        // Cells start as empty strings, so a lookup that fails below leaves its cell blank and the
        // positions intact.
        QStringList c(nr ? 14 : 15);
        c[0] = QString::number(n);
        c[1] = nr ? u" "_s : QString();
        c[2] = nr ? vb::Trim(f->pais) : f->pais;
        c[3] = f->anilla;
        // Group and zone are the row's own: empty when its member or club is unknown.
        QString grupo, zona;
        if (const auto s = d.socios.constFind(claveCodigo(f->socio)); s != d.socios.cend()) {
            grupo = s->grupos.sets[0][familiaMostrada(letra)];
            c[7 + x] =
                nombreSocioListado(s->standen, s->snotanden, s->snombre, PruebaTandem::Mayusculas);
        }
        if (const auto k = d.clubes.constFind(claveCodigo(f->club)); k != d.clubes.cend()) {
            zona = k->czona;
            c[8 + x] = clasificacion::nombreClubClasifg(e.ano, k->cnombre, k->cnombrea);
        }
        c[4] = textoOrden(f->orsoc, d.designados.de(f->socio));
        if (nr) {
            c[5] = f->desid;
            c[6] = zona + grupo;
        } else {
            c[5] = zona + grupo;
            c[6] = marcas ? f->macom : u" "_s;
            c[7] = marcas ? f->norva : u" "_s;
        }
        c[9 + x] = horaListado(f->comprobacion, MascaraHora::Segundos);
        c[10 + x] = vb::Format(f->dia, u"0"_s);
        c[11 + x] = vb::Format(f->distancia, u"0"_s);
        c[12 + x] = vb::Format(f->velocidad, u"0.0000"_s);
        // The coefficient uses the place within the group and the rounded distance.
        c[13 + x] = e.puntos
                        ? vb::Format(puntosListado(numeroValor(f->velocidad), mejor), u"0.00"_s)
                        : vb::Format(coeficienteListado(letra, n, dist, e.wpalomas), u"0.0000"_s);
        filas.push_back(c);
        // Tested after the row is added, so a quota of 0 still lists the first arrival; a quota of
        // 3 stops after place 3.
        if (n >= cupo) {
            break;
        }
    }
    return filas;
}

} // namespace clasifclub
