#include "venue/mega/ArchivoMega.h"

#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// The text at 1-based `desde` for `largo` characters, its blanks removed.
QString campo(const QString& linea, int desde, int largo) {
    return linea.mid(desde - 1, largo).trimmed();
}

struct Propietario {
    QString licencia = u" "_s, nombre = u" "_s;
};

// The race day of a ring not recorded live: from the release date (today
// when the box holds none) to today, the release day being day 1.
int diaDesdeSuelta(const MarcoMega& m) {
    const QString fecha = m.Txt_fecha.trimmed();
    const QDate suelta = !fecha.isEmpty() && vb::IsDate(fecha) ? vb::DateValue(fecha) : m.hoy;
    return static_cast<int>(suelta.daysTo(m.hoy)) + 1;
}

} // namespace

QString LecturaMega::aviso() const {
    QStringList partes;
    if (!horasIlegibles.isEmpty()) {
        partes << u"Líneas cuya hora no es una hora, todavía sin llegada: "_s +
                      horasIlegibles.join(u", "_s);
    }
    if (!anillasIlegibles.isEmpty()) {
        partes << u"Líneas cuya anilla no es una anilla, no leídas: "_s +
                      anillasIlegibles.join(u", "_s);
    }
    return partes.join(u'\n');
}

PalomaMega palomaMega(const QString& linea) {
    PalomaMega p;
    const QString anillo = campo(linea, 46, 13);
    p.campo = anillo;
    p.pais = anillo.left(2);
    p.codigoPais = p.pais;
    if (p.pais.compare(u"ES"_s, Qt::CaseInsensitive) == 0) {
        p.pais = u"Esp"_s;
    }
    p.ano = anillo.mid(2, 2);
    p.numero = anillo.mid(5);
    p.anilla = p.ano + u'-' + anillas::ValorNumerico(p.numero);
    p.hora = campo(linea, 62, 8);
    return p;
}

bool anillaLegible(const PalomaMega& p) {
    const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return p.codigoPais.size() == 2 && letra(p.codigoPais[0]) && letra(p.codigoPais[1]) &&
           p.ano.size() == 2 && cifra(p.ano[0]) && cifra(p.ano[1]);
}

namespace {

// A time that makes a row by the race store's rule: one that reads whole,
// or one that says the pigeon is not back ("00:00:00").
bool horaDeFila(const QString& hora) {
    return !hora.isEmpty() && (flight::horaLlegadaValida(hora) || flight::sinLlegada(hora));
}

// The encoding line i was read in, when the other would have read its ring
// and time.
QString leidaComo(const text::TextIndex& lineas, int i) {
    return text::readInNote(lineas.otherReading(i), [](const QString& otra) {
        const PalomaMega p = palomaMega(otra);
        return anillaLegible(p) && (p.hora.isEmpty() || horaDeFila(p.hora));
    });
}

} // namespace

QString rutaArchivoMega(const fs::Files& files, const QString& aleer) {
    if (aleer.trimmed().isEmpty() || !files.fileExists(aleer.trimmed())) {
        return {};
    }
    return files.resolve(aleer.trimmed());
}

LecturaMega LeerArchivoLlegadasMega(db::Database& pal, db::Database* venue, const fs::Files& files,
                                    const QString& aleer, const MarcoMega& m,
                                    const std::function<void(int linea, int lineas)>& avance) {
    LecturaMega r;
    const QString ruta = rutaArchivoMega(files, aleer);
    if (ruta.isEmpty()) {
        r.mensaje = u"No se encuentra el archivo '%1'."_s.arg(aleer.trimmed());
        return r;
    }
    // Walked through the file's index: only the arrivals are kept.
    try {
        const text::TextIndex lineas(ruta);
        if (lineas.isEmpty()) {
            r.mensaje = u"No se encuentra el archivo '%1'."_s.arg(aleer.trimmed());
            return r;
        }
        r.fin = LecturaMega::Fin::Leida;
        r.lineas = static_cast<int>(lineas.size());

        // The rings the live reading recorded keep the day it gave them.
        QHash<QString, QString> diasVivos;
        if (venue && !m.codigo.trimmed().isEmpty()) {
            db::Reader rs = venue->read(
                u"select anilla, dia from pderoru where codigo = ? and dia is not null"_s,
                {m.codigo.trimmed()});
            while (rs.next()) {
                diasVivos.insert(rs.text(0).trimmed(), rs.text(1));
            }
        }
        const QString diaSuelta = QString::number(diaDesdeSuelta(m));
        const flight::MinutosConcurso minutos = PrepararHorasReloj(m.horas);
        QHash<QString, Propietario> propietarios;

        for (int i = 0; i < lineas.size(); ++i) {
            const QString linea = lineas.line(i);
            if ((i > 0 || m.enVivo) && linea.isEmpty()) {
                break;
            }
            ++r.leidas;
            const PalomaMega paloma = palomaMega(linea);
            // A timed line whose ring does not read is no row (the ring stands
            // before the time, so it is whole); any other time but a row's is
            // a line still being written.
            const bool sinAnilla = !paloma.hora.isEmpty() && !anillaLegible(paloma);
            const bool fila = !sinAnilla && horaDeFila(paloma.hora);
            if (sinAnilla) {
                r.anillasIlegibles
                    << u"línea %1: '%2'"_s.arg(QString::number(i + 1), paloma.campo) +
                           leidaComo(lineas, i);
            } else if (!paloma.hora.isEmpty() && !fila) {
                r.horasIlegibles << u"línea %1 (%2): '%3'"_s.arg(QString::number(i + 1),
                                                                 paloma.anilla, paloma.hora) +
                                        leidaComo(lineas, i);
            }
            if (fila) {
                FilaMega f;
                f.orden = campo(linea, 1, 4);
                f.pais = paloma.pais;
                f.codigoPais = paloma.codigoPais;
                f.anilla = paloma.anilla;
                f.asignada = !(paloma.ano == u"00"_s && paloma.numero.startsWith(u"0000"_s));
                f.hora = paloma.hora;
                f.dia = diasVivos.value(f.anilla, diaSuelta);
                auto p = propietarios.constFind(f.anilla);
                if (p == propietarios.cend()) {
                    Propietario nuevo;
                    db::Reader rs = pal.read(
                        u"select psocio, psnombre from paloma where panilla = ?"_s, {f.anilla});
                    if (rs.next()) {
                        nuevo = {rs.text(0), rs.text(1)};
                    }
                    p = propietarios.insert(f.anilla, nuevo);
                }
                f.licencia = p->licencia;
                f.socio = f.asignada ? p->nombre : u"No Asignada"_s;
                f.vuelo = CalcularTiempoVueloReloj(minutos, f.hora, f.dia, m.Txt_Distancia);
                f.velocidad = vb::Format(f.vuelo.velocidad, u"0.0000"_s);
                r.filas << f;
            }
            if (avance) {
                avance(i + 1, static_cast<int>(lineas.size()));
            }
        }
    } catch (const text::FileError& e) {
        r = {};
        r.fin = LecturaMega::Fin::Error;
        r.mensaje = u"No se ha leído el archivo %1: %2"_s.arg(aleer.trimmed(), e.problem());
    }
    return r;
}

} // namespace colombodromo
