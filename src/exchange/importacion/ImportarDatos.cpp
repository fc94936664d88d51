/*
 * A chosen file is classified by its name and then read for preview, with nothing written to the
 * database. Race files go through formatos::leerFicheroConcurso, from which the code takes either
 * the fields of the first race line or the caption of the rows; the year found there can then be
 * set against the working season. Member CSV files are scanned once to choose the records to list,
 * and the cells are parsed again from the file when a row is asked for. Read failures come back as
 * an ErrorLectura inside the result.
 */
#include "exchange/importacion/ImportarDatos.h"

#include "exchange/formatos/CensoCsv.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/ReglasConcurso.h"
#include "platform/text/TextFile.h"

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

// `inicio` must be in capitals, as only the name is converted. A name shorter than the prefix
// simply compares unequal.
bool empieza(const QString& nombre, QStringView inicio) {
    return nombre.left(inicio.size()).toUpper() == inicio;
}

} // namespace

NombreFichero nombreFichero(const QString& nombre) {
    NombreFichero n;
    n.nombre = nombre;
    const qsizetype punto = nombre.indexOf(u'.');
    // The first dot counts, not the last: "SOCIOS.A.CSV" gives ".A.C" and so is not taken for a
    // CSV file. The extension has to be set before the class is chosen, because tir() reads it for
    // the club and registry kinds.
    if (punto >= 0)
        n.extension = nombre.mid(punto, 4).toUpper();
    if (empieza(nombre, u"SOCIOS"))
        n.clase = Clase::Socios;
    else if (empieza(nombre, u"PALOMAS") || empieza(nombre, u"CENSO"))
        n.clase = Clase::Palomas;
    else if (empieza(nombre, u"ACONC") || empieza(nombre, u"ECONC") || empieza(nombre, u"RCONC"))
        n.clase = Clase::Concurso;
    else if (empieza(nombre, u"ACLUB") && n.tir())
        n.clase = Clase::Club;
    else if (empieza(nombre, u"REGIS") && n.tir())
        n.clase = Clase::Registro;
    return n;
}

bool NombreFichero::aconc() const {
    return empieza(nombre, u"ACONC");
}

QString clubDeSocios(const QString& nombre) {
    // "SOCIOS261234.TIR" gives "1234".
    return nombre.mid(8, 4).trimmed();
}

namespace {

// The first race line of a file whose caption is `marca`, by the race-file
// reader: the race file's ("*C"), or the national race file's ("*F"); none
// when a national file's first line is the race file's caption.
std::optional<ErrorLectura> lineaCabecera(const QString& ruta, const QString& marca,
                                          std::optional<QString>& linea) {
    const bool nacional = marca == u"*F"_s;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta, {.nacional = nacional});
    if (!l.ok())
        return ErrorLectura{l.rechazo};
    // Neither an error nor a line is left here, which leerCabecera passes on as a result with both
    // members empty: the file is readable but is not of the caption asked for.
    if (nacional && !l.nacional)
        return std::nullopt;
    if (l.concursos.isEmpty())
        return ErrorLectura{rechazoFichero(ruta) + u"no tiene ninguna l\u00ednea de concurso"_s};
    linea = l.concursos.first().texto;
    return std::nullopt;
}

} // namespace

LecturaCabecera leerCabecera(const QString& ruta, const QString& nombre, const QString& marca) {
    LecturaCabecera r;
    std::optional<QString> linea;
    // The assignment stores any error and tests it in the same step; past this point `linea` holds
    // a race line.
    if ((r.error = lineaCabecera(ruta, marca, linea)) || !linea)
        return r;
    const text::RecordLayout& l =
        formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).concursos;
    const auto campo = [&](const QString& nombreCampo) {
        return formatos::campoLinea(*linea, l, nombreCampo);
    };
    CabeceraConcurso& c = r.cabecera.emplace();
    c.codigo = campo(u"cocodigo"_s);
    c.nombre = campo(u"conombre"_s);
    c.enceste = campo(u"coenceste"_s);
    c.fecha = campo(u"cofecha"_s);
    c.ordenada = campo(u"coordenada"_s);
    c.abcisa = campo(u"coabcisa"_s);
    c.huso = campo(u"cohuso"_s);
    c.dias = campo(u"codias"_s);
    c.suelta = campo(u"cosuelta"_s);
    c.concens = campo(u"coconcens"_s);
    c.nasofe = campo(u"conasofe"_s);
    c.adujov = campo(u"coadujov"_s);
    c.version = campo(u"version"_s);
    c.ano = campo(u"ano"_s);
    // The club comes from the file's name rather than the race line, and is empty when the name
    // has 11 characters or fewer.
    c.club = nombre.mid(11, 4);
    return r;
}

QString anoDistinto(const QString& ruta, const QString& ano, const QString& temporada) {
    const QString a = ano.trimmed();
    // Only the last two digits are kept because the messages write the "20" themselves: "2024" and
    // "24" both end up as 2024.
    const QString t = temporada.trimmed().right(2);
    if (a.isEmpty())
        return u"El Concurso es de un a\u00f1o distinto: el fichero %1 no dice su a\u00f1o y la "
               u"temporada es de 20%2"_s.arg(nativo(ruta), t);
    return u"El Concurso es de un a\u00f1o distinto: el fichero %1 es de %2 y la temporada de 20%3"_s
        .arg(nativo(ruta), a, t);
}

QString otraTemporada(const QString& ruta, const QString& ano, const QString& temporada) {
    const QString t = temporada.trimmed();
    const QString a = ano.trimmed();
    // A race line without its year, or no working season, cannot tell.
    if (a.isEmpty() || t.isEmpty() || (a.size() == 4 && a.right(2) == t.right(2)))
        return {};
    return anoDistinto(ruta, a, t);
}

LecturaFilas leerMarcaFilas(const QString& ruta) {
    LecturaFilas r;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
    if (!l.ok())
        r.error = ErrorLectura{l.rechazo};
    else
        r.marca = l.marcaFilas;
    return r;
}

namespace {

// The cells of a member CSV record: none when it lacks fields.
QStringList celdasCsv(const formatos::LectorCsv& lector, const QString& linea, qsizetype n,
                      text::AvisosLineas& avisos) {
    // An empty list means the record was left out, with the reason added to `avisos`. A record
    // with a blank licence still returns seven cells, which lets the caller tell the two cases
    // apart.
    const std::optional<text::Record> d = lector.leer(linea, n, avisos);
    if (!d)
        return {};
    const auto campo = [&](const char16_t* c) { return d->text(QString::fromUtf16(c)).trimmed(); };
    const QString sexo = campo(u"sexo");
    return {campo(u"slicencia"),
            campo(u"nombre"),
            campo(u"apellidos"),
            campo(u"apellidos2"),
            campo(u"stelefono"),
            sexo,
            sexo};
}

} // namespace

LecturaCsv abrirSociosCsv(const QString& ruta, int columnas) {
    LecturaCsv r;
    formatos::LecturaCenso leido = formatos::leerCenso(ruta, formatos::ClaseCenso::SociosCsv);
    if (!leido.ok()) {
        r.error = ErrorLectura{leido.rechazo};
        return r;
    }
    const formatos::LineasFichero& lineas = leido.lineas;
    r.cortas = leido.cortas.size();
    const auto lector =
        std::make_shared<const formatos::LectorCsv>(formatos::ClaseCenso::SociosCsv);
    QList<qsizetype> listadas;
    try {
        for (qsizetype n = 2; n <= lineas.size(); ++n) {
            if (formatos::apartarDeControl(lineas, n - 1, r.avisos))
                continue;
            const QStringList c = celdasCsv(*lector, lineas[n - 1], n, r.avisos);
            if (c.isEmpty())
                continue;
            if (c.first().isEmpty())
                break;
            listadas << n;
        }
    } catch (const text::FileError& e) {
        r.error = ErrorLectura{formatos::ficheroIlegible(ruta, e)};
        return r;
    }
    r.filas = std::make_shared<formatos::FilasConcurso>(
        lineas.indice(), listadas, columnas, [lector, listadas](const QString& x, int i) {
            text::AvisosLineas avisos;
            return celdasCsv(*lector, x, listadas[i], avisos);
        });
    return r;
}

QString noEsDeColumnas(const QString& nombre) {
    return u"El fichero %1 no es un fichero de socios de columnas fijas"_s.arg(nombre);
}

} // namespace importacion
