#pragma once

#include <QString>

// The three search dialogs (ring, licence, club code): one box, a mask that
// stands for "nothing typed", and the value handed back in TextoBuscado and
// BusquedaAceptada.
namespace lookups {

enum class TipoBusqueda { Anilla, Licencia, Club };

struct FormaBusqueda {
    QString ventana; // BuscaA, BuscarL, BuscaC
    QString titulo;  // caption
    QString mascara; // the box's text when the dialog opens
    int limite = 0;  // characters that can be typed; 0 = no limit
};

FormaBusqueda formaBusqueda(TipoBusqueda tipo);

// The ring box's text when it is left: a dash in third place (a "/" or a "-"
// there is replaced, otherwise one is inserted). Leading zeros are taken
// away only when the value is handed back.
QString normalizarAnillaBusqueda(const QString& t);

struct ResultadoBusqueda {
    QString textoBuscado;
    bool aceptada = false;
};

// Aceptar: the trimmed text, accepted when it is neither empty nor the mask.
// A ring loses the leading zeros of its number, so 24-0077 finds 24-77 as
// the rings are stored.
ResultadoBusqueda aceptarBusqueda(TipoBusqueda tipo, const QString& caja);

} // namespace lookups
