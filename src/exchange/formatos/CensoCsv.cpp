#include "exchange/formatos/CensoCsv.h"

#include "exchange/formatos/Censo.h"

using namespace Qt::StringLiterals;

namespace formatos {

namespace {

const text::RecordLayout& layoutDe(ClaseCenso clase) {
    return clase == ClaseCenso::SociosCsv ? ficheroSociosCsv() : ficheroPalomasCsv();
}

// The layout's fields as texts read as they stand, by the separators or
// the columns the format keeps, each with the value the reader `lector`
// takes for a line that ends before it.
text::RecordReader lectorCsv(const text::RecordLayout& l, QStringView lector) {
    text::RecordLayout textos;
    if (l.csvColumns())
        textos.withCsvColumns();
    for (const text::Field& f : l.fields()) {
        const QVariant fuera = f.pastLineEndFor(lector);
        textos.add(text::Field(f.name, f.width)
                       .read(text::ReadRule::AsRead)
                       .pastLineEnd(fuera.isValid() ? QVariant(fuera.toString()) : QVariant()));
    }
    return text::RecordReader(textos, {.style = text::RecordStyle::Csv});
}

// The fields a line needs to be a record: a member line its licence, a
// pigeon line every field up to its owner's name.
qsizetype minimoDe(ClaseCenso clase, const text::RecordLayout& l) {
    return clase == ClaseCenso::SociosCsv ? l.indexOf(u"slicencia"_s) + 1
                                          : l.indexOf(u"snombre"_s) + 1;
}

} // namespace

QString noSeGuarda(const text::RecordError& e) {
    return e.message() + u", no se guarda"_s;
}

LectorCsv::LectorCsv(ClaseCenso clase, QStringView lector)
    : layout_(layoutDe(clase)), minimo_(minimoDe(clase, layout_)),
      lector_(lectorCsv(layout_, lector)) {}

std::optional<text::Record> LectorCsv::leer(const QString& linea, qsizetype numero,
                                            text::AvisosLineas& faltan) const {
    // A line by its columns holds every field: its cells need no count.
    const bool porColumnas = lector_.byColumns(linea);
    const qsizetype campos = porColumnas ? layout_.size() : lector_.fieldsIn(linea);
    if (campos < minimo_) {
        faltan << u"L\u00ednea %1: trae %2 de los %3 campos, no se guarda"_s.arg(numero)
                      .arg(campos)
                      .arg(minimo_);
        return std::nullopt;
    }
    std::optional<text::Record> leido;
    try {
        leido = lector_.read(linea, numero);
    } catch (const text::RecordError& e) {
        // A quote a cell opens and the line never closes: where the line's
        // fields end cannot be told, so the line alone is left out.
        faltan << noSeGuarda(e);
        return std::nullopt;
    }
    text::Record& d = *leido;
    // The blanks the writer fills the last field's line with are no part of
    // it; a line read by its columns holds every field within its width.
    for (qsizetype c = porColumnas ? layout_.size() : 0; c < layout_.size(); ++c) {
        const int ancho = layout_.field(c).width;
        const QString t = d.value(c).toString();
        if (ancho > 0 && t.size() > ancho && t.mid(ancho).trimmed().isEmpty())
            d.set(c, t.left(ancho));
    }
    // The blanks the writer pads the line's last fields with, which an
    // editor takes off (with the separators of the empty ones a spreadsheet
    // drops), are read as written: from the line's last cell on, a field
    // without a value of its own past the line's end holds its width.
    const qsizetype alcanzados = linea.endsWith(u';') ? campos - 1 : campos;
    for (qsizetype c = campos - 1; c < layout_.size(); ++c) {
        const text::Field& f = lector_.layout().field(c);
        const QString t = d.value(c).toString();
        if (f.width > 0 && t.size() < f.width &&
            !(c >= alcanzados && f.pastLineEndFor(lector_.reader()).isValid()))
            d.set(c, t.leftJustified(f.width));
    }
    return leido;
}

} // namespace formatos
