/*
 * Copies the chosen race and member into the state's reloj context as trimmed texts; each field is
 * overwritten, so an empty box clears what an earlier choice left.
 */
#include "races/entry/Traspaso.h"

#include "core/ProgramState.h"

namespace entrada {

void prepararTraspaso(ProgramState& s, const CajasTraspaso& c) {
    s.reloj.LicenciaReloj = c.Text3.trimmed();
    s.reloj.NombreSocioReloj = c.Text4.trimmed();
    s.reloj.ConcursoReloj = c.Text1.trimmed();
    s.reloj.NombreConcursoReloj = c.Text2_0.trimmed();
    s.reloj.ClubReloj = c.Text5.trimmed();
    // Trimming comes first so that a leading blank is not taken as the letter: " Nacional" gives
    // N.
    s.reloj.ClaseConcursoReloj = c.Text8.trimmed().left(1);
    s.reloj.FechaConcursoReloj = c.Text2_8.trimmed();
    s.reloj.DistanciaReloj = c.Text19.trimmed();
    s.reloj.MarcaReloj = c.Text28.trimmed();
    s.reloj.ModeloReloj = c.Text32.trimmed();
    s.reloj.CampeonatoReloj = c.mcampto.trimmed();
}

} // namespace entrada
