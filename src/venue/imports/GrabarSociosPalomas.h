#pragma once

// "Grabar" of the venue import windows: the rows a venue listing left in
// ListView1, read back by their captions, stored as members of the venue
// club or as the season's pigeons. Each store is whole or nothing: a value
// too long for its column refuses everything before a row is written, and a
// database failure stores nothing. Ticked rows are left out and not counted.

#include "platform/Fwd.h"
#include "venue/imports/ListadosColombodromo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace venue {

// The rows as the list holds them: the captions after "Nº" and the rows.
struct ListaColombodromo {
    QStringList cabeceras;
    QList<FilaColombodromo> filas;
    // The cell of row `fila` under `cabecera` (letter case aside); empty when
    // the list has no such column.
    QString celda(qsizetype fila, const QString& cabecera) const;
};

// What the list holds, by its captions: fancier rows ("Lic"), pigeon rows
// ("Anilla") or neither.
enum class ContenidoLista { Nada, Socios, Palomas };
ContenidoLista contenidoLista(const ListaColombodromo& lista);

inline constexpr char16_t kGrabarSocios[] = u"¿Deseas Grabar los Socios?";
inline constexpr char16_t kGrabarPalomas[] = u"¿Deseas Grabar las Palomas?";

// A store's outcome: the rows stored, or the message of a refusal or a
// failure (then nothing was stored); `pasadas` names the rows passed over.
struct Grabado {
    qint64 cuenta = 0;
    QString mensaje;
    QStringList pasadas{};
    bool ok() const { return mensaje.isEmpty(); }
};

// The fancier rows as members of the venue club: licence = the letter of the
// club the row was listed for before a numeric "Lic" (licenciaColombodromo),
// `slicenreloj` the "Lic" trimmed. A new member gets the venue's fixed
// fields; one already there (letter case aside) keeps what the venue does not
// give: only its name, club, coordinates and zone, `slicenreloj`, `reloj` and
// a non-empty "Direcion" are written. `reloj` is "TIPE" or "BENZINC". A row
// with an empty "Lic" is passed over and named; the count is of rows stored.
Grabado grabarSocios(db::Database& pal, const ListaColombodromo& lista, const QString& reloj,
                     const QString& separadorFecha, const AvanceColombodromo& avance = {});

// The pigeon rows whose ring the season lacks, each as a new pigeon: a male
// under the owner licence (the letter of the row's listed club before a
// numeric "Licen"), country from "Pais" (empty when there is none or it does
// not fit), the ring as listed. A ring already there is left as it is and not
// counted.
Grabado grabarPalomas(db::Database& pal, const ListaColombodromo& lista,
                      const QString& separadorFecha, const AvanceColombodromo& avance = {});

// The closing line of a store: "12 Socios" (the Tipes window's fanciers),
// "12 Socios Grabados" (the Benzing window's), "12 Palomas".
QString textoGrabado(ContenidoLista contenido, bool tipes, qint64 cuenta);

} // namespace venue
