/*
 * Lists the clubs and runs the actions on the selected one. disposicion and accionesClub describe
 * the window's texts, columns and buttons as data for VentanaListaBase, while the overrides supply
 * rows, details, search and deletion. The queries themselves are the ClubDatos functions over
 * dbPal. s.rsClub is shared state: filling and searching use it, and borrar has to refresh it. The
 * member and ring windows receive their club through ProgramState fields, which are set before
 * those windows are created.
 */
#include "masterdata/clubs/Club1.h"

#include "common/lookups/Ayudas.h"
#include "core/ProgramState.h"
#include "masterdata/clubs/Club.h"
#include "masterdata/clubs/ClubDatos.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Format.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace clubs {

namespace {

listas::DisposicionLista disposicion() {
    listas::DisposicionLista d;
    d.nombre = QString(Club1::Nombre);
    d.titulo = u"Mantenimiento de Club"_s;
    d.caption = u"Mantenimiento de Club Año :20"_s;
    d.tituloRegistro = u"Mantenimiento de Club"_s;
    d.nombreRegistro = QString(Club::Nombre);
    // Ctrl+7 has no action of its own.
    d.acciones = accionesClub({.clave = u"so14"_s,
                               .tooltip = u"Ver Socios del Club"_s,
                               .leyenda = u"7 Socios"_s,
                               .conFilas = true,
                               .conTecla = false});
    d.columnas = {
        {u"codigo"_s, 700, Qt::AlignLeft},    {u"Nombre"_s, 4001, Qt::AlignLeft},
        {u"C.fed"_s, 600, Qt::AlignRight},    {u"NIF"_s, 1301, Qt::AlignLeft},
        {u"Telefono"_s, 1301, Qt::AlignLeft}, {u"Anilla"_s, 700, Qt::AlignRight},
        {u"Prov"_s, 650, Qt::AlignHCenter},   {u"Soc"_s, 700, Qt::AlignRight},
    };
    d.tituloAlta = u"Alta de Club"_s;
    d.largoAlta = 4;
    d.largoCodigoNuevo = 4;
    d.mascaraCodigo = u"00000"_s;
    d.avisoAlta = u"Escribir el Codigo sel Club"_s;
    d.existente = u"Club Existente"_s;
    d.menusOcupados = {u"boton15"_s, u"m1salir"_s, u"bot1"_s, u"m1club"_s};
    return d;
}

// The season of the configuration row as a number (0 when it cannot be read).
int temporadaConfig(ProgramState& s) {
    return db::fieldOrEmpty(s.rsConfig, u"confano"_s).toInt();
}

} // namespace

// The order follows the digits in the legends, with septima in seventh place, so another club list
// can put in its own action and keep the other eight. deTemporada is set on the actions that write
// (2, 3, 4 and 8) and conFilas on those that need a row; septima brings its own flags.
QList<listas::AccionLista> accionesClub(const listas::AccionLista& septima) {
    return {
        {.clave = u"so1"_s,
         .tooltip = u"Consultar un Club"_s,
         .leyenda = u"1 Consultar"_s,
         .conFilas = true},
        {.clave = u"so3"_s,
         .tooltip = u"Grabar un Club nuevo"_s,
         .leyenda = u"2 Alta"_s,
         .deTemporada = true},
        {.clave = u"so5"_s,
         .tooltip = u"Borrar un Club "_s,
         .leyenda = u"3 Borrar"_s,
         .deTemporada = true,
         .conFilas = true},
        {.clave = u"so7"_s,
         .tooltip = u"Modificar el Club"_s,
         .leyenda = u"4 Modificar"_s,
         .deTemporada = true,
         .conFilas = true},
        {.clave = u"so9"_s,
         .tooltip = u"Buscar un Club"_s,
         .leyenda = u"5 Buscar"_s,
         .conFilas = true},
        {.clave = u"so12"_s,
         .tooltip = u"Anilla del Club"_s,
         .leyenda = u"6 Anilla"_s,
         .conFilas = true},
        septima,
        {.clave = u"so16"_s,
         .tooltip = u"Cambiar el Codigo del Club"_s,
         .leyenda = u"8 Mof. Codigo"_s,
         .deTemporada = true,
         .conFilas = true},
        {.clave = u"so18"_s, .tooltip = u"Salir "_s, .leyenda = u"9 Salir"_s},
    };
}

void abrirSocios(ProgramState& s, listas::VentanaListaBase& lista) {
    QTreeWidgetItem* fila = lista.lista()->selectedRow();
    if (!fila || !s.services.windows) {
        return;
    }
    // The tests above come first so that an early return leaves the buttons as they were. They are
    // off while the window is open, and habilitarPorTemporada sets them again afterwards.
    lista.deshabilitarBotones();
    s.FormOrigen = lista.objectName();
    s.ClaveSeleccionada = ui::ListView::key(fila);
    // Column 1 is the second one, the club name in disposicion; a list passed in here must keep
    // the name there.
    s.NombreElegido = fila->text(1);
    s.services.windows->showModal(
        s.services.windows->create(QString(core::ventanas::Soclub), &lista));
    lista.habilitarPorTemporada();
}

Club1::Club1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    construir(lookups::opcionConfig(s, u"confcoclu"_s));
    construirPanel();
    move(ui::twipsToPixels(250), 0);
    // The panel must exist before this call, because mostrarDetalle writes to labels made in
    // construirPanel. The calls stand in this constructor because virtual calls made from the base
    // one would not yet reach the overrides.
    abrir();
}

void Club1::construirPanel() {
    // Three values a row; type, register and licence letter are the list's own.
    VentanaListaBase::construirPanel({
        {{u"Nombre Abrev"_s, u"cnombrea"_s, true, u"NombreAbrev"_s},
         {u"Calle , Nº"_s, u"ccalle"_s, true, u"Calle"_s},
         {u"Cod Postal"_s, u"ccodpostal"_s, true, u"CodPostal"_s}},
        {{u"Poblacion"_s, u"cpoblacion"_s, true, u"Poblacion"_s},
         {u"Provincia"_s, u"cprovincia"_s, true, u"Provincia"_s},
         {u"Correo Electronico"_s, u"ccorreo"_s, false, u"Correo"_s}},
        {{u"Telefono"_s, u"ctelefono"_s, false, u"Telefono"_s},
         {u"Fax"_s, u"cfax"_s, false, u"Fax"_s},
         {u"Observaciones"_s, u"cobser"_s, false, u"Observaciones"_s}},
        {{u"Nº de Registro :"_s, {}, true, u"Registro"_s},
         {u"Tipo:"_s, {}, true, u"Tipo"_s},
         {u"Letra Licencia"_s, {}, true, u"Letra"_s}},
    });
    auto* g = static_cast<QGridLayout*>(panel()->layout());
    // Taken before anything is added, so fila is the first free row below the base class's values
    // and fila - 1 is the licence letter's row. Each value takes two columns, caption then text,
    // so the third caption is in column 4; a row of values added after that one would break this
    // lookup.
    const int fila = g->rowCount();
    letraCaption_ = qobject_cast<QLabel*>(g->itemAtPosition(fila - 1, 4)->widget());
    Valor_Zona = ui::label(panel(), {}, u"Valor_Zona"_s);
    g->addWidget(Valor_Zona, fila, 0, 1, 2);

    Frame7 = ui::groupBox(panel(), u"Cordenad Colombodromo"_s, u"Frame7"_s);
    auto* h = new QHBoxLayout(Frame7);
    h->setSpacing(24);
    for (const QString& clave : {u"Y"_s, u"X"_s, u"Huso"_s}) {
        QLabel* l = ui::label(Frame7, {}, u"Valor_"_s + clave);
        venue_.insert(clave, l);
        h->addWidget(l, 1);
    }
    g->addWidget(Frame7, fila, 2, 1, 4);
    Frame7->hide();
    letraCaption_->hide();
    valorPanel(u"Letra"_s)->hide();
}

QLabel* Club1::valorPanel(const QString& clave) const {
    if (clave == u"Zona"_s) {
        return Valor_Zona;
    }
    return venue_.contains(clave) ? venue_.value(clave) : VentanaListaBase::valorPanel(clave);
}

// A recordset that cannot be counted is taken as empty, and ejecutar then ignores digits 6 and 7.
bool Club1::hayRegistros() const {
    try {
        return s.rsClub.isOpen() && s.rsClub.recordCount() > 0;
    } catch (const db::Error&) {
        return false;
    }
}

void Club1::clistc() {
    llenar(true);
}

void Club1::clistn() {
    llenar(false);
}

void Club1::llenar(bool porCodigo) {
    QList<FilaClub> filas;
    try {
        filas = filasClubes(s.dbPal, s.rsClub, porCodigo ? Orden::Codigo : Orden::Nombre);
    } catch (const db::Error& e) {
        // filas is still empty when the query throws, so after the message the list is given no
        // rows.
        mostrarError(e.description());
    }
    ponerFilas(filas);
}

void Club1::mostrarDetalle(const QString& clave) {
    db::Recordset rs;
    try {
        // The row is read afresh by its code and not through s.rsClub, so showing details does not
        // move the shared cursor. A failed read or a missing row returns early and leaves the
        // panel as it was.
        rs = leerFilaClub(s.dbPal, clave);
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    if (rs.eof()) {
        return;
    }
    mostrarCampos(rs);
    // Written in both cases, so a season without register numbers blanks the label instead of
    // keeping the last club's.
    valorPanel(u"Registro"_s)
        ->setText(conRegistro(temporadaConfig(s)) ? db::textOrEmpty(rs, u"cregistro"_s)
                                                  : QString());

    // This text stays when the zone table is closed or empty, or has no row for czona.
    QString zona = u"Sin Provincia"_s;
    if (s.rsZona.isOpen() && s.rsZona.recordCount() > 0 &&
        s.rsZona.findFirst(u"codigo = ?"_s, {db::textOrEmpty(rs, u"czona"_s)})) {
        zona = u"Provincia de : "_s + s.rsZona.text(u"nombre"_s);
    }
    Valor_Zona->setText(zona);

    const QString tipo = db::textOrEmpty(rs, u"ntipo"_s);
    valorPanel(u"Tipo"_s)->setText(tipo.isEmpty() ? u"Normal"_s : tipo);
    // An empty or blank type counts as Normal, like "Normal" itself; "Colombodromo" or any other
    // text shows the frame and the licence letter.
    const bool normal = tipo.trimmed().isEmpty() || tipo.trimmed() == u"Normal"_s;
    Frame7->setVisible(!normal);
    letraCaption_->setVisible(!normal);
    valorPanel(u"Letra"_s)->setVisible(!normal);
    if (!normal) {
        const auto numero = [&rs](const QString& campo) {
            return vb::Format(db::fieldOrEmpty(rs, campo).toDouble(), u"0.00"_s);
        };
        venue_.value(u"Y"_s)->setText(u"Y = "_s + numero(u"cordenada"_s));
        venue_.value(u"X"_s)->setText(u"X =   "_s + numero(u"abcisa"_s));
        venue_.value(u"Huso"_s)->setText(u"Huso = "_s + db::textOrEmpty(rs, u"huso"_s));
        valorPanel(u"Letra"_s)->setText(db::textOrEmpty(rs, u"letral"_s));
    }
}

QString Club1::nombreBuscado(const QString& texto) {
    return buscarNombreClub(s.dbPal, s.rsClub, texto);
}

bool Club1::existeCodigo(const QString& codigo) {
    return existeClub(s.dbPal, codigo);
}

void Club1::cambiarCodigo(const QString& anterior, const QString& nuevo) {
    cambiarCodigoClub(s.dbPal, anterior, nuevo);
}

void Club1::borrar() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila) {
        return;
    }
    const QString clave = ui::ListView::key(fila);
    // Counted from 1, hence the - 1 in the calls of row(), and taken now because the row is gone
    // later.
    const int pos = posicionSeleccion();
    s.IndiceLista = pos;
    if (tieneSocios(s.dbPal, clave)) {
        s.services.dialogs->aviso(u"Este Club tiene Socios "_s);
        lista()->selectRow(lista()->row(pos - 1));
        lista()->setFocus();
        return;
    }
    if (s.services.dialogs->destructive(u"¿Desea Borrar el Club?"_s, ui::Icon::Question,
                                        u"Atención"_s) != ui::Answer::Yes) {
        lista()->setFocus();
        return;
    }
    // The database goes first: if the deletion throws, the row is still on screen. The requery
    // then drops the club from s.rsClub, whose count hayRegistros uses.
    borrarClub(s.dbPal, clave);
    s.rsClub.requery();
    lista()->removeRow(fila);
    lista()->clearSelection();
    // The next club takes the deleted one's place; after the last, the new last.
    const int n = lista()->rowCount();
    // With five clubs, deleting the second gives pos 2 and n 4, so row(1), the former third;
    // deleting the fifth gives qMin(5, 4) - 1 = 3, the new last.
    if (n > 0) {
        lista()->selectRow(lista()->row(qMin(pos, n) - 1));
    } else {
        lista()->setCurrentItem(nullptr);
    }
    lista()->setFocus();
    mostrarDetalleSeleccion();
}

void Club1::ejecutar(int digito) {
    if (digito == 6) {
        if (hayRegistros()) {
            abrirAnillas();
        }
    } else if (digito == 7) {
        if (hayRegistros()) {
            abrirSocios(s, *this);
        }
    } else {
        VentanaListaBase::ejecutar(digito);
    }
}

QWidget* Club1::crearRegistro() {
    return new Club(s, this);
}

void Club1::abrirAnillas() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila || !s.services.windows) {
        return;
    }
    const QString codigo = ui::ListView::key(fila);
    deshabilitarBotones();
    s.ClaveSeleccionada = codigo;
    // The ring recordset is opened and shared before create, so the window can find it ready. If
    // create gives null nothing is shown, but the buttons are set again all the same.
    s.rsAniclub = s.dbPal.openRecordset(u"select * from aniclub where club = ?"_s, {codigo});
    if (QWidget* w = s.services.windows->create(QString(core::ventanas::AnillaC), this)) {
        w->setWindowTitle(u"Anillas del Club "_s + codigo);
        s.services.windows->showModal(w);
    }
    habilitarPorTemporada();
}

} // namespace clubs
