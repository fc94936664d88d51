#pragma once

// The championship menus' rules, apart from their windows: which menu a
// season opens and which update pass it runs, the championship context an
// opening stores for the windows it opens, the state of every control at the
// opening, at each tab and at the end of the pass, and what each button does.
// The windows only apply what these functions give.

#include "championships/comun/Contexto.h"
#include "core/Instalacion.h"
#include "platform/Fwd.h"
#include "platform/report/Request.h"

#include <QLatin1String>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ProgramState;

namespace campeonatos::menus {

enum class Menu { Camptos14, Camptos10, Camptos };

// The generations of the championship update pass.
enum class Generacion { Desde2022, De2014a2021, De2010a2013, Antes2009 };

// The menu of a season (confano as a number): after 2013 Camptos14, 2010 to
// 2013 Camptos10, before 2009 Camptos; 2009 has none.
std::optional<Menu> menuDeTemporada(int ano);
// The window name of a menu ("Camptos14"), also its FormOrigen.
QLatin1String nombre(Menu m);
// The pass a menu runs for a season.
Generacion generacion(Menu m, int ano);

// What the opening reads from the configuration row, the season's camptos row
// and the installation.
struct Ajustes {
    int ano = 0; // confano as a number
    core::Instalacion instalacion = core::Instalacion::Club;
    QString comunidad;
    QString tcampto;
    bool hayCamptos = false; // the season has its camptos row
    QString c13, c14, uvmf;
    bool unir = false;

    bool club() const { return instalacion == core::Instalacion::Club; }
};
// From rsConfig (the configuration row) and rsCamptos (its first row).
Ajustes leerAjustes(const ProgramState& s);

// What the season and the folders hold, as the availability reads it.
struct Datos {
    bool resultados = false; // coldeta has rows
    bool concursos = false;  // concurso has rows
    bool campre = false;     // dbCampre is open
    bool iconoColombodromo = false;
};
bool hayResultados(db::Database& pal);
bool hayConcursos(db::Database& pal);

// The championship context an opening stores: the regional values every
// menu shares (leerContextoRegional) and the menu's own; a value left out
// keeps what the state held.
struct Contexto {
    ContextoRegional regional;
    QString TipoCampeonato;
    report::Folder RutaInformesNacionales = report::Folder::Nacionales14;
    std::optional<QString> TipoPuntuacion;
};
// The 2010-2013 menu keeps only the region codes "Dal" and "Kor" ("Zir" for
// any other) over the regional context's.
Contexto contexto(Menu m, const Ajustes& a, ContextoRegional regional);
void guardarContexto(const Contexto& c, ProgramState& s);

// The state of one control; what is left out stays as it was.
struct Estado {
    std::optional<bool> habilitado;
    std::optional<bool> visible;
    std::optional<QString> texto;
};

// Changes to controls by name, in order: a later change of the same control
// overrides an earlier one.
class Controles {
public:
    void habilitar(const QStringList& nombres, bool si);
    void mostrar(const QStringList& nombres, bool si);
    void texto(const QString& nombre, const QString& texto);
    // The control's state after every change; empty when none touched it.
    Estado operator[](const QString& nombre) const { return cambios_.value(nombre); }
    const QMap<QString, Estado>& cambios() const { return cambios_; }

private:
    QMap<QString, Estado> cambios_;
};

// Controls "Command<n>" for each n.
QStringList botones(std::initializer_list<int> numeros);
// "Command<desde>" to "Command<hasta>".
QStringList botones(int desde, int hasta);

// The pages a menu shows; the index is the tab's.
enum class Pagina { Nacional = 0, Regional = 1, Local = 2, Colombodromo = 3 };

// What the window does at a step: the controls, and the window's own parts.
struct Vista {
    Controles controles;
    std::optional<QString> titulo;
    std::optional<QString> estado; // status bar text
    std::optional<Pagina> frente;  // the page brought to the front
    std::optional<bool> opcion1;   // Option1 selected (else Option2)
    std::optional<bool> pestanas;  // the tab strip enabled
    bool pase = false;             // the update pass is to run
};

// The opening says that the season's championship settings are missing.
bool faltanCamptos(Menu m, const Ajustes& a);

// The opening. `claseRegional` is ClaseConcursoRegional once the context is
// stored; `anoTrabajo` the two-digit season.
Vista apertura(Menu m, const Ajustes& a, const Datos& d, const QString& claseRegional,
               const QString& anoTrabajo);
// A click on a tab.
Vista pestana(Menu m, Pagina p, const Ajustes& a, const Datos& d, const QString& claseRegional,
              const QString& anoTrabajo);
// The venue page (Camptos14's Command28); `enLocal` when the local tab is selected.
Vista paginaColombodromo(const Ajustes& a, const Datos& d, const QString& claseRegional,
                         const QString& colombodromo, bool enLocal);
// The end of the update pass.
Vista finPase(Menu m, const Ajustes& a);

// Label3 for a scoring option, and TipoPuntuacion.
QString textoPuntuacion(bool opcion1);
QString tipoPuntuacion(bool opcion1);

// A button of a menu as designed, and what it does.
struct Boton {
    QString nombre;
    QString texto;
    Pagina pagina = Pagina::Nacional;
    bool habilitado = true;      // at design
    QString ventana;             // the window it opens; empty: none
    bool conResultados = false;  // does nothing while the season has no results
    bool guardaBoton = false;    // stores its name in BotonPulsado
    bool formOrigen = false;     // stores the menu's name in FormOrigen
    bool tituloNacional = false; // the window gets "Campeonatos Nacionales Año : 20"..
};
// The championship buttons of a menu, by page in their order.
const std::vector<Boton>& botonesMenu(Menu m);
// What a button does under these settings (the windows some buttons choose
// by region and season resolved). nullopt for a name that is no button of
// the menu.
std::optional<Boton> accion(Menu m, const QString& boton, const Ajustes& a);

// The caption of a national window opened from a menu.
QString tituloNacional(const QString& anoTrabajo);

} // namespace campeonatos::menus
