/*
 * Turns a button's key into its action: opening a window, classifying, deleting a race or leaving.
 * Toolbar clicks and Ctrl keys meet in ejecutar(), where porTecla tells them apart, because
 * several commands take other steps for a key than for a click. The chosen race travels in the
 * shared ProgramState, its code in ClaveSeleccionada and its place in IndiceLista, so these are
 * set before the next window is created. Leaving goes through reject() to done(), where
 * devolverMenus() updates the main window's items before the base closes the dialog.
 */
#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"
#include "races/classification/ClasifgAutomatica.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/Concurso1.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace listaconcursos {

// The season is tested here for keys only: a click on so3, so14, so5 or so7 goes ahead in whatever
// season, so for clicks the gate has to be the button's enabled state. The comparison is
// case-sensitive, and So22 is the one key with a capital S.
void Concurso1::ejecutar(const QString& clave, bool porTecla) {
    const bool hay = hayConcursos();
    const bool actual = temporadaActual();
    if (clave == u"so1") {
        if (!hay) {
            return;
        }
        // Only a click hands the code back to the race data window; the Ctrl key in the same state
        // goes on to the consultation below.
        if (s.AyudaConcurso && !porTecla) {
            // Opened as the race lookup of the race data window.
            if (s.services.windows) {
                s.services.windows->setText(QString(core::ventanas::DatosConcur), u"Text1"_s,
                                            codigoSeleccionado());
            }
            s.AyudaConcurso = false;
            reject();
            return;
        }
        abrirRegistro(Modo::Consulta);
    } else if (clave == u"so3") {
        if (!porTecla || actual) {
            empezarAlta();
        }
    } else if (clave == u"so14") {
        if (hay && (!porTecla || actual)) {
            empezarCambio();
        }
    } else if (clave == u"so17") {
        if (lista()->rowCount() > 0) {
            Frame10->show();
        }
    } else if (clave == u"so20") {
        empezarBorradoPalomas();
    } else if (clave == u"so5") {
        if (!porTecla || actual) {
            BorrarConcurso();
        }
    } else if (clave == u"so7") {
        if (porTecla && !actual) {
            return;
        }
        s.Modificar = true;
        s.Alta = false;
        if (hay) {
            abrirRegistro(Modo::Modificar);
        }
    } else if (clave == u"so9") {
        if (hay) {
            empezarBusqueda(!porTecla);
        }
    } else if (clave == u"so12" || clave == u"so18") {
        if (hay) {
            abrirVentana(
                QString(clave == u"so12" ? core::ventanas::palclub : core::ventanas::pcesta));
        }
    } else if (clave == u"so16") {
        if (hay) {
            clasificar(porTecla);
        }
    } else if (clave == u"so19") {
        salirPorBoton(porTecla);
    } else if (clave == u"So22") {
        generarClasificaciones();
    }
}

void Concurso1::generarClasificaciones() {
    // The rows are copied in list order, ticked or not, so that the position a.fila reported by
    // each step finds the same row in the list.
    std::vector<clasificacion::FilaListaClasifg> filas;
    for (int i = 0; i < lista()->rowCount(); ++i) {
        QTreeWidgetItem* f = lista()->row(i);
        filas.push_back(
            {ui::ListView::key(f).trimmed(), f->text(1).trimmed(), ui::ListView::isChecked(f)});
    }
    ProgressBar4->hide();
    Frame13->show();
    repaint();
    // The run does not yield to the event loop: the frame is painted at each step.
    clasificacion::GenerarClasifg(s, filas, [this](const clasificacion::AvanceClasifg& a) {
        if (QTreeWidgetItem* f = lista()->row(a.fila)) {
            lista()->selectRow(f);
        }
        Frame13->setTitle(a.marco);
        ProgressBar3->setMaximum(a.filasMax);
        ProgressBar3->setValue(a.filas);
        // A step without arrivals must not set the maximum to 0, which Qt shows as an endless busy
        // bar. With llegadasMax 40 and llegadas 10 the bar stands at a quarter.
        if (a.llegadasMax > 0) {
            ProgressBar4->setMaximum(a.llegadasMax);
            ProgressBar4->setValue(a.llegadas);
            ProgressBar4->show();
        }
        repaint();
    });
    Frame13->hide();
    lista()->setFocus();
}

void Concurso1::ejecutar(int numero) {
    // The action's object name is the button's key, which is how a number reaches the overload
    // above. The number must belong to an existing action, since the result is used unchecked.
    ejecutar(accion(numero)->objectName(), porTecla());
}

void Concurso1::borrar() {
    BorrarConcurso();
}

void Concurso1::abrirVentana(const QString& nombre) {
    if (!lista()->selectedRow() || !s.services.windows) {
        return;
    }
    // Stored before create(), so that the new window can already read them while it is being
    // built.
    s.ClaveSeleccionada = codigoSeleccionado();
    s.IndiceLista = posicionSeleccion();
    s.services.windows->showModal(s.services.windows->create(nombre, this));
}

void Concurso1::clasificar(bool porTecla) {
    const QString codigo = codigoSeleccionado();
    s.ClaveSeleccionada = codigo;
    auto abrirClasificacion = [this](const QString& nombre) {
        if (s.services.windows) {
            s.services.windows->showModal(s.services.windows->create(nombre, this));
        }
    };
    // A click checks the race's data first. These messages only warn: the classification goes on
    // after them.
    if (!porTecla) {
        auto rs = s.dbPal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        s.campeonato.CocienteConcurso = 0;
        if (!rs.eof()) {
            if (rs.text(u"cosuelta"_s) == u"__:__" || rs.number(u"coordenada"_s) == 0 ||
                rs.number(u"coabcisa"_s) == 0) {
                s.services.dialogs->aviso(
                    u"La Hora de Suelta o las Coordenadas del Concurso No estan Puestas"_s);
            }
            // From 2022 on the sector counts. An empty one warns and is stored as 1; "0" warns too
            // but is stored as 0; "3" is stored as 3 without a message.
            if (confano_ > 2021) {
                const QString sector = rs.text(u"nsector"_s).trimmed();
                if (sector.isEmpty() || sector == u"0") {
                    s.services.dialogs->aviso(
                        u"El Nº de Sector no es Valido , Pon un Sector entre 1 y 5 "_s);
                }
                // The classification window shows this race's sector, never
                // one left from another race.
                s.campeonato.NSectorConcurso = sector.isEmpty() ? 1 : sector.toInt();
            }
        }
    }
    // Kept in the shared state instead of a local, so the recordset outlives this method's block
    // and is there when the classification window opens.
    s.rsColdetaConcurso = s.dbPal.openRecordset(
        u"select * from coldeta where codigo = ? order by anilla"_s, {codigo});
    if (s.rsColdetaConcurso.eof()) {
        s.services.dialogs->aviso(u"No Existen Palomas Grabadas"_s);
    } else if (porTecla) {
        abrirClasificacion(QString(core::ventanas::Clasifg));
    } else {
        // A click classifies again before showing the result, while the key above shows the window
        // without a new run. A failed run is reported and the window still opens.
        try {
            const auto r = clasificacion::Concurso1::ClasificarConcurso(s, codigo);
            if (!r.ok) {
                s.services.dialogs->aviso(r.error);
            }
        } catch (const db::Error& e) {
            s.services.dialogs->aviso(e.description());
        }
        // A click in 2013 opens Clasifg, in 2014 Clasifg14; the key opens Clasifg in both.
        abrirClasificacion(
            QString(confano_ > 2013 ? core::ventanas::Clasifg14 : core::ventanas::Clasifg));
    }
    lista()->setFocus();
}

void Concurso1::BorrarConcurso() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!hayConcursos() || !fila) {
        return;
    }
    const QString codigo = codigoSeleccionado();
    s.IndiceLista = posicionSeleccion();
    // Puts the selection back when nothing was deleted. IndiceLista counts from 1 and the rows
    // from 0, hence the i - 1; a place outside the list selects nothing.
    auto volver = [this] {
        const int i = s.IndiceLista.toInt();
        lista()->clearSelection();
        if (i >= 1 && i <= lista()->rowCount()) {
            lista()->selectRow(lista()->row(i - 1));
        }
        lista()->setFocus();
    };
    // Decides only which question is asked. If the check fails it stays false and the plain
    // question is used.
    bool conPalomas = false;
    try {
        conPalomas = tienePalomasGrabadas(s.dbPal, codigo);
    } catch (const db::Error&) {
    }
    const ui::Answer r =
        conPalomas ? s.services.dialogs->destructive(u"Concurso con Datos,Confirma la Baja "_s,
                                                     ui::Icon::None, u"Aviso"_s)
                   : s.services.dialogs->destructive(u"¿Desea Borrar el Concurso?"_s,
                                                     ui::Icon::None, u"Atención"_s);
    if (r != ui::Answer::Yes) {
        volver();
        return;
    }
    try {
        // The second database takes part only if abrirCmega() could open it; otherwise a null
        // pointer is passed. The row leaves the list only after this call returns without an
        // error.
        const bool venue = abrirCmega(s);
        borrarConcurso(s.dbPal, venue ? &s.dbColombodromo : nullptr, codigo);
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(u"No se ha podido borrar el Concurso: "_s + e.description());
        volver();
        return;
    }
    const int indice = s.IndiceLista.toInt();
    // The list control would select a neighbour of its own accord: the place
    // kept is the removed row's, which the row after it takes.
    lista()->clearSelection();
    lista()->setCurrentItem(nullptr);
    lista()->removeRow(lista()->row(indice - 1));
    // Only a row the list shows as selected moves the place; the current
    // item alone does not.
    if (const auto sel = lista()->selectedItems(); !sel.isEmpty()) {
        s.IndiceLista = lista()->indexOfTopLevelItem(sel.first()) + 1;
    }
    // With three rows and the second deleted, the place stays 2 and selects the former third. With
    // the third deleted, 3 exceeds the two rows left and nothing stays selected or current.
    const int i = s.IndiceLista.toInt();
    lista()->clearSelection();
    if (i >= 1 && i <= lista()->rowCount()) {
        lista()->selectRow(lista()->row(i - 1));
    } else {
        lista()->setCurrentItem(nullptr);
    }
    lista()->setFocus();
}

void Concurso1::salirPorBoton(bool porTecla) {
    const bool hay = hayConcursos();
    // reject() leads to devolverMenus(), which in the current season sets boton5 again. In another
    // season the value set here for the key stands, and a click leaves boton5 as it was.
    if (porTecla) {
        s.menus.setEnabled(u"boton5"_s, hay);
    } else if (temporadaActual()) {
        bool palclub = false;
        try {
            palclub = !s.dbPal.openRecordset(u"select top 1 pcccodigo from palclub"_s).eof();
        } catch (const db::Error&) {
        }
        s.menus.setEnabled(u"boton5"_s, hay || palclub);
    }
    if (s.services.status) {
        s.services.status->show(u"Federación Colombófila Kordiana"_s);
    }
    reject();
}

void Concurso1::done(int r) {
    devolverMenus();
    VentanaListaBase::done(r);
}

void Concurso1::devolverMenus() {
    // Runs once for each window, however often done() is called, so a later call cannot overwrite
    // what has been set in the main window since.
    if (menusDevueltos_) {
        return;
    }
    menusDevueltos_ = true;
    if (s.AyudaConcurso) {
        return; // the race lookup leaves the main window's items alone
    }
    const bool hay = hayConcursos();
    // In the current season boton5 needs a race or at least one palclub row; a failed query counts
    // as no row. With no races but one such row, boton5 is enabled here, while m5datos below still
    // needs a race.
    if (temporadaActual()) {
        bool palclub = false;
        try {
            palclub = !s.dbPal.openRecordset(u"select top 1 pcccodigo from palclub"_s).eof();
        } catch (const db::Error&) {
        }
        s.menus.setEnabled(u"boton5"_s, hay || palclub);
    }
    s.menus.setEnabled({u"boton15"_s, u"m1salir"_s, u"boton4"_s, u"m4concursos"_s}, true);
    if (temporadaActual() && hay) {
        s.menus.setEnabled({u"boton5"_s, u"m5datos"_s}, true);
    }
}

} // namespace listaconcursos
