/*
 * Turns a race file or a flight plan into line numbers and a few texts; the remaining text is read
 * again from a shared line index on demand. leerFicheroConcurso takes the telling lines with
 * cabezaConcurso, picks the column set in juegoDe, builds the section plan in formatoDe and hands
 * it to leerSecciones. FilasFichero then walks the pigeon rows of that result record by record. A
 * refusal comes back as text in rechazo and the index is set on success alone, so ok() has to be
 * checked before asking for lines.
 */
#include "exchange/formatos/LecturaConcurso.h"

#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"

using namespace Qt::StringLiterals;

namespace formatos {

namespace {

// The short-code set with its race layout exchanged. The empty member is harmless to formatoDe,
// which adds baskets for the six-character sets alone. It is static because
// LecturaConcurso::fichero keeps its address after the reading ends.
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
        // A copy, so the shared layout keeps its own record length.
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

// Needs at least one line, since the short codes are told apart by the first. Both callers rule
// out an empty list beforehand.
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
    // Asked before the caption is looked at, so with this option even a four-character file is
    // read in this set.
    if (o.sinProvincia)
        return JuegoFichero::CincoSinProvincia;
    // The seventh character (index 6) decides: G or g means five-character codes. A caption of six
    // characters or fewer is not indexed and counts as four-character.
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

// For the letter D the caption starts with "*D" and the data lines with " D". Callers use the
// section's line numbers and fetch the texts through the index.
Seccion seccion(char16_t letra, const text::RecordLayout& registro) {
    Seccion s;
    s.cabecera = empiezaPor(u"*"_s + QChar(letra));
    s.dato = empiezaPor(u" "_s + QChar(letra));
    s.registro = registro;
    s.leer = false;
    return s;
}

// The race lines' caption: the national race file's "*F", else "*C".
QString marcaConcursos(bool nacional) {
    return nacional ? u"*F"_s : u"*C"_s;
}

Formato formatoDe(JuegoFichero j, const QStringList& lineas, bool nacional = false) {
    const FicheroConcurso& f = ficheroDe(j);
    Formato r;
    r.clase = QString::fromUtf16(kClaseConcursos);
    r.esDeClase = empiezaPor(marcaConcursos(nacional));
    Seccion datos = seccion(u'D', f.datos);
    // The year comes from the second line, the first race line. 2013 takes the short rows and 2014
    // the full ones; a year that is no number converts to 0 and so takes the short rows too.
    if (j == JuegoFichero::AnillaDiez &&
        campoLinea(lineas.value(1), f.concursos, u"ano"_s).toInt() <= 2013)
        datos.registro = anillaDiezCorta();
    Seccion concursos = seccion(u'C', f.concursos);
    // Replaces the "*C" that seccion() set, as the national file differs in its caption alone: its
    // race lines still start with " C".
    concursos.cabecera = empiezaPor(marcaConcursos(nacional));
    // The order is relied on: leerFicheroConcurso takes races, club conditions, pigeon rows and
    // baskets by position, 0 to 3.
    r.secciones = {concursos, seccion(u'P', f.palclub), datos};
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

const FicheroConcurso& ficheroDeLineas(const QStringList& lineas, const OpcionesLectura& o) {
    // An empty list gets the current layouts, because juegoDe would ask for its first line.
    return lineas.isEmpty() ? ficheroDe(JuegoFichero::Actual) : ficheroDe(juegoDe(lineas, o));
}

QString codigoCorto() {
    return u"es del formato antiguo, con c\u00f3digos de concurso de cinco caracteres"_s;
}

QString campoLinea(const QString& linea, const text::RecordLayout& l, const QString& nombre) {
    return columna(linea, l, nombre).trimmed();
}

QString LecturaConcurso::texto(qsizetype numero) const {
    return indice->line(numero - 1);
}

QStringList cabezaConcurso(const text::TextIndex& t) {
    QStringList cabeza;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QString l = t.line(i);
        const bool marca = l.startsWith(u"*D"_s);
        if (i < 2 || marca)
            cabeza << std::move(l);
        if (marca && i >= 1)
            break;
    }
    return cabeza;
}

LecturaConcurso leerFicheroConcurso(const QString& ruta, const OpcionesLectura& o) {
    LecturaConcurso r;
    std::shared_ptr<text::TextIndex> indice;
    try {
        indice = std::make_shared<text::TextIndex>(ruta);
        const text::TextIndex& t = *indice;
        r.lineas = t.size();
        const QStringList cabeza = cabezaConcurso(t);
        // The kind first: a file of another kind is refused as such,
        // whatever its lines would say of a column set.
        r.nacional = o.nacional && !cabeza.isEmpty() && cabeza.first().startsWith(u"*F"_s);
        // A "*F" file without the nacional option ends here as well. leerSecciones is run just for
        // the wording of its refusal.
        if (cabeza.isEmpty() || !cabeza.first().startsWith(marcaConcursos(r.nacional))) {
            r.rechazo = leerSecciones(ruta, t, formatoDe(JuegoFichero::Actual, cabeza)).rechazo;
            return r;
        }
        r.juego = juegoDe(cabeza, o);
        if (o.rechazarCortos && !r.seisCaracteres()) {
            r.rechazo = rechazoFichero(ruta) + codigoCorto();
            return r;
        }
        r.fichero = &ficheroDe(r.juego);
        Lectura l = leerSecciones(ruta, t, formatoDe(r.juego, cabeza, r.nacional));
        if (!l.ok()) {
            r.rechazo = l.rechazo;
            return r;
        }
        r.cortas = std::move(l.cortas);
        // The few lines of races, club conditions and baskets are listed
        // with their texts; the pigeon rows stay numbers.
        const auto listadas = [&t](const SeccionLeida& s) {
            QList<Linea> lineas;
            s.numeros.forEach([&](qsizetype n) {
                lineas << Linea{n, t.line(n - 1), t.otherReading(n - 1)};
            });
            return lineas;
        };
        r.concursos = listadas(l.secciones[0]);
        r.palclub = listadas(l.secciones[1]);
        r.filas = std::move(l.secciones[2].numeros);
        // The short-code sets have three sections, so conCestas stays false and cestas empty.
        if (l.secciones.size() > 3) {
            r.conCestas = l.secciones[3].presente;
            r.cestas = listadas(l.secciones[3]);
        }
        r.marcaFilas = marcaFilas(cabeza);
        r.cabeceraFilas = cabeceraDe(cabeza);
    } catch (const text::FileError& e) {
        // Lines are read again during the walk, so the file can fail halfway; whatever was filled
        // in by then is dropped.
        r = {};
        r.rechazo = ficheroIlegible(ruta, e);
        return r;
    }
    r.indice = std::move(indice);
    return r;
}

FilasFichero::FilasFichero(const LecturaConcurso& l, const text::RecordLayout& registro,
                           Ajuste ajuste)
    : indice_(l.indice), numeros_(l.filas),
      lector_(std::make_shared<const text::RecordReader>(registro)), ajuste_(std::move(ajuste)) {}

// Reads the first record at once, so begin() itself can throw. The iterator points back at this
// object, which must outlive it.
FilasFichero::const_iterator FilasFichero::begin() const {
    const_iterator i{this, numeros_.begin()};
    i.leer();
    return i;
}

void FilasFichero::const_iterator::leer() {
    if (n_ == f_->numeros_.end()) {
        registro_.reset();
        return;
    }
    if (f_->guardadas_) {
        registro_.emplace(f_->guardadas_->at(i_));
        return;
    }
    const qsizetype n = *n_;
    registro_.emplace(leerLinea(*f_->lector_, *f_->indice_, n));
    if (f_->ajuste_)
        f_->ajuste_(*registro_);
}

void FilasFichero::comprobar() const {
    // A file of 10000 rows is kept; one of 10001 is read through for its errors but not kept. A
    // second call finds the records stored and does not store them again.
    const bool guardar = !guardadas_ && size() <= kGuardadas;
    QList<text::Record> leidas;
    if (guardar)
        leidas.reserve(size());
    for (auto i = begin(); i != end(); ++i) {
        if (guardar)
            leidas << *i;
    }
    // Stored after the full walk, so an exception on the way leaves no partial list behind.
    if (guardar)
        guardadas_ = std::make_shared<const QList<text::Record>>(std::move(leidas));
}

LecturaPlanVuelo leerPlanVuelo(const QString& ruta) {
    Formato f;
    f.clase = QString::fromUtf16(kClasePlanVuelo);
    f.esDeClase = empiezaPor(u"*C"_s);
    f.secciones = {seccion(u'C', planVuelo())};
    LecturaPlanVuelo r;
    std::shared_ptr<text::TextIndex> indice;
    Lectura l;
    try {
        indice = std::make_shared<text::TextIndex>(ruta);
        l = leerSecciones(ruta, *indice, f);
    } catch (const text::FileError& e) {
        r.rechazo = ficheroIlegible(ruta, e);
        return r;
    }
    // Copied whether or not the reading succeeded, since ok() looks at this text. The index stays
    // null on refusal, and texto() must not be called then.
    r.rechazo = l.rechazo;
    if (l.ok()) {
        r.concursos = std::move(l.secciones[0].numeros);
        r.cortas = std::move(l.cortas);
        r.indice = std::move(indice);
    }
    return r;
}

} // namespace formatos
