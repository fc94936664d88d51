#include "races/entry/Traspaso.h"

#include "core/ProgramState.h"

namespace entrada {

void prepararTraspaso(ProgramState& s, const CajasTraspaso& c) {
    s.LicenciaReloj = c.Text3.trimmed();
    s.NombreSocioReloj = c.Text4.trimmed();
    s.ConcursoReloj = c.Text1.trimmed();
    s.NombreConcursoReloj = c.Text2_0.trimmed();
    s.ClubReloj = c.Text5.trimmed();
    s.ClaseConcursoReloj = c.Text8.trimmed().left(1);
    s.FechaConcursoReloj = c.Text2_8.trimmed();
    s.DistanciaReloj = c.Text19.trimmed();
    s.MarcaReloj = c.Text28.trimmed();
    s.ModeloReloj = c.Text32.trimmed();
    s.CampeonatoReloj = c.mcampto.trimmed();
}

} // namespace entrada
