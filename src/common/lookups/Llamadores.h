#pragma once

#include <QString>
#include <optional>

class ProgramState;

// The tables of callers of the lookup lists: which box of which window
// receives the pick. A caller is looked up by the name it stored in
// FormOrigen; a caller with several code boxes gets the pick in the box from
// which it opened the lookup (the box that had the focus).
namespace lookups {

struct Destino {
    QString ventana;
    QString caja;
    bool recortar = true; // blanks removed at both ends before writing
};

// Club lookup list (AyuClub1).
std::optional<Destino> destinoClub(const QString& formOrigen, const QString& cajaActiva);
// Member lookup list (ASocio1).
std::optional<Destino> destinoSocio(const QString& formOrigen, const QString& cajaActiva);
// Race lookup list (AConcurso1).
std::optional<Destino> destinoConcurso(const QString& formOrigen, const QString& cajaActiva);
// Zone lookup (AZona).
std::optional<Destino> destinoZona(const QString& formOrigen);
// Simple club lookup (Ayuclub): the box of the caller named in FormOrigen,
// served only while that caller's target flag is raised.
std::optional<Destino> destinoClubSimple(const ProgramState& state);
// Lowers every target flag of the simple club lookup.
void bajarBanderasClubSimple(ProgramState& state);

} // namespace lookups
