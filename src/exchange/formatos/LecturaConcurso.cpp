#include "exchange/formatos/LecturaConcurso.h"

using namespace Qt::StringLiterals;

namespace formatos {

namespace {

const FicheroConcurso& cincoSinProvincia() {
    static const FicheroConcurso f = [] {
        const FicheroConcurso& corto = ficheroConcurso(JuegoColumnas::CodigoCorto);
        return FicheroConcurso{
            concursoCincoCaracteres(), corto.palclub, corto.datos, {}, corto.anchoFin};
    }();
    return f;
}

// The ten-character-ring rows of a season up to 2013 end with the reading
// flag.
const text::RecordLayout& anillaDiezCorta() {
    static const text::RecordLayout l = [] {
        text::RecordLayout r = ficheroConcurso(JuegoColumnas::AnillaDiez).datos;
        return r.withRecordLength(222);
    }();
    return l;
}

// The "*D" caption line; empty when the lines have none.
QString cabeceraDe(const QStringList& lineas) {
    for (const QString& l : lineas) {
        if (l.startsWith(u"*D"_s))
            return l;
    }
    return {};
}

JuegoFichero juegoDe(const QStringList& lineas, const OpcionesLectura& o) {
    switch (juegoColumnas(lineas)) {
    case JuegoColumnas::Actual:
        return JuegoFichero::Actual;
    case JuegoColumnas::FilaAntigua:
        // The ten-character-ring caption reads as an older one in the
        // columns of the mark: its whole line tells it.
        if (o.anillaDiez && cabeceraDe(lineas).trimmed() ==
                                ficheroConcurso(JuegoColumnas::AnillaDiez).datos.captionLine())
            return JuegoFichero::AnillaDiez;
        return JuegoFichero::FilaAntigua;
    case JuegoColumnas::AnillaDiez:
        return JuegoFichero::AnillaDiez;
    case JuegoColumnas::CodigoCorto:
        break;
    }
    if (o.sinProvincia)
        return JuegoFichero::CincoSinProvincia;
    const QString& primera = lineas.first();
    return primera.size() >= 7 && primera[6].toUpper() == u'G' ? JuegoFichero::CodigoCinco
                                                               : JuegoFichero::CodigoCuatro;
}

const FicheroConcurso& ficheroDe(JuegoFichero j) {
    switch (j) {
    case JuegoFichero::Actual:
        return ficheroConcurso(JuegoColumnas::Actual);
    case JuegoFichero::FilaAntigua:
        return ficheroConcurso(JuegoColumnas::FilaAntigua);
    case JuegoFichero::CodigoCinco:
        return ficheroConcurso(JuegoColumnas::CodigoCorto);
    case JuegoFichero::CodigoCuatro:
        return ficheroCodigoCuatro();
    case JuegoFichero::CincoSinProvincia:
        return cincoSinProvincia();
    case JuegoFichero::AnillaDiez:
        break;
    }
    return ficheroConcurso(JuegoColumnas::AnillaDiez);
}

Seccion seccion(char16_t letra, const text::RecordLayout& registro) {
    Seccion s;
    s.cabecera = empiezaPor(u"*"_s + QChar(letra));
    s.dato = empiezaPor(u" "_s + QChar(letra));
    s.registro = registro;
    s.leer = false;
    return s;
}

Formato formatoDe(JuegoFichero j, const QStringList& lineas) {
    const FicheroConcurso& f = ficheroDe(j);
    Formato r;
    r.clase = QString::fromUtf16(kClaseConcursos);
    r.esDeClase = empiezaPor(u"*C"_s);
    Seccion datos = seccion(u'D', f.datos);
    if (j == JuegoFichero::AnillaDiez &&
        campoLinea(lineas.value(1), f.concursos, u"ano"_s).toInt() <= 2013)
        datos.registro = anillaDiezCorta();
    r.secciones = {seccion(u'C', f.concursos), seccion(u'P', f.palclub), datos};
    if (j == JuegoFichero::Actual || j == JuegoFichero::FilaAntigua ||
        j == JuegoFichero::AnillaDiez) {
        Seccion cestas = seccion(u'T', f.cestas);
        // The older pigeon-row layout may close its rows with the end line.
        cestas.opcional = j != JuegoFichero::Actual;
        r.secciones << cestas;
    }
    return r;
}

} // namespace

QString codigoCorto() {
    return u"es del formato antiguo, con c\u00f3digos de concurso de cinco caracteres"_s;
}

QString campoLinea(const QString& linea, const text::RecordLayout& l, const QString& nombre) {
    return columna(linea, l, nombre).trimmed();
}

LecturaConcurso leerFicheroConcurso(const QString& ruta, const OpcionesLectura& o) {
    Texto t;
    if (QString error = leerTexto(ruta, t); !error.isEmpty()) {
        LecturaConcurso r;
        r.rechazo = std::move(error);
        return r;
    }
    return leerFicheroConcurso(ruta, t, o);
}

LecturaConcurso leerFicheroConcurso(const QString& ruta, const Texto& texto,
                                    const OpcionesLectura& o) {
    LecturaConcurso r;
    const QStringList& lineas = texto.lineas;
    r.lineas = lineas.size();
    // The kind first: a file of another kind is refused as such, whatever
    // its lines would say of a column set.
    if (lineas.isEmpty() || !lineas.first().startsWith(u"*C"_s)) {
        r.rechazo = leerSecciones(ruta, texto, formatoDe(JuegoFichero::Actual, lineas)).rechazo;
        return r;
    }
    r.juego = juegoDe(lineas, o);
    if (o.rechazarCortos && !r.seisCaracteres()) {
        r.rechazo = rechazoFichero(ruta) + codigoCorto();
        return r;
    }
    r.fichero = &ficheroDe(r.juego);
    const Lectura l = leerSecciones(ruta, texto, formatoDe(r.juego, lineas));
    if (!l.ok()) {
        r.rechazo = l.rechazo;
        return r;
    }
    r.concursos = l.secciones[0].lineas;
    r.palclub = l.secciones[1].lineas;
    r.datos = l.secciones[2].lineas;
    if (l.secciones.size() > 3) {
        r.conCestas = l.secciones[3].presente;
        r.cestas = l.secciones[3].lineas;
    }
    r.marcaFilas = marcaFilas(lineas);
    r.cabeceraFilas = cabeceraDe(lineas);
    return r;
}

LecturaPlanVuelo leerPlanVuelo(const QString& ruta) {
    Formato f;
    f.clase = QString::fromUtf16(kClasePlanVuelo);
    f.esDeClase = empiezaPor(u"*C"_s);
    f.secciones = {seccion(u'C', planVuelo())};
    const Lectura l = leerSecciones(ruta, f);
    LecturaPlanVuelo r;
    r.rechazo = l.rechazo;
    if (l.ok())
        r.concursos = l.secciones[0].lineas;
    return r;
}

} // namespace formatos
