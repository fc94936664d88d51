/*
 * Turns one finished reading into stored arrivals, a results page, an optional upload and owners'
 * notices. A single ResultadoCiclo is built per call and handed by reference through the helpers,
 * which add their state lines and flags to it. The order is read, store, publish, notify. Because
 * publishing may empty the rows, a count taken from them has to be formed beforehand. The
 * basketing list shares only the publishing step: it stores nothing and sends no notices.
 */
#include "venue/common/CicloLlegadasOnline.h"

#include "clocks/deroru/ProtocoloDeroru.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Clock.h"
#include "venue/enceste/ListaEnceste.h"
#include "venue/publicacion/LlegadasEnVivo.h"
#include "venue/publicacion/PaginaResultados.h"
#include "venue/publicacion/SubidaPagina.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// Fallback headings for a window that hands over none. The first belongs to FilaEnVivo::orden, the
// other seven to FilaEnVivo::columnas in the same order.
const QStringList kColumnas{u"Orden"_s, u"Pais"_s,      u"Anilla"_s, u"Hora"_s,
                            u"Dia"_s,   u"Velocidad"_s, u" "_s,      u"Socio"_s};

// The line goes two ways: into the result, where it outlasts the pass, and to the window at once
// if it gave a callback.
void linea(const PaseEnVivo& p, ResultadoCiclo& r, const QString& texto) {
    r.estado << texto;
    if (p.AgregarLineaEstado) {
        p.AgregarLineaEstado(texto);
    }
}

// Unlike linea, nothing is kept in the result: without a callback the caption is simply dropped.
void fase(const PaseEnVivo& p, const QString& texto) {
    if (p.aviso) {
        p.aviso(texto);
    }
}

// The race's new arrivals into the venue file; a refusal is told in the
// state list and the pass goes on.
void guardar(ProgramState& s, const PaseEnVivo& p, ResultadoCiclo& r,
             const QList<publicacion::FilaPderoru>& filas) {
    // A closed venue file is no error here: nothing is stored and no state line is added.
    if (!s.dbColombodromo.isOpen()) {
        return;
    }
    try {
        publicacion::guardarNuevas(s.dbColombodromo, filas);
    } catch (const db::Error& e) {
        r.mostrarEstado = true;
        linea(p, r,
              u"No se han guardado las llegadas en %1: %2"_s.arg(archivoBase(p.ventana),
                                                                 e.description()));
    }
}

// The owners' notices of the race's pending rows.
void avisar(ProgramState& s, const PaseEnVivo& p, ResultadoCiclo& r) {
    // With the venue file closed, r.avisos keeps its default value.
    if (!s.dbColombodromo.isOpen()) {
        return;
    }
    try {
        r.avisos = avisarLlegadas(s, p.ventana, p.marco.codigo.trimmed(), p.cartero);
    } catch (const db::Error& e) {
        r.mostrarEstado = true;
        linea(p, r,
              u"No se han enviado los avisos de %1: %2"_s.arg(archivoBase(p.ventana),
                                                              e.description()));
    }
}

// The page of the listed arrivals and its upload (the list is emptied by an
// upload, whatever its outcome).
// `porDefecto`: the page's path without a rasubir.
void publicar(ProgramState& s, const PaseEnVivo& p, ResultadoCiclo& r, const QString& porDefecto) {
    // No rows, no page: a page written by an earlier pass stays as it was, and r.pagina stays
    // empty. A Mega reading that failed ends here too.
    if (r.filas.isEmpty()) {
        return;
    }
    const AjustesWeb& a = p.ajustes;
    // A blank rasubir has two effects: the page goes to the window's default path, and the check
    // further down then skips the upload.
    const QString pagina = a.rasubir.trimmed().isEmpty() ? porDefecto : a.rasubir;
    publicacion::ListaLlegadas lista{p.columnas.isEmpty() ? kColumnas : p.columnas, {}};
    for (const FilaEnVivo& f : std::as_const(r.filas)) {
        // The order number becomes the first cell, so an orden of "3" with seven columns gives
        // eight cells, as many as kColumnas has.
        lista.filas << QStringList{f.orden} + f.columnas;
    }
    publicacion::DatosPagina d;
    d.encabezado = a.encabezado;
    d.lugar = r.vaciarLugar ? QString() : p.marco.Txt_lugar;
    d.fecha = p.marco.Txt_fecha;
    d.hora = p.marco.Txt_hora;
    d.distancia = p.marco.Txt_Distancia;
    d.refresco = a.refresco;
    d.logo = a.logo;
    d.alogo = a.alogo;
    d.anlogo = a.anlogo;
    d.enceste = p.marco.enceste;
    // Always the opposite of enceste, so the page gets exactly one of the two layouts.
    d.comprobacion = !p.marco.enceste;
    d.ahora = s.services.clock->now();
    // The resolved path serves both the writing and the upload; the messages show the path as
    // configured.
    const QString ruta = s.files().resolve(pagina);
    try {
        publicacion::GenerarPaginaResultados(ruta, lista, d);
        r.pagina = ruta;
    } catch (const text::FileError& e) {
        r.mostrarEstado = true;
        linea(p, r, u"No se ha escrito la página %1: %2"_s.arg(pagina, e.problem()));
        // Without a written page there is nothing to upload, and the rows stay listed.
        return;
    }
    // An upload needs both paths. With raremoto blank the page is still written, the rows stay in
    // the list and subida stays false.
    if (a.rasubir.trimmed().isEmpty() || a.raremoto.trimmed().isEmpty()) {
        return;
    }
    // Set before the outcome is known: subida tells that an upload was tried, subidaCorrecta
    // whether it worked.
    r.subida = true;
    r.mostrarEstado = true;
    // The password as the installation keeps it now, for the log-in alone.
    const QString clave = leerWeb(s.dbColombodromo, s.settings(), p.ventana).contrasena;
    const publicacion::Subida sub = publicacion::UploadFile(
        a.servidor, a.usuario, clave, ruta, a.raremoto, [&](const QString& t) { linea(p, r, t); });
    r.subidaCorrecta = sub.correcta;
    if (!sub.correcta) {
        linea(p, r, u"No se ha subido la página %1 a %2: %3"_s.arg(pagina, a.servidor, sub.motivo));
    }
    // Deroru: the state list goes once the page is up; a failure stays shown.
    r.mostrarEstado = !sub.correcta || p.ventana == Ventana::Mega;
    r.filas.clear();
}

// A training race is listed and published like any other, but its arrivals are neither stored nor
// notified.
ResultadoCiclo paseDeroru(ProgramState& s, const PaseEnVivo& p) {
    ResultadoCiclo r;
    // The records are cut here just to count them, so that the bar has its maximum before the
    // listing starts to report progress.
    const int registros = static_cast<int>(relojes::deroru::cortarRegistros(p.respuesta).size());
    if (p.avance) {
        p.avance(0, registros);
    }
    // Stays false when the mail settings cannot be read; the listing then runs as if notices were
    // off, and the arrivals are not lost.
    bool avisos = false;
    try {
        avisos = publicacion::avisosActivos(
            leerCorreo(s.dbColombodromo, s.settings(), p.ventana).enviar);
    } catch (const db::Error& e) {
        r.mostrarEstado = true;
        linea(
            p, r,
            u"No se han leído los avisos de %1: %2"_s.arg(archivoBase(p.ventana), e.description()));
    }
    // Not a recursion: the publicacion function of the same name does the listing. It returns all
    // rows to show in l.filas and, apart, those to store in l.nuevas.
    const publicacion::PaseListado l =
        publicacion::paseDeroru(s.dbPal, p.respuesta, p.marco, avisos, [&](int n) {
            if (p.avance) {
                p.avance(n, registros);
            }
        });
    r.filas = l.filas;
    r.vaciarLugar = l.vaciarLugar;
    if (!p.marco.entrenamiento) {
        guardar(s, p, r, l.nuevas);
    }
    // The page first: the notices, which may wait on a mail server, never
    // delay it.
    publicar(s, p, r, u"C:\\Paglista.html"_s);
    if (!p.marco.entrenamiento) {
        avisar(s, p, r);
    }
    // Taken from the listing and not from r.filas, which an upload has emptied by now.
    r.leidas = u"Palomas Leidas : "_s + QString::number(l.leidas);
    return r;
}

// A reading can end as Error, as Leida or otherwise. Only Leida stores, lists and notifies; Error
// adds its message, and any other end passes without a state line. In those cases r.filas is empty
// and publicar returns at once.
ResultadoCiclo paseMega(ProgramState& s, const PaseEnVivo& p) {
    ResultadoCiclo r;
    fase(p, u"Leyendo el Archivo"_s);
    r.leidas = u"Palomas Leidas"_s;
    // Taken once, so the reading and the rows made from it agree on the day even if midnight
    // passes in between.
    const QDate hoy = s.services.clock->today();
    MarcoMega m{.codigo = p.marco.codigo,
                .Txt_fecha = p.marco.Txt_fecha,
                .Txt_Distancia = p.marco.Txt_Distancia,
                .horas = p.marco.horas,
                .hoy = hoy,
                .enVivo = true};
    // A file named by the window for this pass wins over the one in the settings.
    const QString archivo = p.archivo.isEmpty() ? p.ajustes.aleer : p.archivo;
    const LecturaMega l =
        LeerArchivoLlegadasMega(s.dbPal, s.dbColombodromo.isOpen() ? &s.dbColombodromo : nullptr,
                                s.files(), archivo, m, [&](int n, int lineas) {
                                    // The bar runs over the file's lines, one more.
                                    if (p.avance) {
                                        p.avance(n, lineas + 1);
                                    }
                                });
    if (l.fin == LecturaMega::Fin::Error) {
        r.mostrarEstado = true;
        linea(p, r, l.mensaje);
    } else if (l.fin == LecturaMega::Fin::Leida) {
        // A reading that succeeded may still have something to tell; this line alone does not make
        // the state list stay shown.
        if (const QString aviso = l.aviso(); !aviso.isEmpty()) {
            linea(p, r, aviso);
        }
        // Stored first, then read back below: the list and the page show what the venue file holds
        // for the race, so after a refused store the earlier arrivals still appear.
        guardar(s, p, r, publicacion::filasMega(s.dbPal, l, p.marco.codigo, hoy));
        try {
            if (s.dbColombodromo.isOpen()) {
                r.filas = publicacion::listaMega(s.dbColombodromo, p.marco.codigo);
            }
        } catch (const db::Error& e) {
            r.mostrarEstado = true;
            linea(p, r,
                  u"No se han leído las llegadas de %1: %2"_s.arg(archivoBase(p.ventana),
                                                                  e.description()));
        }
    }
    fase(p, u"Subiendo a la Web"_s);
    if (!r.filas.isEmpty()) {
        // Has to come before publicar, which may clear the rows. A last row with orden "12" gives
        // "12 Palomas Leidas"; with no rows the text set at the start stays, without a number.
        r.leidas = r.filas.last().orden + u" Palomas Leidas"_s;
    }
    publicar(s, p, r, u"C:\\Web\\resultados-online.html"_s);
    if (l.fin == LecturaMega::Fin::Leida) {
        fase(p, u"Enviando SMS"_s);
        avisar(s, p, r);
    }
    r.Label33 = u"Esperando "_s + p.ajustes.tlectura + u" Segundos para Leer"_s;
    return r;
}

} // namespace

// Every window other than Deroru takes the Mega path, so a new Ventana value would land there.
ResultadoCiclo CicloLlegadasOnline(ProgramState& s, const PaseEnVivo& pase) {
    return pase.ventana == Ventana::Deroru ? paseDeroru(s, pase) : paseMega(s, pase);
}

ResultadoCiclo SubirEnceste(ProgramState& s, const PaseEnVivo& p) {
    ResultadoCiclo r;
    fase(p, u"Leyendo el Archivo"_s);
    const LecturaEnceste l = leerEnceste(s.dbPal, s.files(), p.archivo, [&](int n, int lineas) {
        if (p.avance) {
            p.avance(n, lineas + 1);
        }
    });
    if (l.fin == LecturaEnceste::Fin::Error) {
        r.mostrarEstado = true;
        linea(p, r, l.mensaje);
    }
    // Covers the error told above and also an end that is neither Error nor Leida, which returns
    // without a message.
    if (l.fin != LecturaEnceste::Fin::Leida) {
        return r;
    }
    fase(p, u"Subiendo a la Web"_s);
    for (const FilaEnceste& f : l.filas) {
        // Basketed pigeons have no arrival order, so a blank stands in the order cell.
        r.filas.append({u" "_s, {f.pais, f.anilla, QString(), f.socio}});
    }
    if (!r.filas.isEmpty()) {
        // Counted before publicar for the same reason as in paseMega; 25 rows give "25 Palomas
        // Leidas".
        r.leidas = QString::number(r.filas.size()) + u" Palomas Leidas"_s;
    }
    publicar(s, p, r, u"C:\\resultados-online.html"_s);
    fase(p, u"Proceso Terminado"_s);
    return r;
}

} // namespace colombodromo
