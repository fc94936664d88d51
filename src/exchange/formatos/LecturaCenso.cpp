#include "exchange/formatos/LecturaCenso.h"

#include "exchange/formatos/Censo.h"
#include "exchange/formatos/Secciones.h"
#include "platform/text/RecordReader.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace formatos {

namespace {

// The kinds a caption line tells, and the layout whose caption and record
// length each writer writes.
const text::RecordLayout* layoutDe(ClaseCenso clase) {
    switch (clase) {
    case ClaseCenso::Socios:
        return &ficheroSocios();
    case ClaseCenso::SociosCsv:
        return &ficheroSociosCsv();
    case ClaseCenso::Tanden:
        return &ficheroTanden();
    case ClaseCenso::Clubes:
        return &ficheroClubes();
    case ClaseCenso::Palomas:
        return &ficheroPalomas();
    case ClaseCenso::PalomasCsv:
        return &ficheroPalomasCsv();
    case ClaseCenso::Registro:
        return &ficheroRegistro();
    default:
        return nullptr;
    }
}

constexpr ClaseCenso kConCabecera[] = {
    ClaseCenso::Socios,  ClaseCenso::SociosCsv,  ClaseCenso::Tanden,   ClaseCenso::Clubes,
    ClaseCenso::Palomas, ClaseCenso::PalomasCsv, ClaseCenso::Registro,
};

QString sinBlancosFinales(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1].isSpace())
        --n;
    return t.left(n);
}

bool esCsv(ClaseCenso clase) {
    return clase == ClaseCenso::SociosCsv || clase == ClaseCenso::PalomasCsv;
}

// A CSV line as its fields tell it, whatever blanks pad them, however many
// empty fields close it and whichever cells are quoted: a spreadsheet that
// saved the file again trims the one, adds the other and quotes as told.
QString camposCsv(const QString& linea) {
    QStringList campos = text::splitCsv(linea);
    for (QString& c : campos)
        c = c.trimmed();
    while (!campos.isEmpty() && campos.last().isEmpty())
        campos.removeLast();
    return campos.join(u';');
}

// The pigeon CSV's last line.
const QString kFinPalomasCsv = u"*****"_s;

// The caption line the kind's writer writes: the CSV forms join their
// captions with ";".
QString cabeceraEscrita(ClaseCenso clase, const text::RecordLayout& l) {
    if (!esCsv(clase))
        return l.captionLine();
    text::WriteOptions o;
    o.style = text::RecordStyle::Csv;
    o.separatorAfterLast = false;
    return text::RecordWriter(l, o).captionLine();
}

} // namespace

QString nombreClase(ClaseCenso clase) {
    switch (clase) {
    case ClaseCenso::Socios:
    case ClaseCenso::SociosCsv:
    case ClaseCenso::SociosAntiguo:
        return u"socios"_s;
    case ClaseCenso::Tanden:
        return u"t\u00e1ndems"_s;
    case ClaseCenso::Clubes:
        return u"clubes"_s;
    case ClaseCenso::Palomas:
    case ClaseCenso::PalomasCsv:
    case ClaseCenso::PalomasAntiguo:
        return u"palomas"_s;
    case ClaseCenso::Registro:
        return u"registro"_s;
    case ClaseCenso::ConcursoTir:
        return u"concursos"_s;
    case ClaseCenso::PalclubTir:
        return u"condiciones de club"_s;
    case ClaseCenso::DatConcTir:
        return u"datos de concurso"_s;
    case ClaseCenso::CensoImpreso:
        return u"censo"_s;
    }
    return {};
}

QString noEsFicheroDe(const QString& ruta, ClaseCenso clase) {
    return noEsDeClase(ruta, nombreClase(clase));
}

int largoRegistro(ClaseCenso clase) {
    const text::RecordLayout* l = layoutDe(clase);
    return l ? l->recordLength() : 0;
}

QString cabeceraDe(ClaseCenso clase) {
    const text::RecordLayout* l = layoutDe(clase);
    return l ? cabeceraEscrita(clase, *l) : QString();
}

bool esCabeceraDe(ClaseCenso clase, const QString& cabecera) {
    if (esCsv(clase))
        return camposCsv(cabecera) == camposCsv(cabeceraDe(clase));
    const QString c = sinBlancosFinales(cabecera);
    if (layoutDe(clase))
        return c == sinBlancosFinales(cabeceraDe(clase));
    // A free caption: neither a race file's nor the flight plan's ("*C"...)
    // nor any writer's caption of another kind.
    if (c.startsWith(u'*'))
        return false;
    for (const ClaseCenso otra : kConCabecera)
        if (esCabeceraDe(otra, c))
            return false;
    return true;
}

namespace {

const Formato& formatoCenso(ClaseCenso clase) {
    static const QList<Formato> formatos = [] {
        QList<Formato> l;
        for (int i = 0; i <= int(ClaseCenso::CensoImpreso); ++i) {
            const ClaseCenso c = ClaseCenso(i);
            Seccion registros;
            // The kinds of free caption have no record length to hold a
            // line to.
            if (const text::RecordLayout* r = layoutDe(c))
                registros.registro = *r;
            registros.leer = false;
            registros.csv = esCsv(c);
            // The printout's lines are a printed form's, blank ones among
            // them, and its pages break at form feeds.
            registros.blancos = c == ClaseCenso::CensoImpreso;
            Formato f;
            f.saltosPagina = c == ClaseCenso::CensoImpreso;
            f.clase = nombreClase(c);
            f.esDeClase = [c](const QString& linea) { return esCabeceraDe(c, linea); };
            f.secciones = {registros};
            // The pigeon CSV's writer closes it with its end line: without it
            // the file cannot be told from one cut after a record.
            f.fin = c == ClaseCenso::PalomasCsv;
            // Each line is asked: one without a star is none, uncut.
            if (f.fin)
                f.esFin = [](const QString& linea) {
                    return linea.contains(u'*') && camposCsv(linea) == kFinPalomasCsv;
                };
            l << f;
        }
        return l;
    }();
    return formatos[int(clase)];
}

} // namespace

QString LineasFichero::operator[](qsizetype i) const {
    Q_ASSERT(i >= 0 && i < n_);
    return indice_->line(i);
}

bool LineasFichero::esDeControl(qsizetype i) const {
    return std::binary_search(deControl_.cbegin(), deControl_.cend(), i + 1);
}

QString lineaDeControl(qsizetype numero) {
    return u"L\u00ednea %1: tiene un car\u00e1cter de control, no se guarda"_s.arg(numero);
}

bool apartarDeControl(const LineasFichero& lineas, qsizetype i, text::AvisosLineas& avisos) {
    if (!lineas.esDeControl(i))
        return false;
    avisos << lineaDeControl(i + 1);
    return true;
}

LecturaCenso leerCenso(const QString& ruta, ClaseCenso clase) {
    LecturaCenso r;
    std::shared_ptr<text::TextIndex> indice;
    Lectura l;
    try {
        // Each record line read as the reading that gives it its length.
        indice = std::make_shared<text::TextIndex>(
            ruta, text::TextOptions{.pageBreaks = formatoCenso(clase).saltosPagina,
                                    .recordLength = largoRegistro(clase),
                                    .keepControlLines = true});
        l = leerSecciones(ruta, *indice, formatoCenso(clase));
    } catch (const text::FileError& e) {
        r.rechazo = ficheroIlegible(ruta, e);
        r.estado = EstadoLectura::Ilegible;
        return r;
    }
    if (!l.ok()) {
        r.rechazo = l.rechazo;
        if (l.rechazo == ficheroVacio(ruta))
            r.estado = EstadoLectura::Vacio;
        else if (l.rechazo == noEsDeClase(ruta, nombreClase(clase)))
            r.estado = EstadoLectura::OtraClase;
        else
            r.estado = EstadoLectura::Cortado;
        return r;
    }
    // A line left out for a control character is not also a short one.
    QList<qsizetype> deControl = indice->controlLines();
    r.cortas = l.cortas;
    if (!deControl.isEmpty())
        r.cortas.removeIf([&](qsizetype n) {
            return std::binary_search(deControl.cbegin(), deControl.cend(), n);
        });
    // The printout is every line; the other kinds are the caption line and
    // the records that follow it, one a line up to the last.
    const Numeros& registros = l.secciones.first().numeros;
    const qsizetype n = clase == ClaseCenso::CensoImpreso ? indice->size()
                        : registros.isEmpty()             ? 1
                                                          : registros.last();
    deControl.removeIf([n](qsizetype numero) { return numero > n; });
    r.lineas = LineasFichero(std::move(indice), n, std::move(deControl));
    return r;
}

} // namespace formatos
