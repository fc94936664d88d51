#include "clocks/tipes/BaseTipesCom.h"

#include "clocks/tipes/ArchivoTipes.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/vb/Numbers.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

struct Paloma {
    QString anilla; // "07-12345"
    QString sx;
};

const QString kMarqueConcurso = u"Marque Concurso "_s;
const QString kSinLicencia = u"El socio no tiene licencia de reloj"_s;
const QString kSinRuta = u"No se encuentra la BD Stamm , pon la ruta en la configuracion"_s;

QString clave(const QString& ering) {
    return ering.trimmed().toCaseFolded();
}

// Every pigeon of the database by its electronic ring; the first row of a
// ring is the one a lookup finds.
QHash<QString, Paloma> palomas(db::Database& stamm) {
    QHash<QString, Paloma> r;
    db::Reader t = stamm.read(u"select ering, verbandint, jahrgang, geschlecht from Tauben"_s);
    while (t.next()) {
        const QString k = clave(t.text(0));
        if (r.contains(k)) {
            continue;
        }
        QString ano = t.text(2).trimmed();
        if (ano.size() == 1) {
            ano.prepend(u'0');
        }
        const QString sexo = t.text(3).trimmed();
        r.insert(k, {ano + u'-' + t.text(1).mid(2).trimmed(),
                     sexo.compare(u"H"_s, Qt::CaseInsensitive) == 0 ? u"H"_s : u"M"_s});
    }
    return r;
}

QString nombrado(const QString& chip) {
    return chip.isEmpty() ? u"(sin chip)"_s : chip;
}

} // namespace

QString licenciaComoNumero(const QString& slicenreloj) {
    if (slicenreloj.trimmed().isEmpty()) {
        return u"0"_s;
    }
    return QString::number(static_cast<qint64>(vb::Fix(vb::Val(slicenreloj))));
}

PreparacionTipesCom prepararTipesCom(db::Database& pal, const CajasTipesCom& c) {
    PreparacionTipesCom r;
    r.label68 = u"Socio : "_s + c.licencia + u"  "_s + c.nombre;
    r.licenciaRelojPal = u"0"_s;
    db::Reader s =
        pal.read(u"select sclub, slicenreloj from socios where slicencia = ?"_s, {c.licencia});
    if (s.next()) {
        r.clubActual = s.text(0);
        r.licenciaRelojPal = licenciaComoNumero(s.text(1));
    }
    QString cnombre;
    db::Reader k = pal.read(u"select cnombre from club where ccodigo = ?"_s, {r.clubActual});
    if (k.next()) {
        cnombre = k.text(0);
    }
    r.label69 = u"Club  : "_s + r.clubActual + u"  "_s + cnombre;
    r.label70 = u"Concurso : "_s + c.concurso + u"  "_s + c.nombreConcurso + u"  "_s + c.clase +
                u"  "_s + c.edad;
    r.label71 = u"Reloj Nº : "_s + c.reloj;
    r.text28 = c.modelo;
    return r;
}

QStringList FilaTipesCom::columnas(int orden) const {
    return {QString::number(orden), anilla, comprob, dia, s1, s2, sx, carrera, chip, observ};
}

QString LecturaTipesCom::aviso() const {
    QStringList partes;
    if (!sinPaloma.isEmpty()) {
        partes << u"Registros del reloj sin paloma en TipesCom, no listados: "_s +
                      sinPaloma.join(u", "_s);
    }
    if (!ilegibles.isEmpty()) {
        partes << u"Palomas llegadas con el día o la hora ilegibles, no listadas: "_s +
                      ilegibles.join(u", "_s);
    }
    return partes.join(u'\n');
}

QString carreraTipesCom(const QString& ortsid) {
    if (ortsid.size() <= 2) {
        return ortsid;
    }
    const double v = vb::Val(ortsid);
    if (v >= 0 && v < 100 && v == vb::Fix(v)) {
        return u"%1"_s.arg(static_cast<int>(v), 2, 10, QChar(u'0'));
    }
    return ortsid;
}

LecturaTipesCom leerBaseTipesCom(db::Database& stamm, const QString& archivo,
                                 const ParametrosTipesCom& p) {
    LecturaTipesCom r;
    for (const QString& tabla : {u"Zuechter"_s, u"Tipesdaten"_s, u"Tauben"_s}) {
        if (!stamm.hasTable(tabla)) {
            r.fin = LecturaTipesCom::Fin::NoSeLee;
            r.mensaje = u"La base de TipesCom '%1' no tiene la tabla %2"_s.arg(archivo, tabla);
            return r;
        }
    }

    const double licencia = vb::Val(p.licenciaRelojPal);
    bool hay = false;
    double id = 0;
    {
        db::Reader z = stamm.read(u"select Znr, id from Zuechter"_s);
        while (z.next()) {
            if (vb::Val(z.text(0)) == licencia) {
                hay = true;
                id = vb::Val(z.text(1).trimmed());
                break;
            }
        }
    }
    if (!hay) {
        r.fin = LecturaTipesCom::Fin::SinColombofilo;
        r.mensaje = u"En la base de TipesCom '%1' no hay ningún colombófilo con la licencia de "
                    u"reloj %2"_s.arg(archivo, p.licenciaRelojPal);
        return r;
    }

    // An empty race box takes no part: it would otherwise let places 0 in.
    QList<double> lugares;
    for (const QString& caja : {p.concurso1, p.concurso2, p.concurso3}) {
        if (!caja.trimmed().isEmpty()) {
            lugares << vb::Val(caja);
        }
    }
    const QString letra = p.clase.left(1);
    const bool listar = !letra.isEmpty() && u"PSARFN"_s.contains(letra);
    const bool social = (letra == u"P"_s || letra == u"S"_s) && p.desigSociales;
    const qsizetype flag = p.modelo.isEmpty() || p.modelo.startsWith(u'V') ? 0 : 5;

    const QHash<QString, Paloma> tauben = palomas(stamm);
    db::Reader t = stamm.read(u"select zuechterid, status, ortsid, ring, uhrzeit, tag, Wettdaten "
                              u"from Tipesdaten order by zuechterid"_s);
    while (t.next()) {
        if (vb::Val(t.text(0)) != id) {
            continue;
        }
        const QString estado = t.text(1).trimmed();
        if (estado != u"*"_s && estado != u"!"_s) {
            continue;
        }
        const QString ortsid = t.text(2).trimmed();
        if (!listar || !lugares.contains(vb::Val(ortsid))) {
            continue;
        }
        const QString chip = t.text(3).trimmed();
        const auto paloma = tauben.constFind(clave(chip));
        if (paloma == tauben.cend()) {
            r.sinPaloma << nombrado(chip);
            continue;
        }
        FilaTipesCom f;
        f.anilla = paloma->anilla;
        f.sx = paloma->sx;
        f.carrera = ortsid;
        f.chip = chip;
        f.observ = t.text(6);
        if (estado == u"!"_s) {
            f.comprob = horaTipes(t.text(4));
            const int dia = diaTipes(p.fecha, t.text(5));
            if (f.comprob.isEmpty() || dia < 1) {
                r.ilegibles << nombrado(chip);
                continue;
            }
            f.dia = QString::number(dia);
        } else {
            f.comprob = u" "_s;
            f.dia = u" "_s;
        }
        const bool marcada = f.observ.mid(flag, 1).trimmed() == u"1"_s;
        f.s1 = social && marcada ? p.confdes1 : QString();
        r.filas << f;
    }
    return r;
}

LecturaTipesCom leerBaseTipesCom(const fs::Files& files, const QString& rutat,
                                 const ParametrosTipesCom& p) {
    LecturaTipesCom r;
    const bool algunConcurso = !p.concurso1.trimmed().isEmpty() ||
                               !p.concurso2.trimmed().isEmpty() || !p.concurso3.trimmed().isEmpty();
    if (!algunConcurso) {
        r.fin = LecturaTipesCom::Fin::SinConcurso;
        r.mensaje = kMarqueConcurso;
        return r;
    }
    if (vb::Val(p.licenciaRelojPal) == 0) {
        r.fin = LecturaTipesCom::Fin::SinLicencia;
        r.mensaje = kSinLicencia;
        return r;
    }
    if (rutat.trimmed().isEmpty()) {
        r.fin = LecturaTipesCom::Fin::SinRuta;
        r.mensaje = kSinRuta;
        return r;
    }
    const QString archivo = rutat.trimmed();
    try {
        const QString local = files.resolve(archivo);
        if (local.isEmpty()) {
            throw db::Error(db::Error::FileNotFound,
                            u"No se encuentra el archivo '%1'."_s.arg(archivo));
        }
        db::Database stamm = db::Database::open(local, db::Database::Mode::ReadOnly);
        return leerBaseTipesCom(stamm, archivo, p);
    } catch (const std::exception& e) {
        r.fin = LecturaTipesCom::Fin::NoSeLee;
        r.mensaje =
            u"No se puede leer la base de TipesCom '%1': %2"_s.arg(archivo, db::errorText(e));
        return r;
    }
}

} // namespace relojes
