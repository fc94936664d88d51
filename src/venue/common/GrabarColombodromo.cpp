/*
 * Adapts a venue window's frame to the shared clock store and returns that store's result
 * unchanged. A missing race is refused before the database is touched.
 */
#include "venue/common/GrabarColombodromo.h"

#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

relojes::ResultadoGrabacion GrabarLlegadasReloj(db::Database& pal,
                                                const QList<relojes::LlegadaReloj>& filas,
                                                const MarcoGrabacion& m,
                                                const std::function<void(int)>& avance) {
    if (m.codigo.trimmed().isEmpty()) {
        relojes::ResultadoGrabacion r;
        r.fin = relojes::ResultadoGrabacion::Fin::Rechazada;
        r.mensaje = kSinConcurso;
        return r;
    }
    relojes::ContextoGrabacion c;
    entrada::MarcoSocio& s = c.marco;
    s.codigo = m.codigo;
    s.fsuelta = m.Txt_fecha;
    s.enceste = m.Text8;
    s.club = m.club;
    // Fixed, since the venue frame has no box for it.
    s.palreg = u"0"_s;
    s.ordenada = m.Text5;
    s.abcisa = m.Text6;
    s.huso = m.Text7;
    // Val gives 0 for an empty box, so a missing distance reaches the store as 0.
    s.distancia = vb::Val(m.Txt_Distancia.trimmed());
    c.modo = m.enceste ? entrada::Modo::Encestar : entrada::Modo::Comprobar;
    c.horario = horarioReloj(m.horas);
    // The class goes as its first letter: "Velocidad" gives "V", "Medio Fondo" gives "M", and an
    // empty box stays empty.
    c.mcampto = m.Text27.left(1);
    c.reloj = m.Text18;
    c.numeroReloj = m.Text19;
    return relojes::GrabarLlegadasReloj(pal, filas, c,
                                        m.ventana == Ventana::Mega
                                            ? relojes::perfilColombodromoMega()
                                            : relojes::perfilColombodromo(),
                                        avance);
}

} // namespace colombodromo
