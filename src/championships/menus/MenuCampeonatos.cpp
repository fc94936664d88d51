/*
 * Decides as plain data which championship menu a season uses, what that menu shows and which
 * window each button opens. The season's settings are read into an Ajustes; apertura, pestana,
 * paginaColombodromo and finPase turn it, some with the Datos flags, into a Vista that lists
 * changes and touches no widget. Changes are kept by control name, and a later write to the same
 * property replaces the earlier one, so the order of the statements decides the result. The button
 * tables serve both accion, which picks the window, and sinCampre, which turns regional buttons
 * off last. The program state is written in guardarContexto alone.
 */
#include "championships/menus/MenuCampeonatos.h"

#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace campeonatos::menus {

namespace v = core::ventanas;

// The season 2009 passes neither the test above 2009 nor the one below it and gets no menu, so a
// caller must handle the empty result. At the other border 2013 gives Camptos10 and 2014 gives
// Camptos14.
std::optional<Menu> menuDeTemporada(int ano) {
    if (ano > 2013) {
        return Menu::Camptos14;
    }
    if (ano > 2009) {
        return Menu::Camptos10;
    }
    if (ano < 2009) {
        return Menu::Camptos;
    }
    return std::nullopt;
}

// The oldest menu leaves the switch and is answered after it, so every path returns a name.
QLatin1String nombre(Menu m) {
    switch (m) {
    case Menu::Camptos14:
        return v::Camptos14;
    case Menu::Camptos10:
        return v::Camptos10;
    case Menu::Camptos:
        break;
    }
    return v::Camptos;
}

// The year counts only for Camptos14, which spans two generations: 2021 gives De2014a2021 and 2022
// gives Desde2022. The other menus give one generation whatever the year.
Generacion generacion(Menu m, int ano) {
    switch (m) {
    case Menu::Camptos14:
        return ano >= 2022 ? Generacion::Desde2022 : Generacion::De2014a2021;
    case Menu::Camptos10:
        return Generacion::De2010a2013;
    case Menu::Camptos:
        break;
    }
    return Generacion::Antes2009;
}

// Takes a snapshot of the settings, so the functions that build a Vista need no recordset and
// depend on their arguments alone.
Ajustes leerAjustes(const ProgramState& s) {
    Ajustes a;
    a.ano = static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s)));
    a.instalacion = s.TipoInstalacion;
    a.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    a.tcampto = db::textOrEmpty(s.rsConfig, u"tcampto"_s);
    const db::Recordset& c = s.rsCamptos;
    // A recordset at both its beginning and its end has no rows. isOpen comes first so that a
    // closed one is not asked for its position; without a row, c13, c14, uvmf and unir keep their
    // defaults and hayCamptos tells the callers so.
    a.hayCamptos = c.isOpen() && !(c.bof() && c.eof());
    if (a.hayCamptos) {
        a.c13 = db::textOrEmpty(c, u"c13"_s);
        a.c14 = db::textOrEmpty(c, u"c14"_s);
        a.uvmf = db::textOrEmpty(c, u"uvmf"_s);
        a.unir = db::fieldOrEmpty(c, u"unir"_s).toBool();
    }
    return a;
}

// A closed database counts as one without results, and the query is then not run. Camptos14 takes
// most of its availability from this, while the two older menus go by hayConcursos.
bool hayResultados(db::Database& pal) {
    return pal.isOpen() && pal.exists(u"select 1 from coldeta"_s);
}

// Races can be entered before any result is, so this may hold while hayResultados does not.
bool hayConcursos(db::Database& pal) {
    return pal.isOpen() && pal.exists(u"select 1 from concurso"_s);
}

namespace {

bool esKorOZir(const QString& codRegion) {
    return codRegion == u"Kor" || codRegion == u"Zir";
}

// The region code as the 2010-2013 menu keeps it: "Dal" and "Kor", else "Zir".
QString codigoRegion10(const QString& codRegion) {
    return codRegion == u"Dal" || codRegion == u"Kor" ? codRegion : u"Zir"_s;
}

// An empty text gives an empty letter, so a comparison with "I" simply fails for a season without
// a championship type.
QString primeraLetra(const QString& t) {
    return t.left(1);
}

} // namespace

// Builds the context without storing it; guardarContexto does that. For the two older menus
// TipoPuntuacion stays unset, which tells guardarContexto to leave the stored scoring type alone.
Contexto contexto(Menu m, const Ajustes& a, ContextoRegional regional) {
    Contexto c;
    c.regional = std::move(regional);
    c.TipoCampeonato = primeraLetra(a.tcampto);
    if (m != Menu::Camptos14) {
        c.RutaInformesNacionales = report::Folder::Nacionales;
        if (m == Menu::Camptos10) {
            // Camptos10 knows three region codes, so another one, such as "Ust", goes on as "Zir".
            // The other menus keep the code they were given.
            c.regional.codRegion = codigoRegion10(c.regional.codRegion);
        }
        return c;
    }
    // The folder follows the year and not just the menu, so Camptos14 asked for with a year up to
    // 2013 still prints from the older national folder.
    c.RutaInformesNacionales =
        a.ano > 2013 ? report::Folder::Nacionales14 : report::Folder::Nacionales;
    // The options' design state: "V 1º Paloma".
    c.TipoPuntuacion = tipoPuntuacion(false);
    return c;
}

void guardarContexto(const Contexto& c, ProgramState& s) {
    aplicarContextoRegional(s, c.regional);
    auto& k = s.campeonato;
    k.TipoCampeonato = c.TipoCampeonato;
    k.RutaInformesNacionales = c.RutaInformesNacionales;
    // An unset scoring type means that the menu has none to impose, and the one already in the
    // state stays.
    if (c.TipoPuntuacion) {
        k.TipoPuntuacion = *c.TipoPuntuacion;
    }
}

// Records the enabled state only: the visibility and text noted for the same control are kept, and
// a control not named gets no entry, so its widget has no change to apply. Calling it again for a
// name replaces the earlier answer.
void Controles::habilitar(const QStringList& nombres, bool si) {
    for (const QString& n : nombres) {
        cambios_[n].habilitado = si;
    }
}

void Controles::mostrar(const QStringList& nombres, bool si) {
    for (const QString& n : nombres) {
        cambios_[n].visible = si;
    }
}

void Controles::texto(const QString& nombre, const QString& texto) {
    cambios_[nombre].texto = texto;
}

// The braces choose this overload: botones({35, 16}) names Command35 and Command16, whereas
// botones(35, 16) would be a range that runs backwards and gives nothing.
QStringList botones(std::initializer_list<int> numeros) {
    QStringList r;
    for (int n : numeros) {
        r << u"Command%1"_s.arg(n);
    }
    return r;
}

// Both ends are included: botones(17, 22) gives six names, Command17 to Command22.
QStringList botones(int desde, int hasta) {
    QStringList r;
    for (int n = desde; n <= hasta; ++n) {
        r << u"Command%1"_s.arg(n);
    }
    return r;
}

QString textoPuntuacion(bool opcion1) {
    return opcion1 ? u"Puntuacion por puntos"_s
                   : u"Puntuacion sobre la velocidad de la 1º Paloma"_s;
}

// Must agree with textoPuntuacion: option 1 is points in both ("P"), and the other option is the
// speed of the first pigeon ("V").
QString tipoPuntuacion(bool opcion1) {
    return opcion1 ? u"P"_s : u"V"_s;
}

// The century is fixed in the text, so anoTrabajo has to be the last two digits: "14" reads as
// 2014.
QString tituloNacional(const QString& anoTrabajo) {
    return u"Campeonatos Nacionales Año : 20"_s + anoTrabajo;
}

namespace {

// The national buttons each menu enables and disables as one.
QStringList nacionales14() {
    return botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27, 31, 32, 34, 37});
}
// Covers every national button of tabla14. nacionales14 leaves Command33 out, so an opening that
// enables the shorter list does not touch that button, while the uses of this one switch it with
// the rest.
QStringList nacionales14ConCopa() {
    return botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27, 31, 32, 33, 34, 37});
}
QStringList nacionales10() {
    return botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 31, 32, 33, 34});
}
QStringList nacionalesAntes() {
    return botones({1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27});
}

// Every button that opens a regional window (they all work on dbCampre).
QStringList regionales(Menu m) {
    QStringList r;
    for (const Boton& b : botonesMenu(m)) {
        if (b.pagina == Pagina::Regional || b.pagina == Pagina::Colombodromo) {
            r << b.nombre;
        }
    }
    return r;
}

// The captions of the insular championships.
void captionsInsulares(Controles& c) {
    c.texto(u"Command4"_s, u"Campto Nac Insular de Fondo"_s);
    c.texto(u"Command1"_s, u"Campto Nac Insular de M.Fondo"_s);
    c.texto(u"Command34"_s, u"Campto Nac Insular de Velocidad"_s);
    c.texto(u"Command6"_s, u"Campto As palomas I. Velc/MFondo"_s);
    c.texto(u"Command7"_s, u"Campto As palomas I. Fondo"_s);
    c.texto(u"Command8"_s, u"Prestigio Velc/MFondo de 2 Años"_s);
    c.texto(u"Command9"_s, u"Prestigio Velc/MFondo de 3 Años"_s);
    c.texto(u"Command31"_s, u"Prestigio Ins. Fondo de 2 Años"_s);
    c.texto(u"Command32"_s, u"Prestigio Ins. Fondo de 3 Años"_s);
}

QString tituloMenu(const Ajustes& a, const QString& anoTrabajo) {
    return u"Campeonatos "_s + a.tcampto + u" Año :20"_s + anoTrabajo;
}

// Only "A" stands for the regional races; another value, an empty one included, shows the social
// ones.
QString textoClaseRegional(const QString& claseRegional) {
    return claseRegional == u"A" ? u"Los C.Reg se haran con los Conc.Reg"_s
                                 : u"Los C.Reg se haran con los Conc.Soc"_s;
}

const QString kActualizandoTodo =
    u"Actualizando Campeonatos Nacionales y Regionales ,Espere por Favor"_s;
const QString kActualizandoRegionales = u"Actualizando Campeonatos Regionales ,Espere por Favor "_s;

// A regional button stays disabled while there is no regional work database.
void sinCampre(Menu m, const Datos& d, Controles& c) {
    if (!d.campre) {
        c.habilitar(regionales(m), false);
    }
}

// Sets the captions by season and community, then the opening pass, then the availability, all in
// one Controles. The last stage has the final word: Command15 is enabled for every community, yet
// a club of Kor or Zir without results ends with it disabled.
Vista apertura14(const Ajustes& a, const Datos& d, const QString& claseRegional,
                 const QString& anoTrabajo) {
    Vista v;
    Controles& c = v.controles;
    const QString codRegion = core::codigoRegion(a.comunidad);
    c.texto(u"Label4"_s, textoClaseRegional(claseRegional));
    // Without a settings row the captions and switches of this block are left as they are, since
    // c14, uvmf and unir would be mere defaults.
    if (a.hayCamptos) {
        c.texto(u"Label3"_s, a.c14 == u"N" ? u"Puntuacion por Puntos"_s
                                           : u"Puntuacion sobre la Velocidad de la 1º Paloma"_s);
        if (primeraLetra(a.tcampto) == u"I") {
            captionsInsulares(c);
        }
        // With unir the two long distances are one championship under Command12, so Command14 has
        // nothing of its own to open and goes off.
        if (a.unir) {
            c.texto(u"Command12"_s, u"Campto Reg Fondo-GFonfo"_s);
            c.habilitar({u"Command14"_s}, false);
        } else {
            c.habilitar({u"Command14"_s}, true);
            c.texto(u"Command12"_s, u"Campto Reg Fondo"_s);
        }
        c.texto(u"Command11"_s,
                a.uvmf == u"S" ? u"Campto Reg Veloc-M.Fondo"_s : u"Campto Reg Velocidad"_s);
        // With uvmf "S" Command11 covers speed and middle distance together, and the separate
        // middle distance button goes off.
        c.habilitar({u"Command38"_s}, a.uvmf != u"S");
    }
    if (a.comunidad == u"Brezalia") {
        c.texto(u"Command15"_s, u"Campto Reg Regularidad"_s);
        c.habilitar({u"Command15"_s}, true);
        c.texto(u"Command36"_s, u"AS Paloma Jovenes"_s);
        // Asks for an explicit "N": with uvmf empty, Command19 gets neither this caption nor this
        // enabling.
        if (a.uvmf == u"N") {
            c.habilitar({u"Command19"_s}, true);
            c.texto(u"Command19"_s, u"As Paloma de M.Fondo"_s);
        }
    } else {
        c.texto(u"Command15"_s, u"Campto Reg de Seguridad"_s);
        c.habilitar({u"Command15"_s}, true);
        c.texto(u"Command36"_s, u"AS Paloma Jovenes"_s);
    }
    if (!a.club()) {
        // Comes after the community captions and replaces the one Brezalia may have given
        // Command19, so that caption survives only in a club.
        c.texto(u"Command19"_s,
                codRegion == u"Dal" ? u"Campto Reg As P Absoluto"_s : u"Campto Reg Femenino"_s);
        c.mostrar({u"Frame3"_s}, false);
        // Without results there is nothing to bring up to date, so no pass is asked for and Frame2
        // is not shown.
        if (d.resultados) {
            c.mostrar({u"Frame2"_s}, true);
            c.texto(u"Frame2"_s, kActualizandoTodo);
            v.pase = true;
        }
    } else if (d.concursos) {
        // A club's pass depends on its region once it has races: Zir, Kor and Ust update the
        // regional championships and show Frame3, Dal updates the national ones too without
        // Frame3, and another region gets no pass.
        if (codRegion == u"Zir" || codRegion == u"Kor" || codRegion == u"Ust") {
            c.mostrar({u"Frame2"_s}, true);
            c.texto(u"Frame2"_s, kActualizandoRegionales);
            v.pase = true;
            c.mostrar({u"Frame3"_s}, true);
        } else if (codRegion == u"Dal") {
            c.texto(u"Command19"_s, u"Campto Reg As P Absoluto"_s);
            c.mostrar({u"Frame2"_s}, true);
            c.texto(u"Frame2"_s, kActualizandoTodo);
            v.pase = true;
        }
    }
    v.titulo = tituloMenu(a, anoTrabajo);
    v.frente = Pagina::Nacional;
    // The availability at opening: the first row whose condition holds.
    if (!a.club() || d.resultados) {
        c.habilitar(nacionales14(), true);
        c.habilitar({u"Command38"_s}, a.uvmf != u"S");
        if (codRegion == u"Kor") {
            // Kor decides these two by the installation: a club gets them disabled even with
            // results, another installation gets them enabled.
            c.habilitar({u"Command22"_s, u"Command39"_s}, !a.club());
        }
    } else if (!esKorOZir(codRegion)) {
        c.habilitar(nacionales14(), true);
        c.habilitar({u"Command38"_s}, a.uvmf != u"S");
        c.habilitar({u"Command39"_s}, true);
    } else {
        // What remains is a club of Kor or Zir without results: the national page goes off whole,
        // Command33 included, and so do the regional buttons that need results. Command16 and
        // Command39 are not in the list.
        c.habilitar(nacionales14ConCopa(), false);
        QStringList r = botones(11, 15);
        r << botones(17, 22) << botones({30, 35, 36, 38});
        c.habilitar(r, false);
    }
    return v;
}

Vista apertura10(const Ajustes& a, const Datos& d, const QString& anoTrabajo) {
    Vista v;
    Controles& c = v.controles;
    c.texto(u"Label3"_s, u"Puntuacion por Puntos"_s);
    if (primeraLetra(a.tcampto) == u"I") {
        captionsInsulares(c);
    }
    // An installation that is no club runs the pass only when there are races. A club gets the
    // pass and Frame3 whatever its data.
    if (!a.club()) {
        if (d.concursos) {
            c.mostrar({u"Frame2"_s}, true);
            c.texto(u"Frame2"_s, kActualizandoTodo);
            v.pase = true;
        }
    } else {
        c.mostrar({u"Frame2"_s}, true);
        c.texto(u"Frame2"_s, kActualizandoRegionales);
        v.pase = true;
        c.mostrar({u"Frame3"_s}, true);
    }
    v.titulo = tituloMenu(a, anoTrabajo);
    c.habilitar({u"Command22"_s}, d.campre);
    v.frente = Pagina::Nacional;
    // A club has no national championships in this menu, even with races entered; pestana repeats
    // the same condition when the national page is opened again.
    c.habilitar(nacionales10(), d.concursos && !a.club());
    return v;
}

// The oldest menu depends on no setting. Its pass follows the races alone and runs without the
// notice in Frame2 that the other two menus show.
Vista aperturaAntes(const Datos& d, const QString& anoTrabajo) {
    Vista v;
    Controles& c = v.controles;
    v.pase = d.concursos;
    v.titulo = u"Campeonatos Año :20"_s + anoTrabajo;
    c.habilitar({u"Command22"_s}, d.campre);
    v.frente = Pagina::Nacional;
    c.habilitar(nacionalesAntes(), d.concursos);
    return v;
}

// Builds the whole regional page, where the community decides which buttons exist at all. Steps
// that hold for several communities come first and the exceptions after them.
Vista regional14(const Ajustes& a, const Datos& d, const QString& claseRegional) {
    Vista v;
    Controles& c = v.controles;
    v.titulo = u"Campeonatos Regionalses Comunidad de "_s + a.comunidad;
    v.estado = u"Campeonatos Regionales "_s;
    c.mostrar({u"Frame5"_s}, true);
    c.texto(u"Label4"_s, textoClaseRegional(claseRegional));
    // Only "S" chooses option 1; a season without a settings row falls to the other option.
    v.opcion1 = a.c13 == u"S";
    const bool brezalia = a.comunidad == u"Brezalia";
    const bool kordia = a.comunidad == u"Kordia";
    const QStringList propios = botones({16, 19, 20, 21, 30, 35});
    if (d.resultados) {
        c.habilitar(botones({11, 12, 13, 17, 18, 36}), true);
        c.habilitar({u"Command14"_s}, !a.unir);
        c.habilitar({u"Command38"_s}, a.uvmf != u"S");
        c.habilitar(propios, !brezalia);
        if (kordia) {
            c.habilitar({u"Command22"_s}, true);
            c.mostrar({u"Command39"_s}, true);
            c.habilitar({u"Command39"_s}, true);
        } else {
            // Narrows the line that enabled the group: outside Kordia, Command16 and Command35 go
            // off again and Command20 and Command21 are hidden. A community that is neither Kordia
            // nor Brezalia thus keeps Command19 and Command30 from it, so this must stay after
            // that line.
            c.habilitar(botones({35, 16}), false);
            c.mostrar(botones({20, 21, 22, 39}), false);
        }
    } else {
        QStringList r = botones(11, 15);
        r << botones(17, 21) << botones({30, 38});
        c.habilitar(r, false);
        if (kordia) {
            // Kordia still sees its two extra buttons without results, but cannot press them;
            // elsewhere they are hidden.
            c.mostrar(botones({22, 39}), true);
            c.habilitar(botones({22, 39, 35, 36}), false);
        } else {
            c.mostrar(botones({22, 39}), false);
        }
    }
    return v;
}

} // namespace

Vista apertura(Menu m, const Ajustes& a, const Datos& d, const QString& claseRegional,
               const QString& anoTrabajo) {
    Vista v;
    switch (m) {
    case Menu::Camptos14:
        v = apertura14(a, d, claseRegional, anoTrabajo);
        break;
    case Menu::Camptos10:
        v = apertura10(a, d, anoTrabajo);
        break;
    case Menu::Camptos:
        v = aperturaAntes(d, anoTrabajo);
        break;
    }
    // Runs after the menu's own rules because these enable regional buttons without looking at the
    // database in each case: apertura14 enables Command38 when uvmf is not "S", and this takes it
    // back when Campre is missing.
    sinCampre(m, d, v.controles);
    return v;
}

// Gives only what changes on turning to a page; controls it does not name keep the state that the
// opening or an earlier page left.
Vista pestana(Menu m, Pagina p, const Ajustes& a, const Datos& d, const QString& claseRegional,
              const QString& anoTrabajo) {
    Vista v;
    Controles& c = v.controles;
    v.frente = p;
    if (m == Menu::Camptos14) {
        if (p == Pagina::Nacional) {
            c.mostrar({u"Frame5"_s}, false);
            v.titulo = tituloMenu(a, anoTrabajo);
            // With results the national buttons stay as the opening set them, so they are decided
            // here only when there are none.
            if (!d.resultados) {
                // False only for a club of Kor or Zir, the same case that the opening shuts off.
                // The status text is set just then.
                const bool si = !(a.club() && esKorOZir(core::codigoRegion(a.comunidad)));
                if (!si) {
                    v.estado = u"Campeonatos Nacionales"_s;
                }
                c.habilitar(nacionales14ConCopa(), si);
                c.habilitar({u"Command38"_s}, si);
            }
        } else if (p == Pagina::Regional) {
            v = regional14(a, d, claseRegional);
            // The assignment above replaced the whole Vista, so the page in front has to be set
            // again. The reference c stays valid, because v is still the same object, and
            // sinCampre below works on the new changes.
            v.frente = p;
        } else if (p == Pagina::Local) {
            v.estado = u"Campeonatos de un Club"_s;
            v.titulo = u"Campeonatos  Sociales "_s;
            c.mostrar({u"Frame5"_s}, false);
            c.mostrar({u"Command28"_s}, d.iconoColombodromo);
        }
    } else if (m == Menu::Camptos10) {
        if (p == Pagina::Nacional) {
            const bool si = d.concursos && !a.club();
            if (!si) {
                v.estado = u"Campeonatos Nacionales"_s;
            }
            c.habilitar(nacionales10(), si);
        } else if (p == Pagina::Regional) {
            v.estado = u"Campeonatos Regionales"_s;
            const bool kordia = a.comunidad == u"Kordia";
            // The range takes in Command17 and Command19, which tabla10 starts disabled, so races
            // enable them once this page is opened. Command30 lies outside the range and is set
            // apart.
            c.habilitar(botones(11, 21), d.concursos);
            c.mostrar({u"Command22"_s}, kordia);
            if (kordia) {
                c.habilitar({u"Command22"_s}, d.concursos);
            }
            c.habilitar({u"Command30"_s}, d.concursos);
        }
    } else {
        if (p == Pagina::Nacional) {
            if (!d.concursos) {
                v.estado = u"Campeonatos Nacionales"_s;
            }
            c.habilitar(nacionalesAntes(), d.concursos);
        } else if (p == Pagina::Regional) {
            v.estado = u"Campeonatos Regionales"_s;
            // Without races the whole range goes off. With races only Command22 is set, so
            // Command17 and Command19 keep the disabled state their rows start with.
            if (!d.concursos) {
                c.habilitar(botones(11, 22), false);
            } else {
                c.habilitar({u"Command22"_s}, true);
            }
        }
    }
    sinCampre(m, d, c);
    return v;
}

// enLocal adds the title, status text and scoring options; without it the page comes to the front
// and only the availability of its buttons is decided.
Vista paginaColombodromo(const Ajustes& a, const Datos& d, const QString& claseRegional,
                         const QString& colombodromo, bool enLocal) {
    Vista v;
    Controles& c = v.controles;
    c.mostrar({u"Frame6"_s}, true);
    v.frente = Pagina::Colombodromo;
    if (enLocal) {
        v.titulo = u"Campeonatos Regionalses Comunidad de "_s + a.comunidad;
        v.estado = u"Campeonatos Sociales del Colombodromo de "_s + colombodromo + u" "_s;
        c.mostrar({u"Frame5"_s}, true);
        c.texto(u"Label4"_s, claseRegional == u"A"
                                 ? u"Los C.del Colombodromo se haran con los Conc.Reg"_s
                                 : u"Los C.del Colombodromo se haran con los Conc.Soc"_s);
        v.opcion1 = a.c13 == u"S";
    }
    // The range stops at Command47, so Command49 and Command50 do not follow the results here.
    // sinCampre does reach them, as it goes by the page of each row.
    c.habilitar(botones(40, 47), d.resultados);
    // The menu is fixed because Colombodromo rows exist in the table of Camptos14 alone.
    sinCampre(Menu::Camptos14, d, c);
    return v;
}

// The older menus read nothing from that settings row, so its absence matters to Camptos14 only.
bool faltanCamptos(Menu m, const Ajustes& a) {
    return m == Menu::Camptos14 && !a.hayCamptos;
}

// Closes what the opening began: the notice in Frame2 goes, the tabs are released and the page for
// the installation comes to the front. The two older menus send every club to the regional page.
Vista finPase(Menu m, const Ajustes& a) {
    Vista v;
    v.controles.mostrar({u"Frame2"_s}, false);
    v.pestanas = true;
    v.frente = a.club() ? Pagina::Regional : Pagina::Nacional;
    if (m == Menu::Camptos14) {
        // From 2014 a club of Kor or Zir chooses its scoring type on the regional
        // page; every other installation opens on the national one.
        const bool porTipo = a.club() && esKorOZir(core::codigoRegion(a.comunidad));
        v.controles.mostrar({u"Frame5"_s}, porTipo);
        v.frente = porTipo ? Pagina::Regional : Pagina::Nacional;
    }
    return v;
}

namespace {

// Shorthands for the tables below.
Boton nac(const char16_t* n, const char16_t* t, QLatin1String ventana, bool guarda = true,
          bool titulo = true, bool resultados = false) {
    Boton b;
    b.nombre = QString::fromUtf16(n);
    b.texto = QString::fromUtf16(t);
    b.pagina = Pagina::Nacional;
    b.ventana = ventana;
    b.guardaBoton = guarda;
    b.tituloNacional = titulo;
    b.conResultados = resultados;
    return b;
}

// Here the second flag is the need for results and the third is formOrigen; tituloNacional keeps
// its default, as these rows do not set it.
Boton reg(const char16_t* n, const char16_t* t, QLatin1String ventana, bool guarda = true,
          bool resultados = false, bool formOrigen = false) {
    Boton b;
    b.nombre = QString::fromUtf16(n);
    b.texto = QString::fromUtf16(t);
    b.pagina = Pagina::Regional;
    b.ventana = ventana;
    b.guardaBoton = guarda;
    b.conResultados = resultados;
    b.formOrigen = formOrigen;
    return b;
}

// Takes and returns a copy, so it can wrap a row inside a table; the row starts disabled until a
// Vista enables it.
Boton apagado(Boton b) {
    b.habilitado = false;
    return b;
}

Boton en(Boton b, Pagina p) {
    b.pagina = p;
    return b;
}

const QLatin1String kNada{""};

// Several buttons open the same window, such as Command11 and Command38 with CAvelmf, and those
// rows store the button name so that the window can tell them apart. A window that a single button
// opens has the flag off.
std::vector<Boton> tabla14() {
    // Every national and regional button of this menu needs results, but for
    // Command16, Command26 and Command39.
    std::vector<Boton> r{
        nac(u"Command1", u"Campto de España de Fondo", v::CADULTAS14, true, true, true),
        nac(u"Command4", u"Campto de España de Gran Fondo", v::CADULTAS14, true, true, true),
        nac(u"Command34", u"Campto de España Velc/MFondo", v::CADULTAS14, true, true, true),
        nac(u"Command2", u"Campto de &Jovenes", v::Cnjovenes14, true, true, true),
        nac(u"Command27", u"Campto  Nac de Palomas del Año", v::Cnjovenes14, true, true, true),
        nac(u"Command3", u"Campto Nacional de  &Seguridad", v::Cnseguridad14, false, true, true),
        nac(u"Command5", u"Campto de S. M. &Rey/P.Asturia", v::Csmrey14, true, true, true),
        nac(u"Command33", u"Copa de S.A.R  Principe de Asturias", v::Csmrey14, true, true, true),
        nac(u"Command6", u"As Paloma Nac de Fondo", v::Cnaspalf14, true, true, true),
        nac(u"Command7", u"As Paloma de Gran &Fondo", v::Cnaspalf14, true, true, true),
        nac(u"Command37", u"As Paloma Nac Velocidad", v::Cnaspalf14, true, true, true),
        nac(u"Command8", u"Prestigio Nac de Fondo de &2 Años", v::Cnpres142, true, true, true),
        nac(u"Command31", u"Prestigio Nac de Gran Fondo de 2 años", v::Cnpres142, true, true, true),
        nac(u"Command9", u"Prestigio Nac de Fondo de  &3 Años", v::Cnpres143, true, true, true),
        nac(u"Command32", u"Prestigio Nac de Gran Fondo de 3 Años", v::Cnpres143, true, true, true),
        nac(u"Command26", u"Campto Nac Territorial", v::CNTerri14, false, false, false),
        reg(u"Command11", u"Campto Reg Velocidad", v::CAvelmf, true, true),
        reg(u"Command38", u"Campto Reg M.Fondo", v::CAvelmf, true, true),
        reg(u"Command12", u"Campto Reg Fondo", v::CAvelmf, true, true),
        reg(u"Command14", u"Campto Reg GFondo", v::CAvelmf, true, true),
        reg(u"Command13", u"Campto  Pal. Jovenes", v::CAvelmf, true, true),
        reg(u"Command19", u"Campto Reg Femenino", v::CAvelmf, true, true),
        reg(u"Command30", u"Campto Reg Absoluto", v::CAvelmf, true, true),
        reg(u"Command35", u"Campto Reg Infantil", v::CAvelmf, true, true),
        reg(u"Command17", u"As Paloma Reg  Veloc/MFondo", v::Craspalv, true, true, true),
        reg(u"Command18", u"As Pal. Reg Fondo/GFondo", v::Craspalv, true, true, true),
        reg(u"Command36", u"As Palomas Jovenes", v::Craspalv, true, true, true),
        reg(u"Command15", u"Campto Reg  Seguridad ", v::CRseguridad, false, true),
        reg(u"Command16", u"Campto Reg Club", v::CRClub18, false, false),
        reg(u"Command20", u"Prestgio Reg de Fondo de 2 Años", v::Crpres2, false, true),
        reg(u"Command21", u"Prestigio Reg de Fondo de 3 Años", v::Crpres3, false, true),
        apagado(reg(u"Command22", u"Campto Reg Marathon", kNada, true, true)),
        apagado(reg(u"Command39", u"Campto de Montaña", kNada, false, false)),
    };
    const Pagina col = Pagina::Colombodromo;
    // The rows are made by reg and so start as regional ones. The list's elements are constant,
    // hence the copy, which en moves to the Colombodromo page before it joins the table.
    for (Boton b : {
             reg(u"Command40", u"Campto  Velocidad", v::CAvelmf, true, true),
             reg(u"Command41", u"Campto Medio Fondo", v::CAvelmf, true, true),
             reg(u"Command49", u"Campto Veloc/ M.Fondo", v::CAvelmf, true, true),
             reg(u"Command42", u"Campto Fondo / G Fondo", v::CAvelmf, true, true),
             reg(u"Command43", u"Campeon Absoluto", v::CAvelmf, true, true),
             reg(u"Command44", u"As Paloma Velocidad", v::Craspalv, true, true, true),
             reg(u"Command45", u"As Paloma M.Fondo", v::Craspalv, true, true, true),
             reg(u"Command50", u"Ax Paloma Veloc / Medio Fondo", v::Craspalv, true, true, true),
             reg(u"Command46", u"As Paloma Fondo-G Fondo", v::Craspalv, true, true, true),
             reg(u"Command47", u"As Paloma Absoluta", v::Craspalv, true, true, true),
         }) {
        r.push_back(en(b, col));
    }
    return r;
}

// No row of this menu asks for results. Command2 stores no button name here because it alone opens
// its window, whereas in tabla14 it shares one with Command27.
std::vector<Boton> tabla10() {
    return {
        nac(u"Command1", u"Campto de España de <Fondo", v::CADULTAS),
        nac(u"Command34", u"Campto de España Velc/MFondo", v::CADULTAS),
        nac(u"Command4", u"Campto de España de Gran Fondo", v::CADULTAS),
        nac(u"Command2", u"Campto de &Jovenes", v::Cnjovenes, false),
        nac(u"Command3", u"Campto Nacional de  &Seguridad", v::Cnseguridad, false),
        nac(u"Command5", u"Campto de S. M. &Rey/P.Asturia", v::Csmrey),
        nac(u"Command33", u"Copa de S.A.R  Principe de Asturias", v::Csmrey),
        nac(u"Command6", u"As Paloma Nac de Fondo", v::Cnaspalf),
        nac(u"Command7", u"As Paloma de Gran &Fondo", v::Cnaspalf),
        nac(u"Command8", u"Prestigio Nac de Fondo de &2 Años", v::Cnpres2),
        nac(u"Command31", u"Prestigio Nac de Gran Fondo de 2 años", v::Cnpres2),
        nac(u"Command9", u"Prestigio Nac de Fondo de  &3 Años", v::Cnpres3),
        nac(u"Command32", u"Prestigio Nac de Gran Fondo de 3 Años", v::Cnpres3),
        nac(u"Command26", u"Campto Nac Territorial", v::CNTerri, false, false),
        reg(u"Command11", u"Campto Reg Vel-M.Fondo", v::CAvelmf),
        reg(u"Command12", u"Campto Reg Fondo", v::CAvelmf),
        reg(u"Command14", u"Campto Reg GFondo", v::CAvelmf),
        apagado(reg(u"Command19", u"Campto Reg Femenino", v::CAvelmf)),
        reg(u"Command30", u"Campto Reg Absoluto", v::CAvelmf),
        reg(u"Command35", u"Campto Reg Infantil", v::CAvelmf),
        reg(u"Command13", u"Campto  Pal. Jovenes", v::Cajovenes, false),
        reg(u"Command15", u"Campto Seguridad Kordiano", v::CRseguridad, false),
        reg(u"Command16", u"Campto Reg Club", v::crclub, false),
        apagado(reg(u"Command17", u"As Paloma Reg  Velocidad", v::Craspalv, true, false, true)),
        reg(u"Command18", u"As Paloma Reg Fondo", v::Craspalv, true, false, true),
        reg(u"Command20", u"Prestgio Reg de 2 Años", v::Crpres2, false),
        reg(u"Command21", u"Prestigio Reg de 3 Años", v::Crpres3, false),
        reg(u"Command22", u"Campto Reg Marathon", kNada),
    };
}

std::vector<Boton> tablaAntes() {
    // This menu stores no button name.
    return {
        nac(u"Command1", u"Campto de &Adultas", v::CADULTAS, false),
        nac(u"Command2", u"Campto de &Jovenes", v::Cnjovenes, false),
        nac(u"Command3", u"Campto de &Seguridad", v::Cnseguridad, false),
        nac(u"Command4", u"Campto de &España", v::CEspana, false),
        nac(u"Command5", u"Campto de S. M. &Rey", v::Csmrey, false),
        nac(u"Command6", u"Campto de &Larga Distancia", v::Cnlargad, false),
        nac(u"Command7", u"As Paloma de &Fondo", v::Cnaspalf, false),
        nac(u"Command8", u"Prestigio de &2 Años", v::Cnpres2, false),
        nac(u"Command9", u"Prestigio de &3 Años", v::Cnpres3, false),
        nac(u"Command26", u"Campto Territorial", v::CNTerri, false, false),
        nac(u"Command27", u"Resumen Campeones por Provincias", kNada, false, false),
        reg(u"Command11", u"Campto Reg Vel-M.Fondo", v::CAvelmf, false),
        reg(u"Command12", u"Campto Reg Fondo", v::CRfondo, false),
        reg(u"Command13", u"Campto  Pal. Jovenes", v::Cajovenes, false),
        reg(u"Command14", u"Campto Seguridad Fondo.GFondo", v::CRsegFGF, false),
        reg(u"Command15", u"Campto Seguridad Kordiano", v::CRseguridad, false),
        reg(u"Command16", u"Campto Reg Club", v::crclub, false),
        apagado(reg(u"Command17", u"As Paloma Reg  Velocidad", kNada, false)),
        reg(u"Command18", u"As Paloma Reg Fondo", kNada, false),
        apagado(reg(u"Command19", u"As Paloma Larga Distancia", kNada, false)),
        reg(u"Command20", u"Prestgio de 2 Años", v::Crpres2, false),
        reg(u"Command21", u"Prestigio de 3 Años", v::Crpres3, false),
        reg(u"Command22", u"Campto Regional Kordiano", v::CRKordiano, false),
        reg(u"Command30", u"Campto Reg Absoluto", v::CABSKOR, false),
    };
}

} // namespace

// All three tables are built on the first call, whichever menu is asked for, and live until the
// program ends, so the reference may be kept. They are shared and must not be changed; accion
// works on a copy for that reason.
const std::vector<Boton>& botonesMenu(Menu m) {
    static const std::vector<Boton> t14 = tabla14();
    static const std::vector<Boton> t10 = tabla10();
    static const std::vector<Boton> antes = tablaAntes();
    switch (m) {
    case Menu::Camptos14:
        return t14;
    case Menu::Camptos10:
        return t10;
    case Menu::Camptos:
        break;
    }
    return antes;
}

// Finds the row by its button name and then applies the exceptions of community and year, which
// only Camptos14 has. A name the menu lacks gives an empty result.
std::optional<Boton> accion(Menu m, const QString& boton, const Ajustes& a) {
    for (const Boton& b : botonesMenu(m)) {
        if (b.nombre != boton) {
            continue;
        }
        Boton r = b;
        if (m == Menu::Camptos14) {
            // Outside a club, in a community starting with "Kor", the window changes after 2020:
            // the season 2020 still opens CAvelmf and 2021 opens CAFondGF.
            if (boton == u"Command12" && !a.club() && a.comunidad.left(3) == u"Kor" &&
                a.ano > 2020) {
                r.ventana = v::CAFondGF;
            } else if (boton == u"Command16" && a.comunidad == u"Kordia" && a.ano < 2018) {
                r.ventana = v::crclub;
            } else if (boton == u"Command19" && a.comunidad == u"Dalmira Alta") {
                // The button changes from CAvelmf to the window of the best pigeons, in line with
                // the caption the opening gives it for region Dal. formOrigen has to go with it,
                // as every row of tabla14 that opens Craspalv sets it.
                r.ventana = v::Craspalv;
                r.formOrigen = true;
            }
        }
        return r;
    }
    return std::nullopt;
}

} // namespace campeonatos::menus
