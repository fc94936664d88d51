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
    if (horasIlegibles.isEmpty()) {
        return {};
    }
    return u"Líneas cuya hora no es una hora, todavía sin llegada: "_s +
           horasIlegibles.join(u", "_s);
}

PalomaMega palomaMega(const QString& linea) {
    PalomaMega p;
    const QString anillo = campo(linea, 46, 13);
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
            // The race store's rule: a time that reads whole, or one that says
            // the pigeon is not back ("00:00:00"), makes a row; any other is a
            // line still being written.
            const bool fila = !paloma.hora.isEmpty() && (flight::horaLlegadaValida(paloma.hora) ||
                                                         flight::sinLlegada(paloma.hora));
            if (!paloma.hora.isEmpty() && !fila) {
                r.horasIlegibles << u"línea %1 (%2): '%3'"_s.arg(QString::number(i + 1),
                                                                 paloma.anilla, paloma.hora);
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
