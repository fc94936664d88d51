#include "venue/publicacion/LlegadasEnVivo.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "venue/common/VueloColombodromo.h"
#include "venue/deroru/TramasDeroru.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;
using colombodromo::FilaEnVivo;

namespace publicacion {

namespace {

struct Socio {
    bool existe = false;
    QString correo, telefono, cosms;
};

// The member's notice fields by his licence, each licence asked once.
class Socios {
public:
    explicit Socios(db::Database& pal) : pal_(pal) {}
    const Socio& operator[](const QString& licencia) {
        auto i = vistos_.constFind(licencia);
        if (i == vistos_.cend()) {
            Socio s;
            db::Reader rs = pal_.read(
                u"select scoelect, stelefono, cosms from socios where slicencia = ?"_s, {licencia});
            if (rs.next()) {
                s = {true, rs.text(0).trimmed(), rs.text(1).trimmed(), rs.text(2).trimmed()};
            }
            i = vistos_.insert(licencia, s);
        }
        return *i;
    }

private:
    db::Database& pal_;
    QHash<QString, Socio> vistos_;
};

QString velocidad(const flight::Vuelo& v) {
    return vb::Format(v.velocidad, u"0.0000"_s);
}

} // namespace

bool avisosActivos(const QString& enviar) {
    return enviar.trimmed().compare(u"Si"_s, Qt::CaseInsensitive) == 0;
}

PaseListado paseDeroru(db::Database& pal, const QByteArray& respuesta,
                       const colombodromo::MarcoLectura& m, bool avisos,
                       const std::function<void(int)>& avance) {
    PaseListado p;
    const colombodromo::LecturaDeroru l = colombodromo::ProcesarTramasDeroru(pal, respuesta, m);
    p.vaciarLugar = l.vaciarLugar;
    const flight::MinutosConcurso minutos = colombodromo::PrepararHorasReloj(m.horas);
    const QDate suelta = relojes::fechaConcurso(m.Txt_fecha.trimmed());
    const QString codigo = m.codigo.trimmed();
    Socios socios(pal);
    for (const colombodromo::FilaDeroru& r : l.filas) {
        // A record not clocked is no arrival: it takes no place.
        if (r.hora.isEmpty()) {
            continue;
        }
        const QString orden = QString::number(p.filas.size() + 1);
        const flight::Vuelo v =
            colombodromo::CalcularTiempoVueloReloj(minutos, r.hora, r.dia, m.Txt_Distancia);
        p.filas << FilaEnVivo{orden,
                              {r.pais, r.anilla, r.hora, r.dia, velocidad(v), u" "_s, r.socio}};
        const QString licencia = r.licencia.trimmed();
        if (!m.entrenamiento && avisos && !licencia.isEmpty()) {
            const QString correo = socios[licencia].correo;
            bool hayDia = false;
            const int dia = r.dia.toInt(&hayDia);
            if (!correo.isEmpty()) {
                p.nuevas << FilaPderoru{
                    .codigo = codigo,
                    .anilla = r.anilla.trimmed(),
                    .licencia = licencia,
                    .nsocio = r.socio.trimmed(),
                    .llegada = r.hora,
                    .diall = hayDia && suelta.isValid()
                                 ? suelta.addDays(dia - 1).toString(u"dd/MM/yy"_s)
                                 : QString(),
                    .orden = orden,
                    .correo = correo,
                };
            }
        }
        if (avance) {
            avance(static_cast<int>(p.filas.size()));
        }
    }
    p.leidas = static_cast<int>(p.filas.size());
    return p;
}

QList<FilaPderoru> filasMega(db::Database& pal, const colombodromo::LecturaMega& lectura,
                             const QString& codigo, const QDate& hoy) {
    QList<FilaPderoru> filas;
    Socios socios(pal);
    const QString diall = hoy.toString(u"dd/MM/yy"_s);
    for (const colombodromo::FilaMega& f : lectura.filas) {
        FilaPderoru r{.codigo = codigo.trimmed(),
                      .anilla = f.anilla.trimmed(),
                      .llegada = f.hora,
                      .diall = diall,
                      .orden = f.orden,
                      .dia = f.dia,
                      .velocidad = f.velocidad,
                      .pais = f.codigoPais};
        // A ring out of the census has no owner to look for.
        if (f.licencia != u" "_s) {
            const Socio& s = socios[f.licencia.trimmed()];
            if (s.existe) {
                r.licencia = f.licencia.trimmed();
                r.nsocio = f.socio.trimmed();
                if (s.cosms.compare(u"C"_s, Qt::CaseInsensitive) == 0) {
                    r.correo = s.correo;
                } else if (s.cosms.compare(u"S"_s, Qt::CaseInsensitive) == 0 &&
                           !s.telefono.trimmed().isEmpty()) {
                    // Without a telephone there is no address, as without a mail.
                    r.correo = QString(u"34"_s + s.telefono).trimmed();
                }
            } else {
                r.nsocio = u"No Censada"_s;
            }
        }
        filas << r;
    }
    return filas;
}

QList<FilaEnVivo> listaMega(db::Database& venue, const QString& codigo) {
    struct Fila {
        double orden;
        FilaEnVivo f;
    };
    QList<Fila> filas;
    db::Reader rs = venue.read(u"select orden, pais, anilla, llegada, dia, velocidad, nsocio "
                               u"from pderoru where codigo = ?"_s,
                               {codigo.trimmed()});
    while (rs.next()) {
        const QString orden = rs.text(0);
        filas << Fila{
            vb::Val(orden),
            {orden,
             {rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5), QString(), rs.text(6)}}};
    }
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila& a, const Fila& b) { return a.orden < b.orden; });
    QList<FilaEnVivo> r;
    for (const Fila& f : std::as_const(filas)) {
        r << f.f;
    }
    return r;
}

int guardarNuevas(db::Database& venue, const QList<FilaPderoru>& filas) {
    if (filas.isEmpty()) {
        return 0;
    }
    // A second copy of the program reading the same race adds no ring twice.
    if (!venue.ensureUniqueIndex(u"pderoru"_s, {u"codigo"_s, u"anilla"_s})) {
        venue.ensureIndex(u"pderoru"_s, QStringList{u"codigo"_s, u"anilla"_s});
    }
    int nuevas = 0;
    db::Transaction t(venue);
    for (const FilaPderoru& f : filas) {
        if (venue.exists(u"select 1 from pderoru where codigo = ? and anilla = ?"_s,
                         {f.codigo, f.anilla})) {
            continue;
        }
        venue.execute(u"insert into pderoru (codigo, anilla, licencia, nsocio, llegada, diall, "
                      u"dia, orden, velocidad, pais, envio, fallo, correo) "
                      u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', '', ?)"_s,
                      {f.codigo, f.anilla, f.licencia, f.nsocio, f.llegada, f.diall,
                       f.dia.trimmed().isEmpty() ? QVariant() : QVariant(f.dia.toInt()), f.orden,
                       f.velocidad, f.pais, f.correo});
        ++nuevas;
    }
    t.commit();
    return nuevas;
}

} // namespace publicacion
