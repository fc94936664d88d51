#include "core/Iconos.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// Action (button key or caption) and its picture.
const QHash<QString, QString>& tabla() {
    static const QHash<QString, QString> t{
        // Main window
        {u"bot1"_s, u"system-users"_s},
        {u"boton2"_s, u"avatar-default"_s},
        {u"boton3"_s, u"emoji-nature"_s},
        {u"boton4"_s, u"x-office-calendar"_s},
        {u"boton5"_s, u"find-location"_s},
        {u"boton7"_s, u"starred"_s},
        {u"boton9"_s, u"network-transmit-receive"_s},
        {u"boton11"_s, u"document-print"_s},
        {u"boton13"_s, u"media-floppy"_s},
        {u"boton14"_s, u"view-refresh"_s},
        {u"boton15"_s, u"application-exit"_s},
        // Numbered actions of the list windows and lookups
        {u"Consultar"_s, u"document-properties"_s},
        {u"Alta"_s, u"list-add"_s},
        {u"Grabar"_s, u"list-add"_s},
        {u"Borrar"_s, u"edit-delete"_s},
        {u"Anular"_s, u"edit-delete"_s},
        {u"Modificar"_s, u"document-edit"_s},
        {u"Buscar"_s, u"edit-find"_s},
        {u"Salir"_s, u"application-exit"_s},
        {u"Aceptar"_s, u"object-select"_s},
        {u"Anilla"_s, u"view-list"_s},
        {u"Socios"_s, u"avatar-default"_s},
        {u"Club"_s, u"system-users"_s},
        {u"Pal/Club"_s, u"system-users"_s},
        {u"Palomas"_s, u"emoji-nature"_s},
        {u"Mof. Codigo"_s, u"document-page-setup"_s},
        {u"Modificar Codigo"_s, u"document-page-setup"_s},
        {u"Modificar Codigo del Club"_s, u"document-page-setup"_s},
        {u"Cambio de Licencia"_s, u"document-page-setup"_s},
        {u"Clasificación General"_s, u"starred"_s},
        {u"Concurso"_s, u"x-office-calendar"_s},
        {u"Actualizar"_s, u"view-refresh"_s},
        {u"Leer Reloj"_s, u"find-location"_s},
        {u"Camb"_s, u"document-page-setup"_s},
        {u"Camb."_s, u"document-page-setup"_s},
        {u"C. Licencia"_s, u"document-page-setup"_s},
        {u"Anillas"_s, u"view-list"_s},
        {u"Clasf. General"_s, u"starred"_s},
        {u"Imp"_s, u"document-print"_s},
        {u"Presinto Cesta"_s, u"changes-prevent"_s},
        {u"Clasif Automat."_s, u"system-run"_s},
        {u"Genealogia"_s, u"x-office-address-book"_s},
        {u"Impreso CN1"_s, u"document-print"_s},
        {u"Relacion de Relojes CN3"_s, u"document-print"_s},
    };
    return t;
}

// The picture drawn at the sizes toolbars use; the style greys it for a
// disabled button. Drawn here, so no image plugin is needed to show it.
QIcon dibujar(const QString& nombre) {
    QSvgRenderer svg(u":/iconos/"_s + nombre + u"-symbolic.svg"_s);
    if (!svg.isValid()) {
        return {};
    }
    QIcon icono;
    for (int lado : {16, 24, 32, 48}) {
        QPixmap p(lado, lado);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        svg.render(&pintor);
        pintor.end();
        icono.addPixmap(p);
    }
    return icono;
}

QIcon porNombre(const QString& nombre) {
    static QHash<QString, QIcon> hechos;
    if (nombre.isEmpty()) {
        return {};
    }
    auto it = hechos.find(nombre);
    if (it == hechos.end()) {
        it = hechos.insert(nombre, dibujar(nombre));
    }
    return *it;
}

} // namespace

QIcon iconoAccion(const QString& claveOTexto) {
    QString t = claveOTexto.trimmed();
    if (const auto it = tabla().constFind(t); it != tabla().constEnd()) {
        return porNombre(*it);
    }
    // "2 Alta" is "Alta"; "Grabar uno nuevo" is "Grabar".
    while (!t.isEmpty() && (t.front().isDigit() || t.front().isSpace())) {
        t.remove(0, 1);
    }
    if (const auto it = tabla().constFind(t); it != tabla().constEnd()) {
        return porNombre(*it);
    }
    return porNombre(tabla().value(t.section(u' ', 0, 0)));
}

QIcon iconoPrograma() {
    return porNombre(u"emoji-nature"_s);
}

} // namespace core
