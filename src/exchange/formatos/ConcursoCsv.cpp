#include "exchange/formatos/ConcursoCsv.h"

using namespace Qt::StringLiterals;
using text::Field;
using text::FieldKind;

namespace formatos {

namespace {

Field campo(const char16_t* nombre, int ancho, const char16_t* titulo,
            FieldKind clase = FieldKind::Text) {
    return Field(QString::fromUtf16(nombre), ancho, text::Align::Left, clase)
        .withCaption(QString::fromUtf16(titulo));
}

} // namespace

const text::RecordLayout& concursoCsv() {
    static const text::RecordLayout l =
        text::RecordLayout{
            campo(u"anilla", 10, u"Anilla------"),
            campo(u"cocodigo", 6, u"CoConc"),
            campo(u"socio", 10, u"LicSocio--"),
            campo(u"club", 4, u"Club"),
            campo(u"pais", 3, u"Pais"),
            campo(u"comprobacion", 11, u"Comprobacio"),
            campo(u"dia", 2, u"Dia"),
            campo(u"rosor", 15, u"Rosor--"),
            campo(u"velocidad", 9, u"Velocidad").withDefault(u"0"_s),
            campo(u"distancia", 7, u"Distanc").withDefault(u"0"_s),
            campo(u"cesta", 3, u"Cta").withDefault(u"0"_s),
            campo(u"ano", 4, u"A\u00f1o-"),
            campo(u"snombre", 40, u"NombreSocio---------------------------------------"),
            campo(u"cnombre", 30, u"NombreClub-----"),
            campo(u"linea", Field::kAsWide, u"Nun-", FieldKind::Integer),
        }
            .withRecordLength(252);
    return l;
}

text::WriteOptions opcionesConcursoCsv(const text::Regional& regional) {
    return {text::RecordStyle::Csv, false, regional};
}

} // namespace formatos
