#pragma once

// The live results page of a venue reading window: an HTML page that reloads
// itself, written anew on each pass from the window's arrivals list, the
// race frame's boxes and the publication settings, for the venue's web
// server. CP1252 with CR LF, created whole or not at all. Every value is
// written escaped, so a name with "&" or "<" reads as typed in a browser.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace publicacion {

// The arrivals list as the window shows it: its column headers and, per
// item, its own text followed by its sub-items.
struct ListaLlegadas {
    QStringList columnas;
    QList<QStringList> filas;
};

struct DatosPagina {
    QString encabezado;
    QString lugar, fecha, hora, distancia; // the race frame's boxes as shown
    QString refresco;                      // seconds
    QString logo;                          // the logo image's file name; empty: no logo
    QString alogo, anlogo;                 // its height and width
    bool enceste = false;                  // the window's basketing choice
    bool comprobacion = false;             // its checking choice: it alone picks the layout
    QDateTime ahora;                       // the reading's date and time, taken once
};

// The page's lines (each written with CR LF after it).
QStringList lineasPagina(const ListaLlegadas& lista, const DatosPagina& d);

// Writes the page to `ruta` (a path as the program resolves it). Raises
// text::FileError when it cannot be written; an earlier page stays then.
void GenerarPaginaResultados(const QString& ruta, const ListaLlegadas& lista, const DatosPagina& d);

// A value as the page carries it: & < > " as entities, a character CP1252
// cannot hold as &#n;.
QString escaparHtml(const QString& texto);

} // namespace publicacion
