#include "clocks/topigeon/ServicioTopigeon.h"

#include "platform/net/Http.h"

#include <QDate>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace topigeon {

namespace {

QString codificado(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor.trimmed()));
}

QString acto(Acto a) {
    switch (a) {
    case Acto::Carreras:
        return u"get_racelist"_s;
    case Acto::Enceste:
        return u"get_marked"_s;
    case Acto::Llegadas:
        return u"get_race"_s;
    }
    return {};
}

QString campo(const QString& texto, int ancho) {
    return texto.left(ancho).leftJustified(ancho, u' ');
}

// Characters 1 to 11 of a "backtime" as a date (the service writes
// 2021-10-14 12:12:12.583); what is no date is kept as sent for the store
// to refuse by name.
QString fechaLlegada(const QString& backtime) {
    const QString t = backtime.left(11).trimmed();
    for (const QString& forma :
         {u"yyyy-MM-dd"_s, u"yyyy/MM/dd"_s, u"dd/MM/yyyy"_s, u"dd-MM-yyyy"_s, u"d/M/yyyy"_s}) {
        const QDate f = QDate::fromString(t, forma);
        if (f.isValid()) {
            return f.toString(u"dd/MM/yyyy"_s);
        }
    }
    return t;
}

} // namespace

QString baseServicio(const QString& direccion) {
    QString d = direccion.trimmed();
    while (d.endsWith(u'/')) {
        d.chop(1);
    }
    // The setting may name the host alone or the whole base with its path.
    if (!d.endsWith(u"/api"_s, Qt::CaseInsensitive)) {
        d += u"/api"_s;
    }
    return d + u'/';
}

QString direccionPeticion(const DatosPeticion& d) {
    return baseServicio(d.direccion) + u"?act="_s + acto(d.acto) + u"&raceno="_s +
           (d.acto == Acto::Carreras ? QString() : codificado(d.carrera)) +
           (d.acto == Acto::Enceste ? u"&markedyear="_s : u"&raceyear="_s) + codificado(d.ano) +
           u"&uname="_s + codificado(d.usuario) + u"&ukey="_s + codificado(d.clave) +
           u"&clubno="_s + codificado(d.club);
}

QString resumenPeticion(const DatosPeticion& d) {
    return u"URL: "_s + baseServicio(d.direccion) + u", Race: "_s +
           (d.acto == Acto::Carreras ? QString() : d.carrera.trimmed()) + u", Year: "_s +
           d.ano.trimmed() + u", Name: "_s + d.usuario.trimmed() + u", Key: "_s +
           QString(d.clave.trimmed().size(), u'*') + u", Club: "_s + d.club.trimmed();
}

QString mensajeSinDatos() {
    return u"No hay datos en la dirección indicada.\nRevise los datos de conexión."_s;
}

CuerpoHttp PeticionHttp(const QString& direccion, int segundos) {
    const net::RespuestaHttp r = net::get(direccion, segundos);
    CuerpoHttp c;
    c.recibido = r.correcta();
    c.problema = r.problema();
    if (c.recibido) {
        c.cuerpo = QString::fromUtf8(r.cuerpo);
    }
    return c;
}

RespuestaServicio pedir(const DatosPeticion& d, int segundos) {
    RespuestaServicio r;
    const QString direccion = direccionPeticion(d);
    const auto fallo = [&](const QString& problema) {
        r.fin = RespuestaServicio::Fin::Fallo;
        r.mensaje = u"No se ha podido leer la respuesta del servicio web ("_s +
                    net::sinConsulta(direccion) + u"): "_s + problema + u'.';
        return r;
    };
    const CuerpoHttp c = PeticionHttp(direccion, segundos);
    if (!c.recibido) {
        return fallo(c.problema);
    }
    const LecturaJson j = LeerJson(c.cuerpo);
    const QString sinForma = u"no es un objeto con \"Status\" y una lista \"Data\""_s;
    if (!j.raiz.objeto()) {
        return fallo(sinForma);
    }
    // A reply read only in part (cut short, a number out of range, nested
    // past the limit) lists nothing: its rows would be halves. What the
    // reader wrote is not shown, since it quotes the reply.
    if (!j.errores.isEmpty()) {
        return fallo(u"la respuesta está incompleta o dañada"_s);
    }
    const ValorJson& estado = j.raiz[u"Status"_s];
    if (estado.esVacio()) {
        return fallo(sinForma);
    }
    if (estado.texto() == u"No Data"_s) {
        r.fin = RespuestaServicio::Fin::SinDatos;
        r.mensaje = mensajeSinDatos();
        return r;
    }
    if (!j.raiz[u"Data"_s].lista()) {
        return fallo(sinForma);
    }
    r.fin = RespuestaServicio::Fin::Datos;
    r.datos = j.raiz[u"Data"_s];
    return r;
}

QString entradaCarrera(const ValorJson& carrera) {
    const ValorJson& nombre = carrera[u"racename"_s];
    return campo(carrera[u"raceno"_s].texto(), 8) + u"  "_s +
           campo(nombre.esNulo() ? u" "_s : nombre.texto(), 10) + u"  "_s +
           carrera[u"racedate"_s].texto();
}

QList<FilaTopigeon> filasServicio(const ValorJson& datos, bool enceste) {
    QList<FilaTopigeon> filas;
    for (int i = 1; i <= datos.Count(); ++i) {
        const ValorJson& e = datos[i];
        FilaTopigeon f;
        f.orden = QString::number(i);
        f.carrera = e[u"raceno"_s].texto();
        if (enceste) {
            f.anilla = e[u"pringno"_s].texto();
            f.chip = e[u"epringno"_s].texto();
            f.observ = e[u"markorder"_s].texto();
        } else {
            const QString vuelta = e[u"backtime"_s].texto();
            f.anilla = e[u"pring_no"_s].texto();
            f.chip = e[u"ringno"_s].texto();
            f.hora = vuelta.mid(11, 12);
            f.dia = fechaLlegada(vuelta);
            QString sexo = e[u"sex"_s].texto();
            if (sexo == u"C"_s) {
                sexo = u"M"_s;
            }
            f.observ = sexo + u"  "_s + e[u"color"_s].texto() + u"  "_s + e[u"markorder"_s].texto();
        }
        filas << f;
    }
    return filas;
}

} // namespace topigeon
