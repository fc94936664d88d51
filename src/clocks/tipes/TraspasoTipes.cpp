#include "clocks/tipes/TraspasoTipes.h"

#include "clocks/arrivals/CarreraImportacion.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Strings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

bool vacia(const QString& caja) {
    return caja.trimmed().isEmpty();
}

bool esCifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString ceros(qsizetype n) {
    return QString(n, u'0');
}

QString clave(const QString& anilla) {
    return anilla.trimmed().toCaseFolded();
}

// The ring of a pigeon line's columns 1 to 15 in the program's form; empty
// when it keeps no chip.
QString anillaDeLinea(const QString& linea) {
    const QString t = vb::Mid(linea, 1, 15).trimmed();
    QString r = t;
    if (t.isEmpty() || !esCifra(t[0])) {
        // A country before the year: two letters when its dash stands fifth.
        const qsizetype corte = t.indexOf(u'-') == 4 ? 2 : 3;
        if (t.size() <= corte) {
            return {};
        }
        r = t.mid(corte);
    }
    if (!std::any_of(r.cbegin(), r.cend(), esCifra)) {
        return {};
    }
    r = anillas::NormalizarAnilla(r);
    return r.size() > 10 ? QString() : r;
}

// Whether a line from the third on is one a member's Tipes file holds: a
// pigeon line (a blank first) carries in columns 1 to 15 the ring as the
// clock keeps it, blanks, a country of letters, the two-digit year, a
// separator or none and the number; the clock program's other lines are
// passed over.
bool lineaDeSocio(const QString& linea) {
    static const QRegularExpression anilla(u"^ *(?:[A-Za-z]{1,3} *)?[0-9]{2}[-/ ]?[0-9]{1,8} *$"_s);
    return !linea.startsWith(u' ') || anilla.match(vb::Mid(linea, 1, 15)).hasMatch();
}

} // namespace

ClubTraspaso leerClubTraspaso(db::Database& pal, db::Database& reloj, const QString& clu) {
    ClubTraspaso c;
    db::Reader k = pal.read(u"select cnombre from club where ccodigo = ?"_s, {clu});
    if (!k.next()) {
        return c;
    }
    c.existe = true;
    c.nombre = vb::UCase(k.text(0));
    if (const auto t = llegadas::filaReltipe(reloj, clu)) {
        c.registro = true;
        c.region = t->region;
        c.ta = t->ta;
        c.club = t->club;
        c.rutat = t->ruta;
    }
    return c;
}

SocioTraspaso leerSocioTraspaso(db::Database& pal, const QString& licencia, const QString& clu) {
    SocioTraspaso s;
    db::Reader r = pal.read(u"select snombre, spoblacion, scodpostal, sprovincia, slicenreloj, "
                            u"snreloj from socios where slicencia = ? and sclub = ? "
                            u"order by slicencia"_s,
                            {licencia, clu});
    if (!r.next()) {
        return s;
    }
    s.existe = true;
    s.nombre = vb::UCase(r.text(0));
    s.poblacion = vb::UCase(r.text(1));
    s.codpostal = vb::UCase(r.text(2));
    s.provincia = vb::UCase(r.text(3));
    s.ltipe = r.text(4);
    s.licenciaReloj = vb::UCase(s.ltipe);
    s.numeroReloj = r.text(5).isEmpty() ? u"00000000"_s : vb::UCase(r.text(5));
    return s;
}

bool comenzarPosible(bool tipesDos, const CajasTraspaso& c) {
    const bool socio =
        !c.licenciaReloj.isEmpty() && !c.numeroReloj.isEmpty() && !c.poblacion.isEmpty();
    if (!tipesDos) {
        return socio;
    }
    return socio && !c.ta.isEmpty() && !c.club.isEmpty() && !c.ruta.isEmpty();
}

QStringList fallosTraspaso(bool tipesDos, const CajasTraspaso& c, const QString& ltipe,
                           const QString& zlicencia, const QString& tfic) {
    QStringList fallos;
    if (tipesDos &&
        (vacia(c.region) || vacia(c.ta) || vacia(c.club) || vacia(c.ruta) || tfic.isEmpty())) {
        fallos << u"Datos del Club Incorrecta"_s;
    }
    if (vacia(ltipe)) {
        fallos << u"Licencia del Reloj Incorrecta"_s;
    }
    if (vacia(zlicencia)) {
        fallos << u"Licencia Incorrecta"_s;
    }
    if (vacia(c.nombreClub)) {
        fallos << u"Club Incorrecto"_s;
    }
    return fallos;
}

QString licenciaNoCabe(const QString& ltipe, const QString& zlicencia, const QString& nombre) {
    if (ltipe.trimmed().size() <= 3) {
        return {};
    }
    return u"La licencia de reloj %1 del socio %2 %3 tiene más de 3 caracteres: no cabe en el "
           u"nombre del archivo de TipesDos. No se ha mandado nada."_s.arg(ltipe.trimmed(),
                                                                           zlicencia, nombre);
}

QList<PalomaTraspaso> palomasTraspaso(db::Database& pal, const QString& zlicencia,
                                      const QString& clu) {
    QList<PalomaTraspaso> p;
    db::Reader r = pal.read(u"select panilla, pais, psexo from paloma where psocio = ? and "
                            u"pclub = ? order by panilla"_s,
                            {zlicencia, clu});
    while (r.next()) {
        p.append({r.text(0), r.text(1), r.text(2)});
    }
    return p;
}

QString nombreTraspaso(const QString& region, const QString& ta, const QString& club,
                       const QString& ltipe) {
    return nombreArchivoTipes(region.trimmed(), ta.trimmed(), club.trimmed(), ltipe);
}

void Chips::anadir(const QString& anilla, const QString& chip) {
    const QString k = clave(anilla);
    if (!chips_.contains(k)) {
        chips_.insert(k, chip.trimmed());
    }
}

QString Chips::columna(const QString& anilla) const {
    const QString chip = chips_.value(clave(anilla));
    return chip.isEmpty() ? u"FFFFFFFF"_s : vb::LSet(chip, 8);
}

QStringList lineasTraspaso(const ArchivoTraspaso& a, const QList<PalomaTraspaso>& palomas,
                           const Chips& chips) {
    QStringList l;
    l << u"GCC1.00"_s + vb::Space(10) + vb::LSet(a.numeroReloj, 8) + ceros(12);
    l << a.nombreArchivo.left(8) + a.nombreArchivo.mid(9, 3) + vb::LSet(a.nombre, 19) + u' ' +
             vb::LSet(a.poblacion, 20) + u' ' + vb::LSet(a.codpostal, 5) +
             vb::LSet(a.provincia, 13) + u' ' + u"ESP"_s + ceros(14);
    l << ceros(72);
    for (int i = 4; i <= 34; ++i) {
        l << ceros(32);
    }
    l << ceros(28);
    for (const PalomaTraspaso& p : palomas) {
        const QString anilla = p.anilla.trimmed();
        QString pais;
        if (a.ponerPais) {
            pais = p.pais.trimmed();
            if (anilla.size() == 10) {
                pais = pais.left(3);
            }
        }
        const qsizetype relleno = 12 - anilla.size() - pais.size();
        l << vb::Space(3) + vb::Space(std::max<qsizetype>(relleno, 0)) + pais + anilla +
                 (p.sexo.startsWith(u'H') ? u"H"_s : u" "_s) +
                 (a.mantenerChip ? chips.columna(anilla) : u"FFFFFFFF"_s) + ceros(23);
    }
    return l;
}

QString rutaBaseChip(const QString& rutaPrograma) {
    return rutaPrograma + u"/Chip.mdb"_s;
}

void crearBaseChip(const QString& ruta) {
    if (QFileInfo::exists(ruta)) {
        return;
    }
    db::Database chip = db::Database::create(ruta);
    chip.execute(u"create table Chip (anilla text(10), chip text(15), pais text(3))"_s);
}

std::optional<FilaChip> chipDeLinea(const QString& linea) {
    if (!linea.startsWith(u' ')) {
        return std::nullopt;
    }
    const QString anilla = anillaDeLinea(linea);
    if (anilla.isEmpty()) {
        return std::nullopt;
    }
    return FilaChip{anilla, vb::LTrim(vb::Mid(linea, 17, 8))};
}

QList<FilaChip> chipsDeArchivo(const QStringList& lineas) {
    QList<FilaChip> filas;
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        if (std::optional<FilaChip> f = chipDeLinea(lineas[i])) {
            filas.append(std::move(*f));
        }
    }
    return filas;
}

Chips cargarChips(db::Database& chip, const fs::Files& files, const QString& ruta,
                  const QList<PalomaTraspaso>& palomas) {
    const QString local = files.resolve(ruta);
    // Only a missing file starts empty: one that does not read whole would
    // take its chips with it when the transfer replaces it. The file is
    // walked line by line into the store, never held whole.
    std::optional<text::TextIndex> texto;
    if (!local.isEmpty() && QFileInfo(local).isFile()) {
        texto.emplace(local);
        if (!texto->lastLineEnded()) {
            throw text::FileError(
                local,
                u"la línea %1 está cortada: es la última y no termina en un fin de línea"_s.arg(
                    texto->size()));
        }
        // Another file in its place (a race file, an empty one) would be
        // taken for the member's and replaced by the transfer.
        if (texto->size() == 0)
            throw text::FileError(local, u"está vacío: no es el archivo de Tipes de un socio"_s);
        for (qsizetype i = 2; i < texto->size(); ++i) {
            if (!lineaDeSocio(texto->line(i)))
                throw text::FileError(
                    local,
                    u"la línea %1 no es una línea del archivo de Tipes de un socio"_s.arg(i + 1));
        }
    }
    db::Transaction t(chip);
    chip.execute(u"delete from Chip"_s);
    if (texto && texto->size() >= 3) {
        for (qsizetype i = 2; i < texto->size(); ++i) {
            if (const std::optional<FilaChip> f = chipDeLinea(texto->line(i))) {
                chip.execute(u"insert into Chip (anilla, chip) values (?, ?)"_s,
                             {f->anilla, f->chip});
            }
        }
    }
    t.commit();
    // Only the chips of the pigeons sent are kept in memory.
    QSet<QString> pedidas;
    for (const PalomaTraspaso& p : palomas) {
        pedidas.insert(clave(p.anilla));
    }
    Chips c;
    db::Reader r = chip.read(u"select anilla, chip from Chip order by rowid"_s);
    while (r.next()) {
        if (pedidas.contains(clave(r.text(0)))) {
            c.anadir(r.text(0), r.text(1));
        }
    }
    return c;
}

QStringList escribirTraspaso(const fs::Files& files, const QString& ruta,
                             const QStringList& lineas) {
    QString por;
    const QString local = files.forWriting(ruta, &por);
    if (local.isEmpty()) {
        throw text::FileError(ruta, por);
    }
    return text::changedLineNotes(text::writeLines(local, lineas));
}

} // namespace relojes
